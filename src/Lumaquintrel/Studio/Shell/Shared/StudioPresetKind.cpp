/*
 * Sorts a preset into a section by its id and its built-in flag, and names that section.
 */
#include "Lumaquintrel/Studio/Shell/Shared/StudioPresetKind.h"

#include "AppState/Equalizer/BuiltInPresets.h"

namespace lq {

StudioPresetKind presetKind(const EqualizerPreset& preset) {
    if (preset.id == BuiltInPresets::flatPresetID)
        return StudioPresetKind::reference;
    if (preset.builtIn)
        return StudioPresetKind::factory;
    // The draft's id counts only once the preset is known not to be built in.
    return preset.id == BuiltInPresets::draftPresetID ? StudioPresetKind::draft : StudioPresetKind::saved;
}

std::string_view presetKindWord(StudioPresetKind kind) {
    switch (kind) {
    case StudioPresetKind::reference: return "Reference";
    case StudioPresetKind::factory: return "Factory";
    case StudioPresetKind::draft: return "Draft";
    // Leaves the switch for the shared return, which also covers a value outside the enumeration.
    case StudioPresetKind::saved: break;
    }
    return "Saved";
}

}  // namespace lq
