/*
 * Builds calls and signal subscriptions for one bus object, and delivers each reply through a
 * callback tied to an owner's lifetime. A failure arrives as an error message through the same
 * callback, so callers handle one path only.
 */
#include "Platform/Desktop/Qt/BusCall.h"

#include <QDBusPendingCallWatcher>

namespace lq {

QDBusMessage BusObject::call(const QString& method, const QVariantList& arguments) const {
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
    message.setArguments(arguments);
    return message;
}

bool BusObject::observe(QDBusConnection bus, const QString& signal, QObject* receiver, const char* slot) const {
    return bus.connect(service, path, interface, signal, receiver, slot);
}

BusObject portal(const QString& name) {
    return {"org.freedesktop.portal.Desktop", "/org/freedesktop/portal/desktop", "org.freedesktop.portal." + name};
}

void callOnBus(const QDBusConnection& bus, const QDBusMessage& call, QObject& owner,
               std::function<void(const QDBusMessage&)> then) {
    // Without a bus, Qt's watcher would never finish.
    if (!bus.isConnected()) {
        // Queued, so that the callback never runs inside the caller, and is dropped if the owner
        // is destroyed first.
        const auto fail = [then = std::move(then)] { then(QDBusMessage::createError(QDBusError::Disconnected, {})); };
        QMetaObject::invokeMethod(&owner, fail, Qt::QueuedConnection);
        return;
    }
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), &owner);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, &owner, [watcher, then = std::move(then)] {
        // The watcher is still emitting its signal and its reply is read next, so it may only be
        // deleted later.
        watcher->deleteLater();
        then(watcher->reply());
    });
}

}  // namespace lq
