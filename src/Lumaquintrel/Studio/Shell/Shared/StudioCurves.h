#pragma once

#include "AppState/Equalizer/Display/PresetCurve.h"

namespace lq::StudioCurves {

/// The filters' response over the range of the graphs. Curves are remembered, so a list may ask on every redraw.
/// Main thread.
[[nodiscard]] PresetCurve response(std::span<const EqualizerBand> bands, double sampleRate);

}  // namespace lq::StudioCurves
