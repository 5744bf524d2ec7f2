/*
 * Words the parametric filters for the table and the editor: names, titles, figures and problems,
 * each made from the arguments alone.
 */
#include "Lumaquintrel/Studio/Equalizer/Filters/FilterWords.h"

#include "EQCore/GraphicEQError.h"

#include <fmt/format.h>

namespace lq {

std::string_view filterTypeName(EqualizerFilterType type) {
    switch (type) {
    case EqualizerFilterType::peak: return "Peak";
    case EqualizerFilterType::lowShelf: return "Low shelf";
    case EqualizerFilterType::highShelf: return "High shelf";
    case EqualizerFilterType::lowPass: return "Low pass";
    case EqualizerFilterType::highPass: return "High pass";
    }
    // Reached only by a value outside the enumerators, which is then named like a peak. With no
    // default above, a compiler can warn when a new type lacks a name.
    return "Peak";
}

std::vector<std::string> filterColumnTitles() {
    return {"Type", "Frequency", "Q", "Gain"};
}

std::string filterFieldName(FilterField field, int index) {
    // Indexes start at 0 but filters are counted from 1, so index 0 reads "Type for filter 1".
    const int number = index + 1;
    switch (field) {
    case FilterField::type: return fmt::format("Type for filter {}", number);
    case FilterField::frequency: return fmt::format("Frequency for filter {} in hertz", number);
    case FilterField::q: return fmt::format("Q for filter {}", number);
    case FilterField::gain: return fmt::format("Gain for filter {} in decibels", number);
    }
    return {};
}

std::string filterProblem(const GraphicEQError& error) {
    using Code = GraphicEQError::Code;
    switch (error.code()) {
    case Code::filterFrequencyOutOfRange: return "frequency must be between 10 and 24000 Hz.";
    case Code::filterGainOutOfRange: return "gain must be between −12 and +12 dB.";
    case Code::filterGainUnsupported: return "a low or high pass has no gain.";
    case Code::filterQOutOfRange: return "Q must be between 0.1 and 10.";
    // Other codes fall back on the error's own message, copied into the returned string, so it may
    // outlive the error.
    default: return error.what();
    }
}

std::string qText(double q) {
    // Two decimals even for round figures: 0.707 reads "0.71" and 1 reads "1.00".
    return fmt::format("{:.2f}", q);
}

}  // namespace lq
