/*
 * Makes, writes and checks UUIDs; one layout string decides where hyphens go when writing and
 * where they must be when checking.
 */
#include "Platform/Text/Uuid.h"

#include <fmt/format.h>

#include <algorithm>
#include <random>

namespace lq {

namespace {

constexpr std::string_view layout = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";

bool isHexDigit(char digit) {
    return (digit >= '0' && digit <= '9') || (digit >= 'a' && digit <= 'f') || (digit >= 'A' && digit <= 'F');
}

}  // namespace

std::string makeUuid() {
    std::random_device entropy;
    UuidBytes bytes{};
    for (std::uint8_t& byte : bytes)
        byte = static_cast<std::uint8_t>(entropy());
    return uuidText(bytes, 4);
}

std::string uuidText(UuidBytes bytes, int version) {
    // The version replaces the high half of byte 6, so 0xAB becomes 0x4B for version 4; the next
    // line sets the top two bits of byte 8 to binary 10.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | (version << 4));
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);

    std::string text;
    for (const std::uint8_t byte : bytes) {
        // The text's length is the next character's place: 8 after four bytes, where the layout
        // has its first hyphen.
        if (layout[text.size()] == '-')
            text += '-';
        text += fmt::format("{:02X}", byte);
    }
    return text;
}

std::string plainUuid(std::string_view text) {
    std::string plain;
    for (const char character : text) {
        if (character != '-')
            plain += character >= 'A' && character <= 'Z' ? static_cast<char>(character - 'A' + 'a') : character;
    }
    return plain;
}

bool isUuid(std::string_view text) {
    // Texts of another length compare unequal.
    return std::ranges::equal(text, layout,
                              [](char found, char wanted) { return wanted == '-' ? found == '-' : isHexDigit(found); });
}

}  // namespace lq
