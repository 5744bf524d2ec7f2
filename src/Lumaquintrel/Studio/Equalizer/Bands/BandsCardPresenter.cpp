/*
 * Tells the card which equalizer mode is active, following curveChanged, and hands the request for
 * graphic mode to the sound curve.
 */
#include "Lumaquintrel/Studio/Equalizer/Bands/BandsCardPresenter.h"

#include "Lumaquintrel/Audio/AudioController.h"

namespace lq {

void BandsCardPresenter::appear() {
    follow(audio().curveChanged);
}

bool BandsCardPresenter::isParametric() const {
    return soundCurve().presetMode() == EqualizerPresetMode::parametric;
}

void BandsCardPresenter::returnToGraphic() {
    soundCurve().returnToGraphic();
}

}  // namespace lq
