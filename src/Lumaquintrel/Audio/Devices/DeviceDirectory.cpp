/*
 * Ties the state of the device roles to the volumes of their default devices and to what is stored
 * about outputs. A refresh or a switch goes to the DeviceRole first, then followRole() points the
 * matching volume control at the device that is now the default. Volume writes pass the preview
 * first, which may keep them from the system. Listeners of changed_ hear of the outcome, partly
 * from here and partly from the roles and controls that share the signal.
 */
#include "Lumaquintrel/Audio/Devices/DeviceDirectory.h"

#include <algorithm>
#include <cmath>

namespace lq {

namespace {

using enum SystemDeviceRole;

constexpr Property<float> outputVolumeScalar = property::volumeScalar(PropertyScope::output);
constexpr Property<float> inputVolumeScalar = property::volumeScalar(PropertyScope::input);

}  // namespace

// roleOf() uses the enum's value as the index into roles_, so the roles must be listed here in the
// enum's order.
DeviceDirectory::DeviceDirectory(Scheduler& scheduler, AudioSystem& audio, Preferences& preferences,
                                 PreviewRun& preview, Signal<>& changed, std::function<void()> onSystemChange)
    : audio_(audio), preview_(preview), changed_(changed), onSystemChange_(std::move(onSystemChange)),
      roles_{DeviceRole(scheduler, audio, preview, output, std::ref(changed)),
             DeviceRole(scheduler, audio, preview, input, std::ref(changed)),
             DeviceRole(scheduler, audio, preview, soundEffects, std::ref(changed))},
      outputVolume_(audio, outputVolumeScalar, std::ref(changed)),
      inputVolume_(audio, inputVolumeScalar, std::ref(changed)),
      alertVolume_(scheduler, audio, std::ref(changed)), kindStore_{preferences},
      kinds_(kindStore_.load()), hiddenOutputsStore_{preferences}, hiddenOutputs_(hiddenOutputsStore_.load()),
      observer_(audio, {output, input, soundEffects}) {}

void DeviceDirectory::observe() {
    observer_.stop();
    observer_.start([this] {
        refreshAll();
        onSystemChange_();
    });
    // Read only once the observer runs, so that a change in between is not missed.
    refreshAll();
}

void DeviceDirectory::refreshAll() {
    for (const SystemDeviceRole role : allSystemDeviceRoles)
        refresh(role);
}

void DeviceDirectory::refresh(SystemDeviceRole role) {
    // A copy, since state() gives a reference into the role: compared with itself after the
    // refresh, it would never differ.
    const DeviceRoleState before = state(role);
    roleOf(role).refresh();
    followRole(role);
    if (state(role) != before)
        changed_();
}

void DeviceDirectory::switchDefault(SystemDeviceRole role, const std::string& uid) {
    roleOf(role).switchDefault(uid);
    followRole(role);
    changed_();
}

void DeviceDirectory::followRole(SystemDeviceRole role) {
    const AudioObjectID device = roleOf(role).deviceID(state(role).defaultUID);
    switch (role) {
    case output:
        rememberOutputKinds();
        outputVolume_.follow(device);
        break;
    case input: inputVolume_.follow(device); break;
    case soundEffects: alertVolume_.refresh(); break;
    }
}

void DeviceDirectory::rememberOutputKinds() {
    OutputKindMemory::Kinds live;
    for (const CaptureOutputDevice& device : roleOf(output).devices())
        live[device.uid] = classify(device.transportType, device.dataSource, device.name);
    if (kinds_.remember(live)) {
        kindStore_.save(kinds_);
        changed_();
    }
}

OutputKind DeviceDirectory::outputKind(const std::string& uid, std::string_view name) const {
    // What was remembered for the uid wins over a guess from the name.
    return kinds_.kind(uid).value_or(airPodsKind(name).value_or(OutputKind::other));
}

void DeviceDirectory::setHiddenOutputs(const HiddenOutputs& hidden) {
    if (hidden == hiddenOutputs_)
        return;
    hiddenOutputs_ = hidden;
    hiddenOutputsStore_.save(hiddenOutputs_);
    changed_();
}

std::optional<float> DeviceDirectory::volume(SystemDeviceRole role) const {
    if (role == soundEffects)
        return alertVolume_.level();
    return role == output ? outputVolume_.level() : inputVolume_.level();
}

std::optional<float> DeviceDirectory::outputVolume(const std::string& uid) const {
    // The default's level comes from its control, so it includes one that is only previewed; any
    // other device is read from the system on each call.
    if (uid == state(output).defaultUID)
        return volume(output);
    return readVolumeScalar(audio_, roleOf(output).deviceID(uid), outputVolumeScalar);
}

bool DeviceDirectory::setVolume(SystemDeviceRole role, float level) {
    // Tested before the clamp, which would let NaN through. A finite 1.3 becomes 1.
    if (!std::isfinite(level))
        return false;
    level = std::clamp(level, 0.0F, 1.0F);
    const bool isPreview = preview_.interceptsWrite({role, state(role).defaultUID.value_or(""), level});

    if (role == soundEffects) {
        if (isPreview)
            alertVolume_.show(level);
        else
            alertVolume_.set(level);
        // The write may still be waiting for its turn, so this says that the level was accepted,
        // not that the system took it.
        return true;
    }
    VolumeControl& control = role == output ? outputVolume_ : inputVolume_;
    if (isPreview)
        control.show(level);
    return isPreview || control.write(level);
}

bool DeviceDirectory::setOutputVolume(const std::string& uid, float level) {
    // Through the control, so that the level it shows changes with the system's.
    if (uid == state(output).defaultUID)
        return setVolume(output, level);
    if (!std::isfinite(level))
        return false;
    level = std::clamp(level, 0.0F, 1.0F);
    if (preview_.interceptsWrite({output, uid, level}))
        return true;

    if (audio_.set(roleOf(output).deviceID(uid), outputVolumeScalar, level) != AudioStatus::ok)
        return false;
    // No control of this directory is written here, so nothing else would announce the change.
    changed_();
    return true;
}

}  // namespace lq
