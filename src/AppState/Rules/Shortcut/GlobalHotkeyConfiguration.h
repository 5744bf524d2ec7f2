#pragma once

#include "AppState/Rules/Shortcut/HotkeyKey.h"
#include "AppState/Rules/Shortcut/HotkeyModifiers.h"

#include <string>
#include <vector>

namespace lq {

/// The shortcut that turns the equalizer on and off from any app.
struct GlobalHotkeyConfiguration {
    bool isEnabled = false;
    HotkeyKey key = HotkeyKey::e;
    bool usesCommand = false;
    bool usesOption = false;
    bool usesControl = false;
    bool usesShift = false;

    /// ⌥⌘E.
    [[nodiscard]] static constexpr GlobalHotkeyConfiguration standard() {
        return {.isEnabled = true, .key = HotkeyKey::e, .usesCommand = true, .usesOption = true};
    }

    [[nodiscard]] HotkeyModifiers modifiers() const;
    /// Shift alone counts.
    [[nodiscard]] bool hasModifier() const { return modifiers() != HotkeyModifiers::none; }

    /// One text for each key cap: the modifiers' symbols, then the letter.
    [[nodiscard]] std::vector<std::string> displayParts() const;
    /// "⌥⌘E", or "Off".
    [[nodiscard]] std::string displayText() const;

    bool operator==(const GlobalHotkeyConfiguration&) const = default;
};

}  // namespace lq
