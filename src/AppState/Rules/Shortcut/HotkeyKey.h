#pragma once

#include "Platform/Text/RawValue.h"

#include <cstdint>
#include <optional>
#include <string>

namespace lq {

/// The letter of the global shortcut.
enum class HotkeyKey { a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s, t, u, v, w, x, y, z };

constexpr auto rawValues(HotkeyKey) {
    return std::array{"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
                      "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z"};
}

/// The capital letter.
[[nodiscard]] std::string title(HotkeyKey key);

/// The letter's virtual key code on the ANSI layout. The desktop's own codes are translated to these at the edge.
[[nodiscard]] std::uint16_t keyCode(HotkeyKey key);
[[nodiscard]] std::optional<HotkeyKey> hotkeyKeyForCode(std::uint16_t code);

}  // namespace lq
