/*
 * Chooses how a preset's curve is made, sending parametric bands through the response memo.
 */
#include "Lumaquintrel/Studio/Shell/Shared/StudioCurves.h"

#include "AppState/Equalizer/Display/ResponseMemo.h"

namespace lq::StudioCurves {

PresetCurve response(std::span<const EqualizerBand> bands, double sampleRate) {
    return ResponseMemo::response(bands, sampleRate);
}

PresetCurve of(const EqualizerPreset& preset, double sampleRate) {
    // The sample rate matters only to a parametric preset; band gains are drawn without it.
    return preset.mode == EqualizerPresetMode::parametric ? response(preset.bands, sampleRate)
                                                          : PresetCurve::fromBandGains(preset.bandGains());
}

}  // namespace lq::StudioCurves
