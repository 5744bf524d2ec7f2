#pragma once

#include "Platform/Desktop/HotkeyService.h"
#include "Platform/Desktop/Qt/XConnection.h"

#include <optional>
#include <set>

namespace lq {

/// The shortcut as a key grab on the X server. It works with the lock keys in any state, and follows its letter when
/// the keyboard's layout changes.
class XHotkeyService final : public HotkeyService {
public:
    XHotkeyService();

    void registerHotkey(const Hotkey& hotkey, Answer answer) override;
    void unregisterHotkey() override;

private:
    using Grabs = std::set<std::pair<xcb_keycode_t, std::uint16_t>>;  ///< Each a key with modifiers.

    [[nodiscard]] Grabs grabsFor(const Hotkey& hotkey) const;
    HotkeyStatus grab(Grabs grabs);
    void ungrab();
    void handle(int kind, const xcb_generic_event_t& event);

    XConnection connection_;
    std::optional<Hotkey> hotkey_;
    Grabs grabs_;
    std::optional<xcb_timestamp_t> lastRelease_;
    Subscription events_;
};

}  // namespace lq
