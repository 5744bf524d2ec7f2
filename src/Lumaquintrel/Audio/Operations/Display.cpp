/*
 * Connects the window's meters, spectrum and menu bar wave to the sampler, and holds the choices
 * about how they look. What is on screen is told to the sampler as separate demand flags, each set
 * through a pointer to its member, so one view's flag can change without touching another's. The
 * user's choices live in duties_->display instead; they say what should be shown, not what is
 * visible now.
 */
#include "Lumaquintrel/Audio/AudioController.h"
#include "Lumaquintrel/Audio/ControllerDuties.h"

namespace lq {

using Demand = MeterSampler::Demand;

const MeterFeed& AudioController::meterFeed() const {
    return duties_->sampler.meterFeed();
}

const SpectrumFeed& AudioController::spectrumFeed() const {
    return duties_->sampler.spectrumFeed();
}

OutputScopeModel& AudioController::outputScope() {
    return duties_->sampler.scope();
}

bool AudioController::isSpectrumAvailable() const {
    return SpectrumAnalyzer::isAvailable();
}

bool AudioController::isStudioVisible() const {
    return duties_->sampler.demand().isStudioVisible;
}

bool AudioController::isSpectrumVisible() const {
    return duties_->sampler.demand().isSpectrumVisible;
}

bool AudioController::isMetersActive() const {
    return duties_->sampler.demand().areMetersActive;
}

void AudioController::setStudioVisible(bool isVisible) {
    duties_->sampler.setDemand(&Demand::isStudioVisible, isVisible);
}

void AudioController::setSpectrumVisible(bool isVisible) {
    // A spectrum that this system cannot compute is never demanded, so isSpectrumVisible may stay
    // false after a call with true.
    duties_->sampler.setDemand(&Demand::isSpectrumVisible, isVisible && isSpectrumAvailable());
}

void AudioController::setMetersActive(bool isActive) {
    duties_->sampler.setDemand(&Demand::areMetersActive, isActive);
}

void AudioController::setMenuBarWaveActive(bool isActive) {
    duties_->sampler.setDemand(&Demand::isWaveActive, isActive);
}

void AudioController::setSpectrumReducesMotion(bool reducesMotion) {
    duties_->sampler.setReducesMotion(reducesMotion);
}

void AudioController::restartMeterSampling() {
    duties_->sampler.restart();
}

bool AudioController::isSpectrumEnabled() const {
    return duties_->display.isSpectrumEnabled.get();
}

OutputPanelView AudioController::outputPanelView() const {
    return duties_->display.outputPanelView.get();
}

AnimationsLevel AudioController::animationsLevel() const {
    return duties_->display.animationsLevel.get();
}

MenuBarWaveMode AudioController::menuBarWaveMode() const {
    return duties_->display.menuBarWaveMode.get();
}

bool AudioController::isLowPowerActive() const {
    return duties_->display.isLowPowerActive;
}

void AudioController::setSpectrumEnabled(bool isEnabled) {
    // Setting the same value again must not withdraw the demand or write the choice.
    if (isEnabled == isSpectrumEnabled())
        return;
    duties_->display.isSpectrumEnabled.set(isEnabled);
    // Turning the spectrum off withdraws its demand at once. Turning it on raises none: the view
    // has to call setSpectrumVisible when it appears.
    if (!isEnabled)
        setSpectrumVisible(false);
}

void AudioController::toggleOutputPanelView() {
    // Whatever is not the wave switches to the wave, and the wave switches to the bars.
    const bool showsWave = outputPanelView() == OutputPanelView::wave;
    duties_->display.outputPanelView.set(showsWave ? OutputPanelView::bars : OutputPanelView::wave);
}

void AudioController::setAnimationsLevel(AnimationsLevel level) {
    duties_->display.animationsLevel.set(level);
}

void AudioController::setMenuBarWaveMode(MenuBarWaveMode mode) {
    duties_->display.menuBarWaveMode.set(mode);
}

void AudioController::setLowPowerActive(bool isActive) {
    // This is a plain flag without a set of its own, so displayChanged is called by hand, and only
    // when the value really changes: true after true stays quiet.
    if (std::exchange(duties_->display.isLowPowerActive, isActive) != isActive)
        displayChanged();
}

}  // namespace lq
