/*
 * Decodes UTF-8 one scalar at a time and sorts scalars into classes, mostly by ICU's Unicode
 * properties. `consistsOf` joins the two: it decodes the first scalar, tests it, cuts off its
 * bytes and goes on until a test fails or the text ends.
 */
#include "Platform/Text/CodePoint.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>

namespace lq {

CodePoint firstCodePoint(std::string_view text) {
    if (text.empty())
        return {};
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    // No sequence is longer than U8_MAX_LENGTH, and the cap keeps the length of a huge text within
    // 32 bits.
    const auto length = static_cast<std::int32_t>(std::min<std::size_t>(text.size(), U8_MAX_LENGTH));
    std::int32_t end = 0;
    UChar32 value = 0;
    // Moves `end` past at least one byte even when the sequence is broken; without that, the loop
    // in `consistsOf` would not end.
    U8_NEXT_OR_FFFD(bytes, end, length, value);
    return {static_cast<char32_t>(value), static_cast<std::size_t>(end)};
}

bool isWhitespace(char32_t value) {
    return u_isUWhiteSpace(static_cast<UChar32>(value));
}

bool isNewline(char32_t value) {
    return (value >= U'\n' && value <= U'\r') || value == 0x0085 || value == 0x2028 || value == 0x2029;
}

bool isHorizontalWhitespace(char32_t value) {
    return isWhitespace(value) && !isNewline(value);
}

bool isLetter(char32_t value) {
    return u_isUAlphabetic(static_cast<UChar32>(value));
}

bool isNumber(char32_t value) {
    return u_getIntPropertyValue(static_cast<UChar32>(value), UCHAR_NUMERIC_TYPE) != U_NT_NONE;
}

bool consistsOf(std::string_view text, CodePointTest test) {
    if (text.empty())
        return false;
    while (!text.empty()) {
        const CodePoint next = firstCodePoint(text);
        if (!test(next.value))
            return false;
        text.remove_prefix(next.byteCount);
    }
    return true;
}

bool isAscii(std::string_view text) {
    // Where `char` is signed, a byte such as 0xC3 is negative and would pass as less than 0x80
    // without the cast.
    return std::ranges::all_of(text, [](char byte) { return static_cast<unsigned char>(byte) < 0x80; });
}

}  // namespace lq
