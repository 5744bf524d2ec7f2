#pragma once

#include "AppState/Equalizer/Display/PresetCurve.h"

/// The drawable response of filters over the range of the graphs, remembered for the whole process so that lists of
/// presets may ask on every redraw. Main thread only: the memo has no lock.
namespace lq::ResponseMemo {

/// From 31.5 Hz to 16 kHz at `PresetCurve::pointsPerOctave`. A rate of 0 is a key of its own, though it draws at 48
/// kHz.
[[nodiscard]] PresetCurve response(std::span<const EqualizerBand> bands, double sampleRate);

/// How many curves are kept; the next new one empties the memo first.
inline constexpr std::size_t capacity = 4096;

}  // namespace lq::ResponseMemo
