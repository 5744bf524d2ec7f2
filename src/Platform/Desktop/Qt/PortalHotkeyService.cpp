/*
 * Registers a shortcut through the desktop portal in two steps: create a session, then bind the
 * keys in it. Each step is a request whose outcome comes as a separate Response signal, matched by
 * a token. All the state belongs to the one current registration, and unregisterHotkey() clears
 * it, so late answers find no match and are ignored.
 */
#include "Platform/Desktop/Qt/PortalHotkeyService.h"

#include "Platform/Desktop/Qt/BusCall.h"
#include "Platform/Runtime/ApplicationIdentity.h"

#include <QDBusArgument>
#include <QDBusMetaType>

namespace lq {
namespace {

using Shortcut = std::pair<QString, QVariantMap>;

BusObject globalShortcuts() {
    return portal("GlobalShortcuts");
}

// Control and shift with 'e' give "CTRL+SHIFT+e".
QString triggerOf(const Hotkey& hotkey) {
    return QString(hotkey.control ? "CTRL+" : "") + (hotkey.alt ? "ALT+" : "") + (hotkey.shift ? "SHIFT+" : "") +
           (hotkey.super ? "LOGO+" : "") + hotkey.letter;
}

}  // namespace

// A program outside a sandbox has to tell the portal its name before anything else, hence a connection of its own.
PortalHotkeyService::PortalHotkeyService()
    : bus_(QDBusConnection::connectToBus(QDBusConnection::SessionBus, "shortcuts")) {
    // Qt can neither send nor read these types until they are registered, so this comes before any
    // call that uses them.
    qDBusRegisterMetaType<Shortcut>();
    qDBusRegisterMetaType<QList<Shortcut>>();

    const BusObject shortcuts = globalShortcuts();
    const BusObject registry{shortcuts.service, shortcuts.path, "org.freedesktop.host.portal.Registry"};
    bus_.send(registry.call("Register", {QString::fromUtf8(applicationIdentifier), QVariantMap()}));

    // The empty path matches the requests of every object, so one subscription made beforehand
    // serves them all and no early response is lost.
    const BusObject anyRequest{shortcuts.service, {}, "org.freedesktop.portal.Request"};
    anyRequest.observe(bus_, "Response", this, SLOT(responded(uint, QVariantMap, QDBusMessage)));
    shortcuts.observe(bus_, "Activated", this, SLOT(activated(QDBusMessage)));
    shortcuts.observe(bus_, "Deactivated", this, SLOT(deactivated()));
}

PortalHotkeyService::~PortalHotkeyService() {
    QDBusConnection::disconnectFromBus(bus_.name());
}

void PortalHotkeyService::registerHotkey(const Hotkey& hotkey, Answer answer) {
    unregisterHotkey();
    hotkey_ = hotkey;
    answer_ = std::move(answer);

    // The path is known beforehand, so that a session can be closed while it is still being made.
    const QString token = QString("session%1").arg(++tokenCount_);
    // The portal builds its paths from the caller's bus name: ":1.42" becomes "1_42".
    const QString sender = bus_.baseService().mid(1).replace('.', '_');
    // Without a bus the session stays empty, so there is nothing to close, and the request below
    // ends as unavailable.
    if (bus_.isConnected())
        session_ = QString("%1/session/%2/%3").arg(globalShortcuts().path, sender, token);
    request("CreateSession", {}, {{"session_handle_token", token}});
}

void PortalHotkeyService::unregisterHotkey() {
    if (!session_.isEmpty())
        bus_.send(BusObject{globalShortcuts().service, session_, "org.freedesktop.portal.Session"}.call("Close", {}));
    session_.clear();
    awaitedToken_.clear();
    answer_ = {};
    isBinding_ = false;
    isHeld_ = false;
}

// Sets the token before the call goes out. From a count of 4, a registration uses "session5", then
// "request6" to create and "request7" to bind.
void PortalHotkeyService::request(const QString& method, QVariantList arguments, QVariantMap options) {
    awaitedToken_ = QString("request%1").arg(++tokenCount_);
    options["handle_token"] = awaitedToken_;
    arguments.append(options);
    callOnBus(bus_, globalShortcuts().call(method, arguments), *this,
              [this, token = awaitedToken_](const QDBusMessage& reply) {
                  // A good reply only means that the request was accepted; the outcome is left to
                  // responded(). The token check keeps the late error of an abandoned request from
                  // ending a newer one.
                  if (isError(reply) && token == awaitedToken_)
                      finish(HotkeyStatus::unavailable);
              });
}

void PortalHotkeyService::responded(uint response, const QVariantMap& results, const QDBusMessage& message) {
    // With no request pending, a bare "/" would be compared, so that case is ruled out first.
    if (awaitedToken_.isEmpty() || !message.path().endsWith('/' + awaitedToken_))
        return;
    constexpr uint success = 0;
    if (response != success)
        finish(HotkeyStatus::declined);  // NOLINT(bugprone-branch-clone): as an empty grant below is
    else if (!isBinding_)
        bindShortcut();
    else if (qdbus_cast<QList<Shortcut>>(results.value("shortcuts")).isEmpty())
        finish(HotkeyStatus::declined);
    else
        finish(HotkeyStatus::registered);
}

void PortalHotkeyService::bindShortcut() {
    // A desktop keeps the keys that it first gave an identifier, so other keys need another.
    const QString trigger = triggerOf(hotkey_);
    const QList<Shortcut> shortcuts{
        {"toggle-" + trigger, {{"description", "Turn the equalizer on or off"}, {"preferred_trigger", trigger}}}};
    const QString noParentWindow = "";
    // Tells responded() that the next success is for the keys and no longer for the session.
    isBinding_ = true;
    request("BindShortcuts",
            {QVariant::fromValue(QDBusObjectPath(session_)), QVariant::fromValue(shortcuts), noParentWindow}, {});
}

void PortalHotkeyService::finish(HotkeyStatus status) {
    // Taken out first, because unregisterHotkey() clears the member, and because the callback may
    // itself register another hotkey.
    const Answer answer = std::exchange(answer_, {});
    awaitedToken_.clear();
    // A failure closes the session as well; a success keeps it, since the shortcut lasts only as
    // long as its session.
    if (status != HotkeyStatus::registered)
        unregisterHotkey();
    answer(status);
}

void PortalHotkeyService::activated(const QDBusMessage& message) {
    const auto session = message.arguments().value(0).value<QDBusObjectPath>();
    // Signals of an earlier session are ignored, and repeats while the keys are held count as one
    // press.
    if (!session_.isEmpty() && session.path() == session_ && !std::exchange(isHeld_, true))
        pressed();
}

}  // namespace lq
