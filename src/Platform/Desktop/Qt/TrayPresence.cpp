/*
 * Combines two sources into one presence: the session bus, asked once and watched for a change of
 * owner, and, where Qt runs on xcb, the owner of the X server's tray selection. Either one is
 * enough for a tray to be present. Each signals when its own value differs from the last, and the
 * bus's first answer can signal without such a difference.
 */
#include "Platform/Desktop/Qt/TrayPresence.h"

#include "Platform/Desktop/Qt/BusCall.h"

#include <QGuiApplication>

namespace lq {
namespace {

constexpr const char* notifierService = "org.kde.StatusNotifierWatcher";

// The one mask serves both windows: on the root it lets in a new tray's announcement, on a tray's
// own window the notice of its destruction.
void watchStructure(const XConnection& x, xcb_window_t window) {
    const std::uint32_t events = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(x.get(), window, XCB_CW_EVENT_MASK, &events);
    xcb_flush(x.get());
}

}  // namespace

TrayPresence::TrayPresence() : notifierWatcher_(notifierService, QDBusConnection::sessionBus()) {
    const auto setHasNotifier = [this](bool hasNotifier) {
        if (std::exchange(hasNotifier_, hasNotifier) != hasNotifier)
            changed();
    };
    QObject::connect(
        &notifierWatcher_, &QDBusServiceWatcher::serviceOwnerChanged,
        [setHasNotifier](const QString&, const QString&, const QString& owner) { setHasNotifier(!owner.isEmpty()); });
    const BusObject bus{"org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus"};
    callOnBus(notifierWatcher_.connection(), bus.call("NameHasOwner", {notifierService}), notifierWatcher_,
              [this, setHasNotifier](const QDBusMessage& reply) {
                  const bool wasKnown = isKnown();
                  // Set before anything is signalled below, so that a listener already finds
                  // `isKnown` true.
                  hasAsked_ = true;
                  const bool wasPresent = isPresent();
                  // An error counts as no notifier.
                  setHasNotifier(!isError(reply) && reply.arguments().value(0).toBool());
                  // A first answer of "none" leaves `hasNotifier_` false, so `setHasNotifier`
                  // stays silent; listeners still have to hear that the answer is in.
                  if (!wasKnown && isPresent() == wasPresent)
                      changed();
              });

    if (QGuiApplication::platformName() == "xcb" && x_.emplace().isOpen())
        watchEmbedder();
}

void TrayPresence::watchEmbedder() {
    // A tray that starts sends a message to the root window; one that ends loses its own window.
    selection_ = x_->atom("_NET_SYSTEM_TRAY_S" + std::to_string(x_->screenNumber()));
    watchStructure(*x_, x_->root());
    xEvents_ = x_->event.connect([this](int kind, const auto&) {
        if (kind == XCB_CLIENT_MESSAGE || kind == XCB_DESTROY_NOTIFY)
            findEmbedder();
    });
    findEmbedder();
}

void TrayPresence::findEmbedder() {
    const XReply<xcb_get_selection_owner_reply_t> reply(
        xcb_get_selection_owner_reply(x_->get(), xcb_get_selection_owner(x_->get(), selection_), nullptr));
    const xcb_window_t owner = reply ? reply->owner : xcb_window_t{XCB_WINDOW_NONE};
    // Other client messages lead here too, so an unchanged owner must not signal.
    if (std::exchange(embedder_, owner) == owner)
        return;
    if (owner != XCB_WINDOW_NONE)
        watchStructure(*x_, owner);
    changed();
}

}  // namespace lq
