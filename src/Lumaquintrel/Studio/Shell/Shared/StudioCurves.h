#pragma once

#include "AppState/Equalizer/Display/PresetCurve.h"
#include "AppState/Equalizer/EqualizerPreset.h"

namespace lq::StudioCurves {

/// The filters' response over the range of the graphs. Curves are remembered, so a list may ask on every redraw.
/// Main thread.
[[nodiscard]] PresetCurve response(std::span<const EqualizerBand> bands, double sampleRate);

/// How a list draws a preset: a parametric one by its filters' response, a graphic one by its band gains as they are.
[[nodiscard]] PresetCurve of(const EqualizerPreset& preset, double sampleRate);

}  // namespace lq::StudioCurves
