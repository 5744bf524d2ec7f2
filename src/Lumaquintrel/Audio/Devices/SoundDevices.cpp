/*
 * Gives the window and the status item one face for the devices, and keeps no state of its own.
 * Calls go on to the DeviceDirectory with the role filled in, and outputList() joins its answers
 * with the equalizer's presets. Setters report back through the directory's state and signal, and
 * some also by their result.
 */
#include "Lumaquintrel/Audio/Devices/SoundDevices.h"

#include "AppState/Equalizer/EqualizerState.h"
#include "Lumaquintrel/Audio/Devices/DeviceDirectory.h"

namespace lq {

const DeviceRoleState& SoundDevices::deviceRole(SystemDeviceRole role) const {
    return directory_.state(role);
}

const std::vector<OutputDevicePicker::Device>& SoundDevices::outputDevices() const {
    return directory_.shownDevices(SystemDeviceRole::output);
}

const std::vector<OutputDevicePicker::Device>& SoundDevices::inputDevices() const {
    return directory_.shownDevices(SystemDeviceRole::input);
}

OutputList::Sections SoundDevices::outputList() const {
    // Takes the outputs already sorted by name, together with the default and the target of a
    // switch under way.
    return OutputList::sections(outputDevices(), systemDefaultOutputUID(), outputSwitchTargetUID(),
                                equalizer_.deviceProfiles, equalizer_.activePresetId, hiddenOutputs());
}

OutputKind SoundDevices::outputKind(const std::string& uid, std::string_view name) const {
    return directory_.outputKind(uid, name);
}

const HiddenOutputs& SoundDevices::hiddenOutputs() const {
    return directory_.hiddenOutputs();
}

void SoundDevices::setHiddenOutputs(const HiddenOutputs& hidden) {
    directory_.setHiddenOutputs(hidden);
}

// Gives no result: a switch that fails is found in the role's switchFailure.
void SoundDevices::switchDefaultDevice(SystemDeviceRole role, const std::string& uid) {
    directory_.switchDefault(role, uid);
}

void SoundDevices::refreshOutputDevices() {
    directory_.refresh(SystemDeviceRole::output);
}

void SoundDevices::refreshInputDevices() {
    directory_.refresh(SystemDeviceRole::input);
}

void SoundDevices::refreshSoundEffectsDevice() {
    directory_.refresh(SystemDeviceRole::soundEffects);
}

// 0 stands both for silence and for no known level; hasOutputVolumeControl() tells them apart.
float SoundDevices::outputVolume() const {
    return directory_.volume(SystemDeviceRole::output).value_or(0);
}

float SoundDevices::inputVolume() const {
    return directory_.volume(SystemDeviceRole::input).value_or(0);
}

float SoundDevices::alertVolume() const {
    return directory_.volume(SystemDeviceRole::soundEffects).value_or(0);
}

// Judged by whether a level is known, so an output turned down to 0 still has a control, while one
// whose volume cannot be read has none.
bool SoundDevices::hasOutputVolumeControl() const {
    return directory_.volume(SystemDeviceRole::output).has_value();
}

bool SoundDevices::hasInputVolumeControl() const {
    return directory_.volume(SystemDeviceRole::input).has_value();
}

bool SoundDevices::hasAlertVolumeControl() const {
    return directory_.volume(SystemDeviceRole::soundEffects).has_value();
}

std::optional<float> SoundDevices::outputVolumeForDevice(const std::string& uid) const {
    return directory_.outputVolume(uid);
}

bool SoundDevices::setOutputVolume(float level) {
    return directory_.setVolume(SystemDeviceRole::output, level);
}

bool SoundDevices::setOutputVolumeForDevice(const std::string& uid, float level) {
    return directory_.setOutputVolume(uid, level);
}

// Drops the answer, so a caller sees a refused level only in that inputVolume() stays as it was.
void SoundDevices::setInputVolume(float level) {
    directory_.setVolume(SystemDeviceRole::input, level);
}

void SoundDevices::setAlertVolume(float level) {
    directory_.setVolume(SystemDeviceRole::soundEffects, level);
}

// Reads the level alone; refreshSoundEffectsDevice() reads the role's devices and default as well.
void SoundDevices::refreshAlertVolume() {
    directory_.refreshAlertVolume();
}

}  // namespace lq
