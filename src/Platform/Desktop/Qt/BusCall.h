#pragma once

#include <QDBusConnection>
#include <QDBusMessage>

#include <functional>

namespace lq {

/// One interface of one object on a bus.
struct BusObject {
    QString service;
    QString path;
    QString interface;

    [[nodiscard]] QDBusMessage call(const QString& method, const QVariantList& arguments) const;
    /// `slot` is a `SLOT(…)` of the receiver. The same signal from any other service is ignored.
    bool observe(QDBusConnection bus, const QString& signal, QObject* receiver, const char* slot) const;
};

/// The desktop portal's interface of that name, such as "Settings".
[[nodiscard]] BusObject portal(const QString& name);

/// Never waits. `then` gets the reply or the error in a later turn, unless `owner` has gone by then.
void callOnBus(const QDBusConnection& bus, const QDBusMessage& call, QObject& owner,
               std::function<void(const QDBusMessage&)> then);

[[nodiscard]] inline bool isError(const QDBusMessage& reply) {
    return reply.type() != QDBusMessage::ReplyMessage;
}

}  // namespace lq
