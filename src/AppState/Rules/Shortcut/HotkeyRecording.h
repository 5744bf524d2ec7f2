#pragma once

#include "AppState/Rules/Shortcut/GlobalHotkeyConfiguration.h"

#include <cstdint>
#include <optional>
#include <variant>

namespace lq {

/// Records a new shortcut from key presses.
struct HotkeyRecording {
    static constexpr std::uint16_t escapeKeyCode = 53;

    enum class Hint { needsModifier, needsLetter };

    struct KeepListening {
        bool operator==(const KeepListening&) const = default;
    };

    struct Cancel {
        bool operator==(const Cancel&) const = default;
    };

    struct Propose {
        GlobalHotkeyConfiguration configuration;
        bool operator==(const Propose&) const = default;
    };

    using Outcome = std::variant<KeepListening, Cancel, Propose>;

    HotkeyModifiers held = HotkeyModifiers::none;  ///< The caller keeps it up to date, for the key caps.
    std::optional<Hint> hint;

    /// Proposes only a letter with ⌘, ⌥ or ⌃: with shift alone, the shortcut would swallow typing.
    Outcome handleKey(std::uint16_t code, HotkeyModifiers modifiers);

    bool operator==(const HotkeyRecording&) const = default;
};

}  // namespace lq
