#pragma once

#include "AppState/Equalizer/DeviceProfile.h"
#include "AppState/Equalizer/EqualizerPreset.h"

#include <span>

/// The one-line texts beside a preset.
namespace lq::PresetSummary {

/// "+6.0 dB boost · −3.0 dB cut", either half of that, or "No change".
[[nodiscard]] std::string gainDescription(std::span<const float> gainsDb);

/// "Graphic · 10 bands" or "Parametric · 10 filters · preamp −6.3 dB".
[[nodiscard]] std::string modeDescription(const EqualizerPreset& preset);

/// The outputs that use the preset, other than the current one.
[[nodiscard]] std::vector<std::string> deviceNamesUsing(std::string_view presetID,
                                                        const std::vector<DeviceProfile>& profiles,
                                                        std::string_view currentDeviceUID);

}  // namespace lq::PresetSummary
