/*
 * Converts both ways through a bit accumulator: input is shifted in at the low end, and output is
 * taken from the top of the `pending` bits. Bits pushed out of the 32 have already been used.
 */
#include "Platform/Storage/Base64.h"

#include <cstdint>

namespace lq {
namespace {

constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int digitBits = 6;
constexpr int byteBits = 8;
constexpr std::uint32_t digitMask = 0x3f;
constexpr std::size_t groupLength = 4;
constexpr int mostPadding = 2;

}  // namespace

std::string encodeBase64(std::string_view bytes) {
    std::string text;
    std::uint32_t bits = 0;
    int pending = 0;
    for (const char byte : bytes) {
        bits = bits << byteBits | static_cast<unsigned char>(byte);
        // One byte leaves 2 bits pending and a second leaves 4; the third makes 12, which yields
        // two digits.
        for (pending += byteBits; pending >= digitBits; pending -= digitBits)
            text += alphabet[bits >> (pending - digitBits) & digitMask];
    }
    // Zero bits fill the last digit: "M" (77) gives digit 19, then 1 << 4 = 16, hence "TQ==".
    if (pending > 0)
        text += alphabet[bits << (digitBits - pending) & digitMask];
    while (text.size() % groupLength != 0)
        text += '=';
    return text;
}

std::optional<std::string> decodeBase64(std::string_view text) {
    if (text.size() % groupLength != 0)
        return std::nullopt;
    // A third '=' stays in the text and fails the alphabet lookup.
    for (int padding = 0; padding < mostPadding && text.ends_with('='); ++padding)
        text.remove_suffix(1);

    std::string bytes;
    std::uint32_t bits = 0;
    int pending = 0;
    for (const char character : text) {
        const std::size_t digit = alphabet.find(character);
        if (digit == std::string_view::npos)
            return std::nullopt;
        bits = bits << digitBits | static_cast<std::uint32_t>(digit);
        pending += digitBits;
        if (pending >= byteBits) {
            pending -= byteBits;
            // The cast drops the bits of earlier bytes above the low eight.
            bytes += static_cast<char>(bits >> pending);
        }
    }
    return bytes;
}

}  // namespace lq
