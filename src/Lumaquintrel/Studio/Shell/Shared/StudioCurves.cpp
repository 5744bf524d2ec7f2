#include "Lumaquintrel/Studio/Shell/Shared/StudioCurves.h"

#include "AppState/Equalizer/Display/ResponseMemo.h"

namespace lq::StudioCurves {

PresetCurve response(std::span<const EqualizerBand> bands, double sampleRate) {
    return ResponseMemo::response(bands, sampleRate);
}

}  // namespace lq::StudioCurves
