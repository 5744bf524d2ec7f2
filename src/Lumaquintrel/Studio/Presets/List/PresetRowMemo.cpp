#include "Lumaquintrel/Studio/Presets/List/PresetRowMemo.h"

#include "AppState/Equalizer/Display/PresetSummary.h"
#include "Lumaquintrel/Studio/Shell/Shared/StudioCurves.h"

namespace lq {

const PresetRowMemo::Shown& PresetRowMemo::of(const EqualizerPreset& preset, double sampleRate) {
    Entry& entry = kept_[preset.id];
    if (entry.shown.summary.empty() || entry.sampleRate != sampleRate || entry.preset != preset) {
        entry.preset = preset;
        entry.sampleRate = sampleRate;
        entry.shown.curve = StudioCurves::of(preset, sampleRate);
        entry.shown.summary = PresetSummary::gainDescription(entry.shown.curve.gainsDb);
    }
    return entry.shown;
}

void PresetRowMemo::keepOnly(std::size_t presetCount) {
    // Presets that were deleted leave their entries behind; past twice as many as there are, start afresh.
    if (kept_.size() > 2 * presetCount + 16)
        kept_.clear();
}

}  // namespace lq
