/*
 * Keeps no state of its own about the spectrum: each getter asks the sound meters again, so the
 * card follows them.
 */
#include "Lumaquintrel/Studio/Equalizer/Panel/DisplaySettingsPresenter.h"

#include "Lumaquintrel/Audio/AudioController.h"

namespace lq {

void DisplaySettingsPresenter::appear() {
    follow(audio().displayChanged);
}

bool DisplaySettingsPresenter::isSpectrumAvailable() const {
    return soundMeters().isSpectrumAvailable();
}

bool DisplaySettingsPresenter::isSpectrumOn() const {
    return isSpectrumAvailable() && soundMeters().isSpectrumEnabled();
}

QString DisplaySettingsPresenter::spectrumSubtitle() const {
    return isSpectrumAvailable() ? "Input and output, drawn behind the curve" : "Not available on this Mac";
}

void DisplaySettingsPresenter::toggleSpectrum() {
    soundMeters().setSpectrumEnabled(!isSpectrumOn());
    // Visibility follows what the meters report after the write, not the value that was asked for.
    soundMeters().setSpectrumVisible(soundMeters().isSpectrumEnabled());
}

}  // namespace lq
