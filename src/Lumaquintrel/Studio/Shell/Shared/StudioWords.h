#pragma once

#include "AppState/Equalizer/Display/PresetCurve.h"
#include "AppState/Equalizer/Display/SignedDecibels.h"

#include <span>
#include <string>

namespace lq {

/// "31 point 5 hertz", "1000 hertz".
[[nodiscard]] std::string spokenFrequency(double hertz);

/// "31 point 5 hertz gain in decibels": what a band's gain pill is called aloud.
[[nodiscard]] std::string bandGainFieldName(double hertz);

/// What a screen reader reads after the name of a gain pill, "+3.0 dB. Type a value in decibels", and after the
/// preamp's field, which is a button until it is opened: "−2.0 dB. Activate to type a value in decibels".
[[nodiscard]] std::string bandGainFieldDescription(double gainDB);
[[nodiscard]] std::string preampFieldDescription(double gainDB);

/// A graphic curve for a screen reader, band by band.
[[nodiscard]] std::string curveAccessibilityDescription(std::span<const float> gains,
                                                        std::span<const double> frequencies);

/// Any drawn curve for a screen reader: a parametric response by its boost and cut, graphic bands one by one.
[[nodiscard]] std::string spokenCurve(const PresetCurve& curve, std::span<const double> bandFrequencies);

/// "0%" to "100%", whatever the level.
[[nodiscard]] std::string volumePercentText(float level);

}  // namespace lq
