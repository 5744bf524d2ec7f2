#pragma once

#include "EQCore/Curve/ClosedRange.h"

#include <optional>
#include <string_view>

namespace lq::GainInput {

/// Reads a gain as people type or paste it ("−3,5 dB", "+2 decibels"), rounds it to a positive `step` and clamps it to
/// `range`. None when the text is not one finite number. The process locale plays no part.
[[nodiscard]] std::optional<double> parse(std::string_view text, ClosedRange<double> range, double step);

}  // namespace lq::GainInput
