#pragma once

#include "AppState/Equalizer/EqualizerPreset.h"

/// The file in which one of the user's presets travels: a settings file cut down to that preset.
/// All three throw `EqualizerStateError`.
namespace lq::EqualizerPresetCodec {

/// The preset as the file carries it: checked, and with its name trimmed.
[[nodiscard]] EqualizerPreset exchangeForm(const EqualizerPreset& preset);

[[nodiscard]] std::string exportData(const EqualizerPreset& preset);
[[nodiscard]] EqualizerPreset decodePreset(std::string_view bytes);

}  // namespace lq::EqualizerPresetCodec
