/*
 * Writes a room light tuning as one line of text and reads it back. One table of knobs drives both
 * directions: its order is the order of the pieces, and its limits decide which values are
 * accepted on reading. Reading rebuilds the line from the parsed values and compares checksums, so
 * spacing and number format must stay the same on both sides.
 */
#include "AppState/Rules/Appearance/RoomLightTuning.h"

#include "Platform/Text/Numbers.h"
#include "Platform/Text/Strings.h"

#include <fmt/core.h>

#include <array>
#include <cstdint>

namespace lq {
namespace {

constexpr std::string_view codeVersion = "light1";

struct Knob {
    std::string_view name;
    int RoomLightTuning::*member;
    int minimum;
    int maximum;
    int step = 1;
    bool isInHundredths = false;  ///< 60 is written "0.60".
};

// A new, moved or renamed row changes the text, so codes written before it are refused.
constexpr std::array knobs{
    Knob{"bright", &RoomLightTuning::bright, 5, 100},      Knob{"react", &RoomLightTuning::react, 0, 300, 5},
    Knob{"rise", &RoomLightTuning::rise, 20, 400},         Knob{"fall", &RoomLightTuning::fall, 20, 300, 5, true},
    Knob{"hold", &RoomLightTuning::hold, 8, 200, 1, true}, Knob{"floor", &RoomLightTuning::floor, 0, 60},
    Knob{"base", &RoomLightTuning::base, 10, 50},          Knob{"swing", &RoomLightTuning::swing, 0, 25},
};

/// The low half of the 32-bit FNV-1a hash.
std::uint16_t checksumOf(std::string_view text) {
    std::uint32_t hash = 0x811c9dc5;
    for (const char byte : text)
        hash = (hash ^ static_cast<unsigned char>(byte)) * 16'777'619;
    return static_cast<std::uint16_t>(hash);
}

/// The value in a piece such as "fall=0.60".
std::optional<int> readKnob(const Knob& knob, std::string_view piece) {
    const std::string label = fmt::format("{}=", knob.name);
    if (!piece.starts_with(label))
        return std::nullopt;

    std::string digits{piece.substr(label.size())};
    if (knob.isInHundredths) {
        // One digit, a dot and two digits: "0.60" becomes "060" and then 60. This form ends at
        // 9.99, so a maximum in hundredths must stay below 1000.
        if (digits.size() != 4 || digits[1] != '.')
            return std::nullopt;
        digits.erase(1, 1);
    }
    const auto value = consistsOf(digits, isAsciiDigit) ? parseInteger(digits) : std::nullopt;
    // Steps count from the minimum: for "fall", 60 passes as 40 above 20, while 62 is 42 above it
    // and no multiple of 5.
    if (!value || *value < knob.minimum || *value > knob.maximum || (*value - knob.minimum) % knob.step != 0)
        return std::nullopt;
    return static_cast<int>(*value);
}

}  // namespace

std::string RoomLightTuning::code() const {
    std::string text{codeVersion};
    for (const Knob& knob : knobs) {
        const int value = this->*knob.member;
        text += knob.isInHundredths ? fmt::format(" {}={}.{:02}", knob.name, value / 100, value % 100)
                                    : fmt::format(" {}={}", knob.name, value);
    }
    return fmt::format("{} #{:04x}", text, checksumOf(text));
}

std::optional<RoomLightTuning> RoomLightTuning::fromCode(std::string_view code) {
    const std::string line = trimmed(code);
    const std::vector<std::string_view> pieces = splitWords(line, [](char32_t value) { return value == ' '; });
    // The version, one piece for each knob and the checksum.
    if (pieces.size() != knobs.size() + 2 || pieces.front() != codeVersion)
        return std::nullopt;

    RoomLightTuning tuning;
    for (std::size_t index = 0; index < knobs.size(); ++index) {
        const std::optional<int> value = readKnob(knobs[index], pieces[index + 1]);
        if (!value)
            return std::nullopt;
        tuning.*knobs[index].member = *value;
    }
    // The leading space makes the whole last piece match, not just its end.
    if (!tuning.code().ends_with(fmt::format(" {}", pieces.back())))
        return std::nullopt;
    return tuning;
}

}  // namespace lq
