/*
 * Derives the modifier set and the displayed keys from the stored flags.
 */
#include "AppState/Rules/Shortcut/GlobalHotkeyConfiguration.h"

#include <fmt/format.h>

namespace lq {

HotkeyModifiers GlobalHotkeyConfiguration::modifiers() const {
    using enum HotkeyModifiers;
    return (usesCommand ? command : none) | (usesOption ? option : none) | (usesControl ? control : none) |
           (usesShift ? shift : none);
}

std::vector<std::string> GlobalHotkeyConfiguration::displayParts() const {
    std::vector<std::string> parts = symbols(modifiers());
    parts.push_back(title(key));
    return parts;
}

std::string GlobalHotkeyConfiguration::displayText() const {
    // The letter and flags outlive switching off, so `displayParts` still gives the keys while
    // this text reads "Off".
    return isEnabled ? fmt::format("{}", fmt::join(displayParts(), "")) : "Off";
}

}  // namespace lq
