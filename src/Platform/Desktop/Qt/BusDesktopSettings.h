#pragma once

#include "Platform/Desktop/DesktopSettings.h"

#include <QDBusConnection>
#include <QDBusVariant>
#include <QObject>

namespace lq {

/// Low power as power-profiles-daemon tells it, and the rest as the settings portal does. It never waits for a bus, so
/// all is off until the answers have come.
class BusDesktopSettings final : public QObject, public DesktopSettings {
    Q_OBJECT

public:
    explicit BusDesktopSettings(const QDBusConnection& session = QDBusConnection::sessionBus(),
                                const QDBusConnection& system = QDBusConnection::systemBus());

private:
    Q_SLOT void settingChanged(const QString& group, const QString& key, const QDBusVariant& value);
    Q_SLOT void powerChanged(const QString& interface, const QVariantMap& properties);
    void update();

    QMap<QString, QVariantMap> settings_;  ///< By group and key.
    QString powerProfile_;
};

}  // namespace lq
