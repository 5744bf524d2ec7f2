/*
 * Live matters pass to the sampler, whose demand decides what is sampled, and the choices of what
 * is shown pass to DisplayChoices. Nothing is copied here, so the getters report what those two
 * hold at that moment. Low power is a plain flag rather than a stored choice, so its setter raises
 * the display signal itself.
 */
#include "Lumaquintrel/Audio/Meters/SoundMeters.h"

#include "Lumaquintrel/Audio/Meters/DisplayChoices.h"
#include "Lumaquintrel/Audio/Meters/MeterSampler.h"
#include "Lumaquintrel/Audio/Meters/SpectrumAnalyzer.h"

namespace lq {

using Demand = MeterSampler::Demand;

const MeterFeed& SoundMeters::meterFeed() const {
    return sampler_.meterFeed();
}

const SpectrumFeed& SoundMeters::spectrumFeed() const {
    return sampler_.spectrumFeed();
}

OutputScopeModel& SoundMeters::outputScope() {
    return sampler_.scope();
}

bool SoundMeters::isSpectrumAvailable() const {
    return SpectrumAnalyzer::isAvailable();
}

bool SoundMeters::isStudioVisible() const {
    return sampler_.demand().isStudioVisible;
}

bool SoundMeters::isSpectrumVisible() const {
    return sampler_.demand().isSpectrumVisible;
}

bool SoundMeters::isMetersActive() const {
    return sampler_.demand().areMetersActive;
}

// Repeating the present value does nothing, but a change restarts the sampling, which empties the
// meter and the spectrum.
void SoundMeters::setStudioVisible(bool isVisible) {
    sampler_.setDemand(&Demand::isStudioVisible, isVisible);
}

void SoundMeters::setSpectrumVisible(bool isVisible) {
    // Where the transform can't be set up the demand stays false, and isSpectrumVisible says so
    // even after a call with true.
    sampler_.setDemand(&Demand::isSpectrumVisible, isVisible && isSpectrumAvailable());
}

void SoundMeters::setMetersActive(bool isActive) {
    sampler_.setDemand(&Demand::areMetersActive, isActive);
}

void SoundMeters::setMenuBarWaveActive(bool isActive) {
    sampler_.setDemand(&Demand::isWaveActive, isActive);
}

void SoundMeters::setSpectrumReducesMotion(bool reducesMotion) {
    // This restarts nothing: a timer that is already set keeps its time, and the next one takes
    // the new pace.
    sampler_.setReducesMotion(reducesMotion);
}

void SoundMeters::restartMeterSampling() {
    sampler_.restart();
}

bool SoundMeters::isSpectrumEnabled() const {
    return display_.isSpectrumEnabled.get();
}

OutputPanelView SoundMeters::outputPanelView() const {
    return display_.outputPanelView.get();
}

AnimationsLevel SoundMeters::animationsLevel() const {
    return display_.animationsLevel.get();
}

MenuBarWaveMode SoundMeters::menuBarWaveMode() const {
    return display_.menuBarWaveMode.get();
}

bool SoundMeters::isLowPowerActive() const {
    return display_.isLowPowerActive;
}

void SoundMeters::setSpectrumEnabled(bool isEnabled) {
    if (isEnabled == isSpectrumEnabled())
        return;
    display_.isSpectrumEnabled.set(isEnabled);
    // Turning it off also withdraws the demand. Turning it on only stores the choice; sampling for
    // it waits for setSpectrumVisible.
    if (!isEnabled)
        setSpectrumVisible(false);
}

void SoundMeters::toggleOutputPanelView() {
    const bool showsWave = outputPanelView() == OutputPanelView::wave;
    display_.outputPanelView.set(showsWave ? OutputPanelView::bars : OutputPanelView::wave);
}

void SoundMeters::setAnimationsLevel(AnimationsLevel level) {
    display_.animationsLevel.set(level);
}

void SoundMeters::setMenuBarWaveMode(MenuBarWaveMode mode) {
    display_.menuBarWaveMode.set(mode);
}

void SoundMeters::setLowPowerActive(bool isActive) {
    // The flag is stored before the signal, and setting the same value again stays silent.
    if (std::exchange(display_.isLowPowerActive, isActive) != isActive)
        displayChanged_();
}

}  // namespace lq
