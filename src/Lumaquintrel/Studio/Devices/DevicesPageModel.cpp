#include "Lumaquintrel/Studio/Devices/DevicesPageModel.h"

#include "Lumaquintrel/Audio/AudioController.h"

#include <algorithm>

namespace lq {
namespace {

using State = OutputList::State;

bool isPresentAndIdle(const OutputList::Row& row) {
    return row.state == State::switching || row.state == State::connected;
}

}  // namespace

DevicesPageModel::DevicesPageModel(AudioController& audio, std::function<void()> onChange)
    : audio_(audio), onChange_(std::move(onChange)) {
    for (const Signal<>* source : {&audio.devicesChanged, &audio.curveChanged, &audio.statusChanged})
        subscriptions_.push_back(source->connect([this] { changed(); }));
    update();
}

void DevicesPageModel::appear() {
    audio_.devices().refreshOutputDevices();
    audio_.devices().refreshInputDevices();
    audio_.devices().refreshSoundEffectsDevice();
    audio_.devices().refreshAlertVolume();
    syncOutputVolumes();
    changed();
}

void DevicesPageModel::changed() {
    update();
    if (onChange_)
        onChange_();
}

void DevicesPageModel::update() {
    sections_ = audio_.devices().outputList();
    std::vector<OutputList::Row> shown = sections_.shownRows();
    const bool listChanged = shown != shown_;
    const bool devicesChanged = audio_.devices().outputDevices() != knownDevices_;
    shown_ = std::move(shown);
    knownDevices_ = audio_.devices().outputDevices();
    if (listChanged || devicesChanged)
        syncOutputVolumes();
    if (listChanged && forgetUID_) {
        const OutputList::Row* row = shownRow(*forgetUID_);
        if (!row || !row->hasOwnPreset || row->state == State::playing)
            forgetUID_.reset();
    }
}

const OutputList::Row* DevicesPageModel::shownRow(const std::string& uid) const {
    const auto found = std::ranges::find(shown_, uid, &OutputList::Row::uid);
    return found == shown_.end() ? nullptr : &*found;
}

bool DevicesPageModel::isConfirmingForget(const OutputList::Row& row) const {
    return forgetUID_ == row.uid && row.hasOwnPreset && row.state != State::playing;
}

std::optional<float> DevicesPageModel::volume(const OutputList::Row& row) const {
    if (row.state == State::playing)
        return audio_.devices().hasOutputVolumeControl() ? std::optional(audio_.devices().outputVolume())
                                                         : std::nullopt;
    const auto cached = outputVolumes_.find(row.uid);
    return cached == outputVolumes_.end() ? std::nullopt : std::optional(cached->second);
}

const DeviceSwitchFailure* DevicesPageModel::switchFailure() const {
    for (const auto* failure : {&audio_.devices().outputSwitchFailure(), &audio_.devices().inputSwitchFailure(),
                                &audio_.devices().soundEffectsSwitchFailure()}) {
        if (*failure)
            return &**failure;
    }
    return nullptr;
}

bool DevicesPageModel::offersRetry() const {
    const DeviceSwitchFailure* failure = switchFailure();
    const auto& outputFailure = audio_.devices().outputSwitchFailure();
    if (!failure || !outputFailure || *outputFailure != *failure || !failure->retryUID)
        return false;
    const auto& devices = audio_.devices().outputDevices();
    return std::ranges::find(devices, *failure->retryUID, &OutputDevicePicker::Device::uid) != devices.end();
}

std::vector<OutputDevicePicker::Device> DevicesPageModel::soundEffectsDevices() const {
    const auto& current = audio_.devices().systemDefaultSoundEffectsUID();
    std::vector<OutputDevicePicker::Device> devices;
    std::ranges::copy_if(audio_.devices().outputDevices(), std::back_inserter(devices), [&](const auto& device) {
        return device.uid == current || !audio_.devices().hiddenOutputs().contains(device.uid);
    });
    return devices;
}

void DevicesPageModel::select(std::optional<std::string> uid) {
    if (forgetUID_ && forgetUID_ != uid)
        forgetUID_.reset();
    selectedUID_ = std::move(uid);
}

void DevicesPageModel::syncOutputVolumes() {
    std::map<std::string, float> volumes;
    for (const OutputList::Row& row : sections_.connected) {
        if (!isPresentAndIdle(row))
            continue;
        // For the default output this is the level that the controller follows, and nothing without a control.
        if (const std::optional<float> volume = audio_.devices().outputVolumeForDevice(row.uid))
            volumes[row.uid] = *volume;
    }
    outputVolumes_ = std::move(volumes);
}

void DevicesPageModel::refreshRowVolume(const std::string& uid) {
    const OutputList::Row* row = shownRow(uid);
    if (!row || !isPresentAndIdle(*row))
        return;
    if (const std::optional<float> volume = audio_.devices().outputVolumeForDevice(uid))
        outputVolumes_[uid] = *volume;
}

void DevicesPageModel::selectRow(const std::string& uid) {
    select(uid);
    returnSwitches_ = true;
    changed();
}

void DevicesPageModel::activateRow(const std::string& uid) {
    returnSwitches_ = false;
    const OutputList::Row* row = shownRow(uid);
    if (row && row->state == State::connected)
        audio_.devices().switchDefaultDevice(SystemDeviceRole::output, uid);
    changed();
}

void DevicesPageModel::moveSelection(int step) {
    if (shown_.empty())
        return;
    returnSwitches_ = true;
    const auto found = selectedUID_ ? std::ranges::find(shown_, *selectedUID_, &OutputList::Row::uid) : shown_.end();
    if (found == shown_.end()) {
        select(step < 1 ? shown_.back().uid : shown_.front().uid);
    } else {
        const auto index = std::clamp<std::ptrdiff_t>(found - shown_.begin() + step, 0, std::ssize(shown_) - 1);
        select(shown_[static_cast<std::size_t>(index)].uid);
    }
    changed();
}

bool DevicesPageModel::pressReturn() {
    if (!returnSwitches_)
        return false;
    if (selectedUID_ && shownRow(*selectedUID_))
        activateRow(std::string(*selectedUID_));
    return true;
}

void DevicesPageModel::retry() {
    if (offersRetry())
        audio_.devices().switchDefaultDevice(SystemDeviceRole::output,
                                             *audio_.devices().outputSwitchFailure()->retryUID);
}

void DevicesPageModel::hover(const std::string& uid, bool isInside) {
    if (isInside) {
        hoveredUID_ = uid;
        const OutputList::Row* row = shownRow(uid);
        if (row && row->state != State::playing)
            refreshRowVolume(uid);
    } else if (hoveredUID_ == uid) {
        hoveredUID_.reset();
    }
    changed();
}

void DevicesPageModel::volumeFocused(const std::string& uid) {
    returnSwitches_ = false;
    const OutputList::Row* row = shownRow(uid);
    if (row && row->state != State::playing)
        refreshRowVolume(uid);
    changed();
}

void DevicesPageModel::levelTouched() {
    returnSwitches_ = false;
}

void DevicesPageModel::setRowVolume(const std::string& uid, float volume) {
    returnSwitches_ = false;
    const OutputList::Row* row = shownRow(uid);
    if (!row)
        return;
    if (row->state == State::playing) {
        audio_.devices().setOutputVolume(volume);
        return;
    }
    outputVolumes_[uid] = volume;
    changed();
    // A refused write shows the level that the device really has.
    if (!audio_.devices().setOutputVolumeForDevice(uid, volume)) {
        syncOutputVolumes();
        changed();
    }
}

void DevicesPageModel::choosePreset(const std::string& uid, const std::string& presetID) {
    audio_.curve().setPresetForOutput(presetID, uid);
}

void DevicesPageModel::setHidden(const std::string& uid, bool isHidden) {
    HiddenOutputs hidden = audio_.devices().hiddenOutputs();
    if (isHidden)
        hidden.hide(uid);
    else
        hidden.unhide(uid);
    audio_.devices().setHiddenOutputs(hidden);
}

void DevicesPageModel::askToForget(const std::string& uid) {
    returnSwitches_ = false;
    select(uid);
    forgetUID_ = uid;
    changed();
}

void DevicesPageModel::cancelForget() {
    forgetUID_.reset();
    changed();
}

void DevicesPageModel::forgetRow(const std::string& uid) {
    const OutputList::Row* row = shownRow(uid);
    // A remembered output leaves the list with its profile.
    if (row && row->state == State::away)
        selectedUID_.reset();
    forgetUID_.reset();
    audio_.curve().forgetOutput(uid);
    changed();
}

void DevicesPageModel::toggleFold() {
    isFoldOpen_ = !isFoldOpen_;
    changed();
}

void DevicesPageModel::chooseInput(const std::string& uid) {
    audio_.devices().switchDefaultDevice(SystemDeviceRole::input, uid);
}

void DevicesPageModel::chooseSoundEffects(const std::string& uid) {
    audio_.devices().switchDefaultDevice(SystemDeviceRole::soundEffects, uid);
}

void DevicesPageModel::setInputLevel(float level) {
    returnSwitches_ = false;
    audio_.devices().setInputVolume(level);
}

void DevicesPageModel::setAlertLevel(float level) {
    returnSwitches_ = false;
    audio_.devices().setAlertVolume(level);
}

}  // namespace lq
