#pragma once

#include "AppState/Equalizer/EqualizerBand.h"

#include <string>
#include <string_view>
#include <vector>

namespace lq {

class GraphicEQError;

/// "Peak", "Low shelf", "High shelf", "Low pass", "High pass".
[[nodiscard]] std::string_view filterTypeName(EqualizerFilterType type);

/// What is wrong with a filter that the equalizer refuses, in a few words: "gain must be between −12 and +12 dB".
[[nodiscard]] std::string filterProblem(const GraphicEQError& error);

/// The four fields of a filter in the editor, each with its own accessible name.
enum class FilterField { type, frequency, q, gain };

/// The heading over each field of the filters, in the order of `FilterField`: "Type", "Frequency", "Q", "Gain".
[[nodiscard]] std::vector<std::string> filterColumnTitles();

/// "Frequency for filter 3 in hertz": the accessible name of a field of the filter at `index` (0 for the first).
[[nodiscard]] std::string filterFieldName(FilterField field, int index);

/// "0.71": a Q as the filters are listed.
[[nodiscard]] std::string qText(double q);

}  // namespace lq
