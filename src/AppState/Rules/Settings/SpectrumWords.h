/*
 * Holds the words of the spectrum setting and the response graph's key, and decides whether the
 * spectrum shows.
 */
#pragma once

#include <array>
#include <string_view>

namespace lq::SpectrumWords {

/// One line of the response graph's key.
struct KeyEntry {
    enum class Kind { curve, input, output };

    Kind kind;
    std::string_view title;
    std::string_view meaning;

    bool operator==(const KeyEntry&) const = default;
};

inline constexpr std::array keyEntries{
    KeyEntry{KeyEntry::Kind::curve, "EQ curve", "What you set."},
    KeyEntry{KeyEntry::Kind::input, "Input", "What your apps play."},
    KeyEntry{KeyEntry::Kind::output, "Output", "What you hear."},
};

// Availability is tested first, so a setting left on still reads as not available where there is
// no analyzer.
[[nodiscard]] constexpr std::string_view state(bool isSpectrumOn, bool isAnalyzerAvailable) {
    if (!isAnalyzerAvailable)
        return "Not available on this Mac";
    return isSpectrumOn ? "On" : "Off";
}

// True exactly where `state` answers "On"; keep the two in step.
[[nodiscard]] constexpr bool isShown(bool isSpectrumOn, bool isAnalyzerAvailable) {
    return isSpectrumOn && isAnalyzerAvailable;
}

}  // namespace lq::SpectrumWords
