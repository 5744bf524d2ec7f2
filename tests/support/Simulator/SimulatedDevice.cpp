/*
 * Lets a test plug, assign, edit and record one device. State is changed first and
 * `world_.update()` follows, which passes the change on to the rest of the simulation. A recording
 * exists only between `startRecording` and `stopRecording`, and `listen` wraps the two around an
 * advance of the scheduler.
 */
#include "support/Simulator/SimulatedDevice.h"

#include "support/Simulator/SimulatedWorld.h"

namespace lq {

std::uint32_t SimulatedDevice::channelCount(PropertyScope scope) const {
    return scope == PropertyScope::input ? description_.inputChannels : description_.outputChannels;
}

void SimulatedDevice::unplug() {
    isPluggedIn_ = false;
    world_.update();
}

void SimulatedDevice::plugIn() {
    isPluggedIn_ = true;
    world_.update();
}

void SimulatedDevice::makeDefaultOutput() {
    world_.defaultOutput = this;
    world_.update();
}

void SimulatedDevice::makeDefaultInput() {
    world_.defaultInput = this;
    world_.update();
}

void SimulatedDevice::change(const std::function<void(DeviceDescription&)>& edit) {
    edit(description_);
    // A recording has one rate and one channel count, so it can't span a change of either. An edit
    // that leaves both as they were, such as a new volume, keeps what was recorded so far.
    if (recording_ &&
        (recording_->sampleRate != description_.sampleRate || recording_->channelCount != description_.outputChannels))
        recording_ = emptyRecording();
    world_.update();
}

// Takes any rate. `prepareRate` is what holds property writes to `availableRates`.
void SimulatedDevice::setSampleRate(double rate) {
    change([rate](DeviceDescription& device) { device.sampleRate = rate; });
}

void SimulatedDevice::setOutputChannels(std::uint32_t count) {
    change([count](DeviceDescription& device) { device.outputChannels = count; });
}

Recording SimulatedDevice::listen(Duration duration) {
    startRecording();
    world_.scheduler.advance(duration);
    return stopRecording();
}

void SimulatedDevice::startRecording() {
    recording_ = emptyRecording();
    world_.update();
}

Recording SimulatedDevice::stopRecording() {
    // Throws `std::bad_optional_access` unless a recording was started; taking it also ends it.
    return std::exchange(recording_, std::nullopt).value();
}

Recording SimulatedDevice::emptyRecording() const {
    return {.sampleRate = description_.sampleRate, .channelCount = description_.outputChannels};
}

}  // namespace lq
