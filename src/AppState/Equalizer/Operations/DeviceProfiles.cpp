/*
 * Keeps the link between an output device, known by its UID, and the preset it plays.
 * `selectPreset` and `saveDeviceProfile` write a whole profile, while `assignPresetToDevice` and
 * `markDeviceSeen` update parts of an existing one. The writers change the state directly and do
 * not validate it as a whole, but they check that the preset exists before linking it.
 */
#include "AppState/Equalizer/Operations/SharedSteps.h"
#include "Platform/Text/Strings.h"

#include <algorithm>

namespace lq {
namespace {

auto findProfile(auto& profiles, std::string_view deviceUID) {
    return std::ranges::find(profiles, deviceUID, &DeviceProfile::deviceUID);
}

DeviceProfile makeProfile(std::string_view presetID, const OutputBinding& output) {
    return {output.deviceUID, trimmed(output.deviceName), std::string{presetID}, output.lastSeen};
}

// A blank name leaves the stored one, so a device that reports no name keeps its last known one.
void refreshName(DeviceProfile& profile, std::string_view name) {
    if (!isBlank(name))
        profile.deviceName = trimmed(name);
}

}  // namespace

const DeviceProfile* EqualizerState::deviceProfile(std::string_view deviceUID) const {
    const auto profile = findProfile(deviceProfiles, deviceUID);
    return profile == deviceProfiles.end() ? nullptr : &*profile;
}

// A device without a profile plays the state's own active preset.
std::string EqualizerState::presetIDForDevice(std::string_view deviceUID) const {
    const DeviceProfile* profile = deviceProfile(deviceUID);
    return profile ? profile->presetId : activePresetId;
}

bool EqualizerState::removeDeviceProfile(std::string_view deviceUID) {
    const auto profile = findProfile(deviceProfiles, deviceUID);
    if (profile == deviceProfiles.end())
        return false;
    deviceProfiles.erase(profile);
    return true;
}

bool EqualizerState::markDeviceSeen(const OutputBinding& output) {
    const auto profile = findProfile(deviceProfiles, output.deviceUID);
    if (profile == deviceProfiles.end())
        return false;
    refreshName(*profile, output.deviceName);
    profile->lastSeen = output.lastSeen;
    return true;
}

void EqualizerState::saveDeviceProfile(std::string_view presetID, const OutputBinding& output) {
    requirePresetIndex(*this, presetID);
    DeviceProfile profile = makeProfile(presetID, output);
    if (!profile.isValid())
        throw EqualizerStateError::invalidDeviceProfile(output.deviceUID);

    // Replacing an earlier profile keeps one per UID, which validation demands.
    if (const auto earlier = findProfile(deviceProfiles, output.deviceUID); earlier != deviceProfiles.end())
        *earlier = std::move(profile);
    else
        deviceProfiles.push_back(std::move(profile));
}

void EqualizerState::assignPresetToDevice(std::string_view presetID, const OutputBinding& output) {
    const auto profile = findProfile(deviceProfiles, output.deviceUID);
    if (profile == deviceProfiles.end()) {
        saveDeviceProfile(presetID, output);
        return;
    }
    // With a profile already there, `lastSeen` stays as it was; assigning a preset does not count
    // as seeing the device.
    requirePresetIndex(*this, presetID);
    profile->presetId = presetID;
    refreshName(*profile, output.deviceName);
}

void EqualizerState::selectPreset(std::string_view presetID, const OutputBinding& output) {
    setActivePresetID(presetID);
    // An output that cannot form a valid profile still gets the preset made active, just without a
    // stored link.
    if (makeProfile(activePresetId, output).isValid())
        saveDeviceProfile(activePresetId, output);
}

}  // namespace lq
