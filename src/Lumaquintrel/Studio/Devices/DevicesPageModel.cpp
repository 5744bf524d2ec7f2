/*
 * Keeps what a list of outputs shows and turns clicks, keys and hovering into calls on devices_
 * and curve_. Signals lead to changed(), which rebuilds the rows through update() and then calls
 * onChange_. update() also refreshes cached volumes when the rows or devices differ, and withdraws
 * a forget question whose row no longer allows it. returnSwitches_ records whether Return belongs
 * to the list: choosing a row turns it on, touching a level or activating a row turns it off.
 */
#include "Lumaquintrel/Studio/Devices/DevicesPageModel.h"

#include "Lumaquintrel/Audio/AudioControllerSignals.h"
#include "Lumaquintrel/Audio/Curve/SoundCurve.h"
#include "Lumaquintrel/Audio/Devices/SoundDevices.h"

#include <algorithm>

namespace lq {
namespace {

using State = OutputList::State;

// Neither playing nor away. The volume cache is filled by reading these rows, while the playing
// one is asked live.
bool isPresentAndIdle(const OutputList::Row& row) {
    return row.state == State::switching || row.state == State::connected;
}

}  // namespace

DevicesPageModel::DevicesPageModel(SoundDevices& devices, SoundCurve& curve, const AudioControllerSignals& signals,
                                   std::function<void()> onChange)
    : devices_(devices), curve_(curve), onChange_(std::move(onChange)) {
    for (const Signal<>* source : {&signals.devicesChanged, &signals.curveChanged, &signals.statusChanged})
        subscriptions_.push_back(source->connect([this] { changed(); }));
    // Not changed(), so onChange_ is not called from within the constructor.
    update();
}

void DevicesPageModel::appear() {
    devices_.refreshOutputDevices();
    devices_.refreshInputDevices();
    devices_.refreshSoundEffectsDevice();
    devices_.refreshAlertVolume();
    // update() reads volumes again only when rows or devices differ, and a level can move without
    // either.
    syncOutputVolumes();
    changed();
}

void DevicesPageModel::changed() {
    update();
    if (onChange_)
        onChange_();
}

void DevicesPageModel::update() {
    sections_ = devices_.outputList();
    std::vector<OutputList::Row> shown = sections_.shownRows();
    // Both comparisons must be made before the new values are stored, or the change would go
    // unseen.
    const bool listChanged = shown != shown_;
    const bool devicesChanged = devices_.outputDevices() != knownDevices_;
    shown_ = std::move(shown);
    knownDevices_ = devices_.outputDevices();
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
    // Asked again here, because askToForget accepts any row and update() withdraws the question
    // only when the list has changed.
    return forgetUID_ == row.uid && row.hasOwnPreset && row.state != State::playing;
}

std::optional<float> DevicesPageModel::volume(const OutputList::Row& row) const {
    if (row.state == State::playing)
        return devices_.hasOutputVolumeControl() ? std::optional(devices_.outputVolume()) : std::nullopt;
    const auto cached = outputVolumes_.find(row.uid);
    return cached == outputVolumes_.end() ? std::nullopt : std::optional(cached->second);
}

const DeviceSwitchFailure* DevicesPageModel::switchFailure() const {
    // Output comes before input, and input before sound effects. The pointer leads into what
    // devices_ holds, so it is for use at once, not for keeping.
    for (const auto* failure :
         {&devices_.outputSwitchFailure(), &devices_.inputSwitchFailure(), &devices_.soundEffectsSwitchFailure()}) {
        if (*failure)
            return &**failure;
    }
    return nullptr;
}

bool DevicesPageModel::offersRetry() const {
    const DeviceSwitchFailure* failure = switchFailure();
    const auto& outputFailure = devices_.outputSwitchFailure();
    // Only an output switch can be retried, so a shown input or sound effects failure ends here.
    // The device must also still be present.
    if (!failure || !outputFailure || *outputFailure != *failure || !failure->retryUID)
        return false;
    const auto& devices = devices_.outputDevices();
    return std::ranges::find(devices, *failure->retryUID, &OutputDevicePicker::Device::uid) != devices.end();
}

std::vector<OutputDevicePicker::Device> DevicesPageModel::soundEffectsDevices() const {
    const auto& current = devices_.systemDefaultSoundEffectsUID();
    std::vector<OutputDevicePicker::Device> devices;
    std::ranges::copy_if(devices_.outputDevices(), std::back_inserter(devices), [&](const auto& device) {
        // The device in use stays in the choice even when hidden, or the current setting would
        // have no entry.
        return device.uid == current || !devices_.hiddenOutputs().contains(device.uid);
    });
    return devices;
}

void DevicesPageModel::select(std::optional<std::string> uid) {
    // Must compare before uid is moved from. Choosing another row withdraws the question; choosing
    // the same one keeps it.
    if (forgetUID_ && forgetUID_ != uid)
        forgetUID_.reset();
    selectedUID_ = std::move(uid);
}

void DevicesPageModel::syncOutputVolumes() {
    // A fresh map, so outputs that have gone or lost their level do not linger.
    std::map<std::string, float> volumes;
    for (const OutputList::Row& row : sections_.connected) {
        if (!isPresentAndIdle(row))
            continue;
        // For the default output this is the level that the controller follows, and nothing without a control.
        if (const std::optional<float> volume = devices_.outputVolumeForDevice(row.uid))
            volumes[row.uid] = *volume;
    }
    outputVolumes_ = std::move(volumes);
}

void DevicesPageModel::refreshRowVolume(const std::string& uid) {
    const OutputList::Row* row = shownRow(uid);
    if (!row || !isPresentAndIdle(*row))
        return;
    // If no level can be read, the cached one stays.
    if (const std::optional<float> volume = devices_.outputVolumeForDevice(uid))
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
    // A row that is playing, away or already switching is left as it is, but Return is given up
    // all the same.
    if (row && row->state == State::connected)
        devices_.switchDefaultDevice(SystemDeviceRole::output, uid);
    changed();
}

void DevicesPageModel::moveSelection(int step) {
    if (shown_.empty())
        return;
    returnSwitches_ = true;
    const auto found = selectedUID_ ? std::ranges::find(shown_, *selectedUID_, &OutputList::Row::uid) : shown_.end();
    if (found == shown_.end()) {
        // With no selection in the list, a step down enters at the first row and a step up at the
        // last.
        select(step < 1 ? shown_.back().uid : shown_.front().uid);
    } else {
        // Stops at the ends without wrapping: among 5 rows, index 3 with step 3 gives 6, held to
        // 4.
        const auto index = std::clamp<std::ptrdiff_t>(found - shown_.begin() + step, 0, std::ssize(shown_) - 1);
        select(shown_[static_cast<std::size_t>(index)].uid);
    }
    changed();
}

bool DevicesPageModel::pressReturn() {
    if (!returnSwitches_)
        return false;
    // The key counts as taken even if the selected row has gone. The uid is copied, since
    // activateRow takes a reference and its callbacks may replace selectedUID_.
    if (selectedUID_ && shownRow(*selectedUID_))
        activateRow(std::string(*selectedUID_));
    return true;
}

void DevicesPageModel::retry() {
    if (offersRetry())
        devices_.switchDefaultDevice(SystemDeviceRole::output, *devices_.outputSwitchFailure()->retryUID);
}

void DevicesPageModel::hover(const std::string& uid, bool isInside) {
    if (isInside) {
        hoveredUID_ = uid;
        const OutputList::Row* row = shownRow(uid);
        if (row && row->state != State::playing)
            refreshRowVolume(uid);
    } else if (hoveredUID_ == uid) {
        // Entering B may be told before leaving A; the late word about A must not clear B.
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
        devices_.setOutputVolume(volume);
        return;
    }
    // Shown before the write, so the control follows the hand without waiting for the device.
    outputVolumes_[uid] = volume;
    changed();
    // A refused write shows the level that the device really has.
    if (!devices_.setOutputVolumeForDevice(uid, volume)) {
        syncOutputVolumes();
        changed();
    }
}

void DevicesPageModel::choosePreset(const std::string& uid, const std::string& presetID) {
    curve_.setPresetForOutput(presetID, uid);
}

void DevicesPageModel::setHidden(const std::string& uid, bool isHidden) {
    HiddenOutputs hidden = devices_.hiddenOutputs();
    if (isHidden)
        hidden.hide(uid);
    else
        hidden.unhide(uid);
    devices_.setHiddenOutputs(hidden);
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
    // Looked up and read before forgetOutput, whose signals may rebuild shown_ and leave this
    // pointer dangling.
    const OutputList::Row* row = shownRow(uid);
    // A remembered output leaves the list with its profile.
    if (row && row->state == State::away)
        selectedUID_.reset();
    forgetUID_.reset();
    curve_.forgetOutput(uid);
    changed();
}

void DevicesPageModel::toggleFold() {
    isFoldOpen_ = !isFoldOpen_;
    changed();
}

void DevicesPageModel::chooseInput(const std::string& uid) {
    devices_.switchDefaultDevice(SystemDeviceRole::input, uid);
}

void DevicesPageModel::chooseSoundEffects(const std::string& uid) {
    devices_.switchDefaultDevice(SystemDeviceRole::soundEffects, uid);
}

void DevicesPageModel::setInputLevel(float level) {
    returnSwitches_ = false;
    devices_.setInputVolume(level);
}

// Takes Return from the list, and asks for no redraw itself.
void DevicesPageModel::setAlertLevel(float level) {
    returnSwitches_ = false;
    devices_.setAlertVolume(level);
}

}  // namespace lq
