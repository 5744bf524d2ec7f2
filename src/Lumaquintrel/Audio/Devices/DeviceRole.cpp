#include "Lumaquintrel/Audio/Devices/DeviceRole.h"

#include "CaptureCore/Devices/AudioQueries.h"
#include "CaptureCore/Devices/SystemDevices.h"
#include "CaptureEvents/CapturePipelineError.h"

#include <algorithm>

namespace lq {

AudioObjectID DeviceRole::deviceID(const std::optional<std::string>& uid) const {
    const auto device = std::ranges::find(devices_, uid.value_or(""), &CaptureOutputDevice::uid);
    return device == devices_.end() ? noAudioObject : device->id;
}

const std::vector<OutputDevicePicker::Device>& DeviceRole::shownDevices() const {
    if (!shownDevices_) {
        std::vector<CaptureOutputDevice> sorted = devices_;
        SystemDevices::sortByName(sorted);
        shownDevices_.emplace();
        for (const CaptureOutputDevice& device : sorted)
            shownDevices_->push_back({device.uid, device.name});
    }
    return *shownDevices_;
}

void DeviceRole::refresh() {
    std::optional<CaptureOutputDevice> defaultDevice;
    // Only a failure to read has nothing to retry, and it is over once a read succeeds.
    if (state_.switchFailure && !state_.switchFailure->retryUID)
        state_.switchFailure.reset();
    try {
        devices_ = SystemDevices::devicesInSystemOrder(audio_, role_);
        defaultDevice = SystemDevices::defaultDevice(audio_, role_);
    } catch (const CapturePipelineError& error) {
        // A service that went away is no failure of the devices: they are read again when it is back. One that was
        // never there is, since nothing is known to show meanwhile.
        if (!state_.switchFailure && !(hasBeenRead_ && isAudioServiceAway(audio_)))
            state_.switchFailure = DeviceSwitchFailure::unreadable(slot(), error.what());
        return;
    }
    hasBeenRead_ = true;

    shownDevices_.reset();
    state_.devices.clear();
    for (const CaptureOutputDevice& device : devices_)
        state_.devices.push_back({device.uid, device.name});
    state_.defaultUID = defaultDevice ? std::optional(defaultDevice->uid) : std::nullopt;

    // A switch that was given up on may still land.
    const auto wanted = state_.switchFailure ? state_.switchFailure->retryUID : state_.switchTargetUID;
    if (wanted && wanted == state_.defaultUID)
        endSwitch(std::nullopt);
}

void DeviceRole::switchDefault(std::string uid) {
    state_.switchFailure.reset();
    // Choosing the default again calls off a switch that is under way, so then it is still a request.
    if (uid == state_.defaultUID && !state_.switchTargetUID)
        return;

    const std::string name = nameOf(uid);
    try {
        requestSwitch(uid, name);
    } catch (const SystemDevices::DefaultDeviceRefused& error) {
        endSwitch(DeviceSwitchFailure::refused(slot(), name, error.what(), uid));
    } catch (const CapturePipelineError& error) {
        endSwitch(DeviceSwitchFailure::failed(slot(), name, error.what(), uid));
    }
}

void DeviceRole::requestSwitch(const std::string& uid, const std::string& name) {
    const std::vector<CaptureOutputDevice> present = SystemDevices::devicesInSystemOrder(audio_, role_);
    const auto device = std::ranges::find(present, uid, &CaptureOutputDevice::uid);
    if (device == present.end()) {
        endSwitch(DeviceSwitchFailure::failed(slot(), name, "That device is no longer available: " + uid, uid));
        return;
    }
    if (preview_.interceptsWrite({role_, uid}))
        return;

    SystemDevices::setDefaultDevice(audio_, *device, role_);
    state_.switchTargetUID = uid;
    switchDeadline_ = scheduler_.after(switchPatience, [this, uid, name] {
        endSwitch(DeviceSwitchFailure::unfinished(slot(), name, uid));
        onChange_();
    });
    refresh();
}

void DeviceRole::endSwitch(std::optional<DeviceSwitchFailure> failure) {
    state_.switchTargetUID.reset();
    state_.switchFailure = std::move(failure);
    switchDeadline_.cancel();
}

DeviceSlot DeviceRole::slot() const {
    switch (role_) {
    case SystemDeviceRole::input: return DeviceSlot::input;
    case SystemDeviceRole::soundEffects: return DeviceSlot::soundEffects;
    case SystemDeviceRole::output: break;
    }
    return DeviceSlot::output;
}

std::string DeviceRole::nameOf(const std::string& uid) const {
    const auto device = std::ranges::find(devices_, uid, &CaptureOutputDevice::uid);
    return device == devices_.end() ? "that device" : device->name;
}

}  // namespace lq
