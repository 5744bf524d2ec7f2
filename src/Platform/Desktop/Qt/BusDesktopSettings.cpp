/*
 * Keeps a local copy of the portal's settings and of the power profile, and derives the published
 * values from it. Each source is subscribed to first and then asked for its present state; every
 * answer or signal updates the copy and ends in update(), which works everything out anew.
 */
#include "Platform/Desktop/Qt/BusDesktopSettings.h"

#include "Platform/Desktop/Qt/BusCall.h"

#include <QDBusArgument>

namespace lq {
namespace {

constexpr const char* appearance = "org.freedesktop.appearance";
constexpr const char* gnomeInterface = "org.gnome.desktop.interface";
constexpr const char* gnomeAccessibility = "org.gnome.desktop.a11y.interface";
constexpr const char* kdeGlobals = "org.kde.kdeglobals.KDE";

constexpr const char* powerProfiles = "net.hadess.PowerProfiles";

}  // namespace

BusDesktopSettings::BusDesktopSettings(const QDBusConnection& session, const QDBusConnection& system) {
    const BusObject settings = portal("Settings");
    // Observed before the call below, so that a change made while the answer is on its way is not
    // missed.
    settings.observe(session, "SettingChanged", this, SLOT(settingChanged(QString, QString, QDBusVariant)));
    const QStringList groups{appearance, gnomeInterface, gnomeAccessibility, kdeGlobals};
    callOnBus(session, settings.call("ReadAll", {groups}), *this, [this](const QDBusMessage& reply) {
        // An error or an unexpected answer has another signature. This check also ensures that
        // there is a first argument to read.
        if (reply.signature() != "a{sa{sv}}")
            return;
        settings_ = qdbus_cast<QMap<QString, QVariantMap>>(reply.arguments().first());
        update();
    });

    const BusObject power{powerProfiles, "/net/hadess/PowerProfiles", "org.freedesktop.DBus.Properties"};
    power.observe(system, "PropertiesChanged", this, SLOT(powerChanged(QString, QVariantMap)));
    callOnBus(system, power.call("GetAll", {powerProfiles}), *this, [this](const QDBusMessage& reply) {
        if (reply.signature() == "a{sv}")
            powerChanged(powerProfiles, qdbus_cast<QVariantMap>(reply.arguments().first()));
    });
}

void BusDesktopSettings::settingChanged(const QString& group, const QString& key, const QDBusVariant& value) {
    settings_[group][key] = value.variant();
    update();
}

void BusDesktopSettings::powerChanged(const QString&, const QVariantMap& properties) {
    // The signal carries only the properties that changed, so without this one the profile stays
    // as it was.
    powerProfile_ = properties.value("ActiveProfile", powerProfile_).toString();
    update();
}

// A missing key falls back to a value that means "off": with no settings at all, the three tests
// see 0, true and 1, and motion is not reduced. Any one of them is enough to reduce it.
void BusDesktopSettings::update() {
    // The common key is recent; before it each desktop had its own.
    const bool reducesMotion = settings_[appearance].value("reduced-motion").toUInt() == 1 ||
                               !settings_[gnomeInterface].value("enable-animations", true).toBool() ||
                               settings_[kdeGlobals].value("AnimationDurationFactor", 1).toDouble() == 0;
    publish({.isLowPowerActive = powerProfile_ == "power-saver",
             .reducesMotion = reducesMotion,
             .differentiatesWithoutColor = settings_[gnomeAccessibility].value("show-status-shapes").toBool()});
}

}  // namespace lq
