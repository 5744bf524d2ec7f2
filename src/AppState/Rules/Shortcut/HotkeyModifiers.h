#pragma once

#include <string>
#include <vector>

namespace lq {

/// A set of modifier keys. Combine them with `|`.
enum class HotkeyModifiers { none = 0, control = 1, option = 2, shift = 4, command = 8 };

[[nodiscard]] constexpr HotkeyModifiers operator|(HotkeyModifiers a, HotkeyModifiers b) {
    return static_cast<HotkeyModifiers>(static_cast<int>(a) | static_cast<int>(b));
}

[[nodiscard]] constexpr bool holdsAny(HotkeyModifiers held, HotkeyModifiers wanted) {
    return (static_cast<int>(held) & static_cast<int>(wanted)) != 0;
}

/// The symbol of each member, in the order ⌃ ⌥ ⇧ ⌘.
[[nodiscard]] std::vector<std::string> symbols(HotkeyModifiers modifiers);

}  // namespace lq
