#include "Lumaquintrel/Studio/Shell/Shared/StudioPresetKind.h"

#include "AppState/Equalizer/BuiltInPresets.h"

namespace lq {

StudioPresetKind presetKind(const EqualizerPreset& preset) {
    if (preset.id == BuiltInPresets::flatPresetID)
        return StudioPresetKind::reference;
    if (preset.builtIn)
        return StudioPresetKind::factory;
    return preset.id == BuiltInPresets::draftPresetID ? StudioPresetKind::draft : StudioPresetKind::saved;
}

}  // namespace lq
