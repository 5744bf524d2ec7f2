#include "AppState/Rules/Shortcut/HotkeyRecording.h"

namespace lq {

HotkeyRecording::Outcome HotkeyRecording::handleKey(std::uint16_t code, HotkeyModifiers modifiers) {
    using enum HotkeyModifiers;
    // Comes before the letter test, so Escape cancels whatever modifiers are held.
    if (code == escapeKeyCode)
        return Cancel{};

    const std::optional<HotkeyKey> letter = hotkeyKeyForCode(code);
    if (!letter) {
        hint = Hint::needsLetter;
        return KeepListening{};
    }
    if (!holdsAny(modifiers, command | option | control)) {
        // A letter typed bare or with shift alone ends here. Clearing `held` also drops that shift
        // from the key caps.
        hint = Hint::needsModifier;
        held = none;
        return KeepListening{};
    }

    // A valid press removes the warning that an earlier one left.
    hint.reset();
    return Propose{{
        .isEnabled = true,
        .key = *letter,
        .usesCommand = holdsAny(modifiers, command),
        .usesOption = holdsAny(modifiers, option),
        .usesControl = holdsAny(modifiers, control),
        .usesShift = holdsAny(modifiers, shift),
    }};
}

}  // namespace lq
