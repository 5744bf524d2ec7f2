#pragma once

#include "AppState/Equalizer/EqualizerPreset.h"

#include <optional>

/// The user's own presets are edited in place; a snapshot taken at selection tells whether they were.
namespace lq::SavedPresetEdit {

/// False also when the snapshot is of another preset, or the preset is gone.
[[nodiscard]] bool isEdited(const std::optional<EqualizerPreset>& snapshot, std::string_view presetID,
                            const std::vector<EqualizerPreset>& presets);

[[nodiscard]] std::string editedName(std::string_view name);

}  // namespace lq::SavedPresetEdit
