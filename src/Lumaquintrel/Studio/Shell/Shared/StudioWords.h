#pragma once

#include "AppState/Equalizer/Display/PresetCurve.h"

#include <span>
#include <string>

namespace lq {

/// "+2.5 dB", "−3.0 dB"; only exactly nothing is "0.0 dB".
[[nodiscard]] std::string signedDecibelText(double gainDB);

/// "31 point 5 hertz", "1000 hertz".
[[nodiscard]] std::string spokenFrequency(double hertz);

/// A graphic curve for a screen reader, band by band.
[[nodiscard]] std::string curveAccessibilityDescription(std::span<const float> gains,
                                                        std::span<const double> frequencies);

/// Any drawn curve for a screen reader: a parametric response by its boost and cut, graphic bands one by one.
[[nodiscard]] std::string spokenCurve(const PresetCurve& curve, std::span<const double> bandFrequencies);

/// "0%" to "100%", whatever the level.
[[nodiscard]] std::string volumePercentText(float level);

}  // namespace lq
