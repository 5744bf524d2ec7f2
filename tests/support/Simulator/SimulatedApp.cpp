/*
 * Turns what a test asks of an app into a stream state, a sound and a target device. A change is
 * stored before `world_.update()` runs, so that the world works from the new state.
 */
#include "support/Simulator/SimulatedApp.h"

#include "support/Simulator/SimulatedWorld.h"

namespace lq {

SimulatedApp& SimulatedApp::play(Sound sound) {
    return setStream(Stream::playing, std::move(sound));
}

SimulatedApp& SimulatedApp::holdStreamOpen() {
    return setStream(Stream::heldOpen, {});
}

SimulatedApp& SimulatedApp::pause() {
    return setStream(Stream::paused, {});
}

void SimulatedApp::quit() {
    // Set before `setStream`, whose update must already find the app gone.
    hasQuit_ = true;
    setStream(Stream::none, {});
}

SimulatedApp& SimulatedApp::sendTo(SimulatedDevice& device) {
    target_ = &device;
    world_.update();
    return *this;
}

SimulatedApp& SimulatedApp::followDefaultOutput() {
    target_ = nullptr;
    world_.update();
    return *this;
}

const SimulatedDevice* SimulatedApp::outputDevice() const {
    if (stream_ == Stream::none || id_ == noAudioObject)
        return nullptr;
    // An unplugged target has no ID, so the sound falls back to the default output. `target_` is
    // kept, and takes over again once the device is back.
    return target_ && target_->id() != noAudioObject ? target_ : world_.defaultOutput;
}

SimulatedApp& SimulatedApp::setStream(Stream stream, Sound sound) {
    stream_ = stream;
    sound_ = std::move(sound);
    world_.update();
    return *this;
}

}  // namespace lq
