#pragma once

#include "AppState/Preferences/HiddenStores.h"
#include "AppState/Preferences/OutputKindMemoryStore.h"
#include "CaptureCore/Devices/OutputDeviceObserver.h"
#include "Lumaquintrel/Audio/Devices/AlertVolume.h"
#include "Lumaquintrel/Audio/Devices/DeviceRole.h"
#include "Platform/Runtime/Signal.h"

#include <array>

namespace lq {

/// The system's devices, defaults and volumes, and what the user and earlier runs know of them.
class DeviceDirectory {
public:
    /// `onSystemChange` follows each word from the system that a device or a default changed.
    DeviceDirectory(Scheduler& scheduler, AudioSystem& audio, Preferences& preferences, PreviewRun& preview,
                    Signal<>& changed, std::function<void()> onSystemChange);

    /// Installs the listeners anew and reads everything: at first, and after the sound server restarted.
    void observe();

    [[nodiscard]] const DeviceRoleState& state(SystemDeviceRole role) const { return roleOf(role).state(); }
    /// The role's devices in the order that a user reads them.
    [[nodiscard]] const std::vector<OutputDevicePicker::Device>& shownDevices(SystemDeviceRole role) const {
        return roleOf(role).shownDevices();
    }
    void refresh(SystemDeviceRole role);
    void switchDefault(SystemDeviceRole role, const std::string& uid);

    [[nodiscard]] OutputKind outputKind(const std::string& uid, std::string_view name) const;
    [[nodiscard]] const HiddenOutputs& hiddenOutputs() const { return hiddenOutputs_; }
    void setHiddenOutputs(const HiddenOutputs& hidden);

    /// Of the role's default device; for sound effects, the alert volume. Nothing without a control.
    [[nodiscard]] std::optional<float> volume(SystemDeviceRole role) const;
    [[nodiscard]] std::optional<float> outputVolume(const std::string& uid) const;
    /// Both refuse a level that is not finite, and keep any other within 0…1.
    bool setVolume(SystemDeviceRole role, float level);
    bool setOutputVolume(const std::string& uid, float level);
    void refreshAlertVolume() { alertVolume_.refresh(); }

private:
    [[nodiscard]] DeviceRole& roleOf(SystemDeviceRole role) { return roles_.at(static_cast<std::size_t>(role)); }
    [[nodiscard]] const DeviceRole& roleOf(SystemDeviceRole role) const {
        return roles_.at(static_cast<std::size_t>(role));
    }
    void refreshAll();
    void followRole(SystemDeviceRole role);
    void rememberOutputKinds();

    AudioSystem& audio_;
    PreviewRun& preview_;
    Signal<>& changed_;
    std::function<void()> onSystemChange_;

    std::array<DeviceRole, allSystemDeviceRoles.size()> roles_;
    VolumeControl outputVolume_;
    VolumeControl inputVolume_;
    AlertVolume alertVolume_;

    OutputKindMemoryStore kindStore_;
    OutputKindMemory kinds_;
    HiddenOutputsStore hiddenOutputsStore_;
    HiddenOutputs hiddenOutputs_;
    OutputDeviceObserver observer_;
};

}  // namespace lq
