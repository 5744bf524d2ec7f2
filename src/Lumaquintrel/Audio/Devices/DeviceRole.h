#pragma once

#include "CaptureCore/Devices/CaptureOutputDevice.h"
#include "Lumaquintrel/Audio/Devices/DeviceRoleState.h"
#include "Lumaquintrel/Audio/PreviewRun.h"
#include "Platform/Audio/AudioSystem.h"
#include "Platform/Runtime/Scheduler.h"

#include <optional>
#include <vector>

namespace lq {

/// Lists the devices of one role and switches its default. The system takes a switch as a request, so the role waits
/// to see it land.
class DeviceRole {
public:
    static constexpr Duration switchPatience = 8s;

    /// `onChange` is told when the wait for a switch runs out; other changes are the caller's own doing.
    DeviceRole(Scheduler& scheduler, AudioSystem& audio, PreviewRun& preview, SystemDeviceRole role,
               std::function<void()> onChange)
        : scheduler_(scheduler), audio_(audio), preview_(preview), role_(role), onChange_(std::move(onChange)) {}

    /// Its devices in the order in which the system lists them.
    [[nodiscard]] const DeviceRoleState& state() const { return state_; }
    [[nodiscard]] const std::vector<CaptureOutputDevice>& devices() const { return devices_; }
    /// The same devices in the order that a user reads them, sorted as they are first asked for after each read: only a
    /// list that is shown needs the user's collation.
    [[nodiscard]] const std::vector<OutputDevicePicker::Device>& shownDevices() const;
    /// `noAudioObject` for a device that is not listed.
    [[nodiscard]] AudioObjectID deviceID(const std::optional<std::string>& uid) const;

    /// When the audio service has gone away since a read, what that read found stays until it is back.
    void refresh();
    void switchDefault(std::string uid);

private:
    [[nodiscard]] DeviceSlot slot() const;
    [[nodiscard]] std::string nameOf(const std::string& uid) const;
    void requestSwitch(const std::string& uid, const std::string& name);
    void endSwitch(std::optional<DeviceSwitchFailure> failure);

    Scheduler& scheduler_;
    AudioSystem& audio_;
    PreviewRun& preview_;
    const SystemDeviceRole role_;
    std::function<void()> onChange_;

    std::vector<CaptureOutputDevice> devices_;
    DeviceRoleState state_;
    mutable std::optional<std::vector<OutputDevicePicker::Device>> shownDevices_;
    bool hasBeenRead_ = false;
    Timer switchDeadline_;
};

}  // namespace lq
