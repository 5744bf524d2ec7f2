#pragma once

#include "Platform/Desktop/Qt/XConnection.h"

#include <QDBusServiceWatcher>

#include <optional>

namespace lq {

/// Follows whether the desktop has a tray of either kind: a status notifier on the bus, or one that embeds X11 windows.
/// Main thread.
class TrayPresence {
public:
    TrayPresence();

    [[nodiscard]] bool isPresent() const { return hasNotifier_ || embedder_ != XCB_WINDOW_NONE; }
    /// The bus has answered whether a status notifier is there, or a tray has been found.
    [[nodiscard]] bool isKnown() const { return hasAsked_ || isPresent(); }
    /// Also when it first becomes known.
    Signal<> changed;

private:
    void watchEmbedder();
    void findEmbedder();

    QDBusServiceWatcher notifierWatcher_;
    bool hasNotifier_ = false;
    bool hasAsked_ = false;

    std::optional<XConnection> x_;
    xcb_atom_t selection_ = XCB_ATOM_NONE;
    xcb_window_t embedder_ = XCB_WINDOW_NONE;
    Subscription xEvents_;
};

}  // namespace lq
