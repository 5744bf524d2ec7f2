/*
 * Lists a modifier set as symbols.
 */
#include "AppState/Rules/Shortcut/HotkeyModifiers.h"

#include <utility>

namespace lq {

std::vector<std::string> symbols(HotkeyModifiers modifiers) {
    using enum HotkeyModifiers;
    std::vector<std::string> result;
    // This list fixes the display order, whatever the bit values: command with option gives ⌥,
    // then ⌘.
    for (const auto& [modifier, symbol] : {std::pair{control, "⌃"}, {option, "⌥"}, {shift, "⇧"}, {command, "⌘"}}) {
        if (holdsAny(modifiers, modifier))
            result.emplace_back(symbol);
    }
    return result;
}

}  // namespace lq
