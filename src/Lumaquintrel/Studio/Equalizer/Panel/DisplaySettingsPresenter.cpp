#include "Lumaquintrel/Studio/Equalizer/Panel/DisplaySettingsPresenter.h"

#include "Lumaquintrel/Audio/AudioController.h"

namespace lq {

void DisplaySettingsPresenter::appear() {
    follow(audio().displayChanged);
}

bool DisplaySettingsPresenter::isSpectrumAvailable() const {
    return audio().meters().isSpectrumAvailable();
}

bool DisplaySettingsPresenter::isSpectrumOn() const {
    return isSpectrumAvailable() && audio().meters().isSpectrumEnabled();
}

QString DisplaySettingsPresenter::spectrumSubtitle() const {
    return isSpectrumAvailable() ? "Input and output, drawn behind the curve" : "Not available on this Mac";
}

void DisplaySettingsPresenter::toggleSpectrum() {
    audio().meters().setSpectrumEnabled(!isSpectrumOn());
    audio().meters().setSpectrumVisible(audio().meters().isSpectrumEnabled());
}

}  // namespace lq
