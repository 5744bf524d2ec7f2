/*
 * Answers questions about sound devices and passes on changes to them. Name, UID, sample rate and
 * channel count come from duties_->path, which describes the path that the sound takes now; lists,
 * default devices, volumes and hidden outputs come from duties_->devices. Most device calls differ
 * only in the role they name: output, input or sound effects.
 */
#include "Lumaquintrel/Audio/AudioController.h"
#include "Lumaquintrel/Audio/ControllerDuties.h"

namespace lq {

const std::string& AudioController::deviceName() const {
    return duties_->path.deviceName;
}

const std::string& AudioController::deviceUID() const {
    return duties_->path.deviceUID;
}

double AudioController::sampleRate() const {
    return duties_->path.sampleRate;
}

int AudioController::channelCount() const {
    return duties_->path.channelCount;
}

const DeviceRoleState& AudioController::deviceRole(SystemDeviceRole role) const {
    return duties_->devices.state(role);
}

const std::vector<OutputDevicePicker::Device>& AudioController::outputDevices() const {
    return duties_->devices.shownDevices(SystemDeviceRole::output);
}

const std::vector<OutputDevicePicker::Device>& AudioController::inputDevices() const {
    return duties_->devices.shownDevices(SystemDeviceRole::input);
}

OutputList::Sections AudioController::outputList() const {
    // The sections are worked out anew on each call from the present devices, profiles, active
    // preset and hidden outputs, so the result is a copy that does not follow later changes.
    return OutputList::sections(outputDevices(), systemDefaultOutputUID(), outputSwitchTargetUID(), deviceProfiles(),
                                state().activePresetId, hiddenOutputs());
}

OutputKind AudioController::outputKind(const std::string& uid, std::string_view name) const {
    return duties_->devices.outputKind(uid, name);
}

const HiddenOutputs& AudioController::hiddenOutputs() const {
    return duties_->devices.hiddenOutputs();
}

void AudioController::setHiddenOutputs(const HiddenOutputs& hidden) {
    duties_->devices.setHiddenOutputs(hidden);
}

void AudioController::switchDefaultDevice(SystemDeviceRole role, const std::string& uid) {
    duties_->devices.switchDefault(role, uid);
}

void AudioController::refreshOutputDevices() {
    duties_->devices.refresh(SystemDeviceRole::output);
}

void AudioController::refreshInputDevices() {
    duties_->devices.refresh(SystemDeviceRole::input);
}

void AudioController::refreshSoundEffectsDevice() {
    duties_->devices.refresh(SystemDeviceRole::soundEffects);
}

float AudioController::outputVolume() const {
    // A device without a volume reads 0, just like one that is turned all the way down. Ask
    // hasOutputVolumeControl to tell them apart: it is false for the first and true for the
    // second. The input and alert volumes work the same way.
    return duties_->devices.volume(SystemDeviceRole::output).value_or(0);
}

float AudioController::inputVolume() const {
    return duties_->devices.volume(SystemDeviceRole::input).value_or(0);
}

float AudioController::alertVolume() const {
    // The alert volume is that of the sound effects role, not of the output role.
    return duties_->devices.volume(SystemDeviceRole::soundEffects).value_or(0);
}

bool AudioController::hasOutputVolumeControl() const {
    return duties_->devices.volume(SystemDeviceRole::output).has_value();
}

bool AudioController::hasInputVolumeControl() const {
    return duties_->devices.volume(SystemDeviceRole::input).has_value();
}

bool AudioController::hasAlertVolumeControl() const {
    return duties_->devices.volume(SystemDeviceRole::soundEffects).has_value();
}

std::optional<float> AudioController::outputVolumeForDevice(const std::string& uid) const {
    // Here the missing volume is passed on as an empty optional, so the caller needs no second
    // question.
    return duties_->devices.outputVolume(uid);
}

bool AudioController::setOutputVolume(float level) {
    // The result of setVolume reaches the caller for the output only; the input and alert setters
    // drop it.
    return duties_->devices.setVolume(SystemDeviceRole::output, level);
}

bool AudioController::setOutputVolumeForDevice(const std::string& uid, float level) {
    return duties_->devices.setOutputVolume(uid, level);
}

void AudioController::setInputVolume(float level) {
    duties_->devices.setVolume(SystemDeviceRole::input, level);
}

void AudioController::setAlertVolume(float level) {
    duties_->devices.setVolume(SystemDeviceRole::soundEffects, level);
}

void AudioController::refreshAlertVolume() {
    duties_->devices.refreshAlertVolume();
}

}  // namespace lq
