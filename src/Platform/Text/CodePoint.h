#pragma once

#include <cstddef>
#include <string_view>

namespace lq {

/// One Unicode scalar of a UTF-8 text.
struct CodePoint {
    char32_t value = 0;
    std::size_t byteCount = 0;
};

/// The scalar that `text` begins with: U+FFFD for a broken sequence, a zero of no bytes for an empty text.
[[nodiscard]] CodePoint firstCodePoint(std::string_view text);

using CodePointTest = bool (*)(char32_t);

/// Spaces, tabs and line breaks.
[[nodiscard]] bool isWhitespace(char32_t value);
/// Line feed, vertical tab, form feed, carriage return, U+0085, U+2028 and U+2029.
[[nodiscard]] bool isNewline(char32_t value);
[[nodiscard]] bool isHorizontalWhitespace(char32_t value);
[[nodiscard]] bool isLetter(char32_t value);
/// Anything with a numeric value, in any script: "7", "٧", "½".
[[nodiscard]] bool isNumber(char32_t value);

[[nodiscard]] constexpr bool isAsciiDigit(char32_t value) {
    return value >= '0' && value <= '9';
}

/// True when `text` is not empty and each of its scalars passes `test`.
[[nodiscard]] bool consistsOf(std::string_view text, CodePointTest test);

[[nodiscard]] bool isAscii(std::string_view text);

}  // namespace lq
