#pragma once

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

/// "0%" to "100%", whatever the level.
[[nodiscard]] std::string volumePercentText(float level);

}  // namespace lq
