/*
 * Finds edits by comparing the listed preset with its snapshot, field by field, so putting a value
 * back makes it unedited again.
 */
#include "AppState/Equalizer/Editing/SavedPresetEdit.h"

namespace lq::SavedPresetEdit {

bool isEdited(const std::optional<EqualizerPreset>& snapshot, std::string_view presetID,
              const std::vector<EqualizerPreset>& presets) {
    const EqualizerPreset* preset = findPreset(presets, presetID);
    return snapshot && snapshot->id == presetID && preset != nullptr && *preset != *snapshot;
}

std::string editedName(std::string_view name) {
    return std::string{name} + ", edited";
}

}  // namespace lq::SavedPresetEdit
