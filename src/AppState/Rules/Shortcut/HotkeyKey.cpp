/*
 * Maps shortcut letters to capitals and key codes, and back.
 */
#include "AppState/Rules/Shortcut/HotkeyKey.h"

#include "Platform/Text/Folding.h"

namespace lq {
namespace {

// Indexed by the enumerator's value, so both must keep alphabetical order: `e` is 4 and gives 14.
// Code 0 is a real key, `a`, not a missing one.
constexpr std::array<std::uint16_t, 26> keyCodes{
    0,  11, 8,  2,  14, 3, 5,  4,  34, 38, 40, 37, 46,  // A to M
    45, 31, 35, 12, 15, 1, 17, 32, 9,  13, 7,  16, 6,   // N to Z
};

}  // namespace

std::string title(HotkeyKey key) {
    return uppercased(rawValue(key));
}

std::uint16_t keyCode(HotkeyKey key) {
    return keyCodes.at(static_cast<std::size_t>(key));
}

std::optional<HotkeyKey> hotkeyKeyForCode(std::uint16_t code) {
    for (const HotkeyKey key : allCases<HotkeyKey>()) {
        if (keyCode(key) == code)
            return key;
    }
    return std::nullopt;
}

}  // namespace lq
