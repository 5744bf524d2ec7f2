/*
 * Builds the controller lazily over the simulated system, and moves virtual time past any glide
 * before a level is measured.
 */
#include "support/Controller/ControllerRig.h"

#include "AppState/Equalizer/Files/EqualizerStateCodec.h"

namespace lq {

namespace {

constexpr Duration longerThanAGlide = 100ms;

}  // namespace

ControllerRig::ControllerRig() {
    options.stateStore.emplace(stateFile());
}

AudioController& ControllerRig::controller() {
    // After `quit` this is empty again, so the next call builds a new controller from the same
    // options and files.
    if (!controller_) {
        controller_.emplace(scheduler, system, preferences, options, desktop);
    }
    return *controller_;
}

AudioController& ControllerRig::start() {
    controller().status().start();
    scheduler.advance(longerThanAGlide);
    return controller();
}

double ControllerRig::heardDB(SimulatedDevice& device, Tone played) {
    // Listening sooner would measure a gain still on its way.
    scheduler.advance(longerThanAGlide);
    return device.listen().decibelsAt(played.frequency, played.amplitude);
}

void ControllerRig::storeState(const EqualizerState& state) const {
    EqualizerStateStore(stateFile()).save(state);
}

EqualizerState ControllerRig::storedState() const {
    return EqualizerStateCodec::decode(contentsOf(stateFile()));
}

}  // namespace lq
