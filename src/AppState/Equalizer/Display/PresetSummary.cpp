/*
 * Writes the short texts that describe a preset: its largest boost and cut, its mode, and the
 * other devices that use it.
 */
#include "AppState/Equalizer/Display/PresetSummary.h"

#include "AppState/Equalizer/Display/SignedDecibels.h"
#include "AppState/Rules/ShownName.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace lq::PresetSummary {
namespace {

/// Anything less rounds to zero at one decimal.
constexpr float smallestShownDb = 0.05F;

}  // namespace

std::string gainDescription(std::span<const float> gainsDb) {
    std::vector<std::string> changes;
    // `minmax` needs at least one element, so no gains at all must skip it and read as "No
    // change".
    if (!gainsDb.empty()) {
        const auto [smallest, largest] = std::ranges::minmax(gainsDb);
        // Both ends are tested on their own: gains from 3 to 6 dB show only the boost, and gains
        // within 0.04 dB of zero show neither.
        if (largest >= smallestShownDb)
            changes.push_back(signedDecibelText(largest) + " boost");
        if (smallest <= -smallestShownDb)
            changes.push_back(signedDecibelText(smallest) + " cut");
    }
    return changes.empty() ? "No change" : fmt::to_string(fmt::join(changes, " · "));
}

std::string modeDescription(const EqualizerPreset& preset) {
    if (preset.mode == EqualizerPresetMode::graphic)
        return fmt::format("Graphic · {} bands", preset.bands.size());
    // The summarized form keeps a tiny negative preamp from showing as a negative zero.
    return fmt::format("Parametric · {} filters · preamp {}", preset.bands.size(),
                       summarizedDecibelText(preset.preampDb));
}

std::vector<std::string> deviceNamesUsing(std::string_view presetID, const std::vector<DeviceProfile>& profiles,
                                          std::string_view currentDeviceUID) {
    std::vector<std::string> names;
    for (const DeviceProfile& profile : profiles) {
        // The current device is told by its UID, as two devices may share a name.
        if (profile.presetId == presetID && profile.deviceUID != currentDeviceUID)
            names.push_back(shownName(profile.deviceName));
    }
    return names;
}

}  // namespace lq::PresetSummary
