#pragma once

#include "AppState/Rules/Outputs/OutputKind.h"
#include "AppState/Rules/Outputs/OutputList.h"
#include "CaptureCore/Devices/SystemDeviceRole.h"
#include "CaptureEvents/CaptureSnapshot.h"
#include "Lumaquintrel/Audio/Devices/DeviceRoleState.h"

namespace lq {

class DeviceDirectory;
struct EqualizerState;

/// The output in use, the system's devices and their volumes, as the window and the status item see them
/// (devicesChanged). All of it follows the system by itself.
///
/// Main thread. A reference that a getter gives holds until the next operation.
class SoundDevices {
public:
    /// `path` is the audio path as it was last read; `equalizer` gives the outputs' presets. All must outlive it.
    SoundDevices(DeviceDirectory& directory, const CaptureSnapshot& path, const EqualizerState& equalizer)
        : directory_(directory), path_(path), equalizer_(equalizer) {}

    // The output in use.

    /// A status text while there is none.
    [[nodiscard]] const std::string& deviceName() const { return path_.deviceName; }
    /// Empty while there is none.
    [[nodiscard]] const std::string& deviceUID() const { return path_.deviceUID; }
    [[nodiscard]] double sampleRate() const { return path_.sampleRate; }
    [[nodiscard]] int channelCount() const { return path_.channelCount; }

    // The system's devices.

    /// Its devices in the order in which the system lists them.
    [[nodiscard]] const DeviceRoleState& deviceRole(SystemDeviceRole role) const;
    /// In the order that a user reads them, sorted by name.
    [[nodiscard]] const std::vector<OutputDevicePicker::Device>& outputDevices() const;
    [[nodiscard]] const std::vector<OutputDevicePicker::Device>& inputDevices() const;
    [[nodiscard]] const auto& systemDefaultOutputUID() const { return outputs().defaultUID; }
    [[nodiscard]] const auto& systemDefaultInputUID() const { return inputs().defaultUID; }
    [[nodiscard]] const auto& systemDefaultSoundEffectsUID() const { return soundEffects().defaultUID; }
    [[nodiscard]] const auto& outputSwitchTargetUID() const { return outputs().switchTargetUID; }
    [[nodiscard]] const auto& inputSwitchTargetUID() const { return inputs().switchTargetUID; }
    [[nodiscard]] const auto& soundEffectsSwitchTargetUID() const { return soundEffects().switchTargetUID; }
    [[nodiscard]] const auto& outputSwitchFailure() const { return outputs().switchFailure; }
    [[nodiscard]] const auto& inputSwitchFailure() const { return inputs().switchFailure; }
    [[nodiscard]] const auto& soundEffectsSwitchFailure() const { return soundEffects().switchFailure; }
    [[nodiscard]] OutputList::Sections outputList() const;
    [[nodiscard]] OutputKind outputKind(const std::string& uid, std::string_view name) const;
    [[nodiscard]] const HiddenOutputs& hiddenOutputs() const;
    void setHiddenOutputs(const HiddenOutputs& hidden);
    void switchDefaultDevice(SystemDeviceRole role, const std::string& uid);
    void refreshOutputDevices();
    void refreshInputDevices();
    void refreshSoundEffectsDevice();

    // Their volumes, 0…1.

    [[nodiscard]] float outputVolume() const;
    [[nodiscard]] float inputVolume() const;
    [[nodiscard]] float alertVolume() const;
    [[nodiscard]] bool hasOutputVolumeControl() const;
    [[nodiscard]] bool hasInputVolumeControl() const;
    [[nodiscard]] bool hasAlertVolumeControl() const;
    [[nodiscard]] std::optional<float> outputVolumeForDevice(const std::string& uid) const;
    bool setOutputVolume(float level);
    bool setOutputVolumeForDevice(const std::string& uid, float level);
    void setInputVolume(float level);
    void setAlertVolume(float level);
    void refreshAlertVolume();

private:
    [[nodiscard]] const DeviceRoleState& outputs() const { return deviceRole(SystemDeviceRole::output); }
    [[nodiscard]] const DeviceRoleState& inputs() const { return deviceRole(SystemDeviceRole::input); }
    [[nodiscard]] const DeviceRoleState& soundEffects() const { return deviceRole(SystemDeviceRole::soundEffects); }

    DeviceDirectory& directory_;
    const CaptureSnapshot& path_;
    const EqualizerState& equalizer_;
};

}  // namespace lq
