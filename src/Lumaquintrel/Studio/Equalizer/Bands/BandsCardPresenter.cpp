#include "Lumaquintrel/Studio/Equalizer/Bands/BandsCardPresenter.h"

#include "Lumaquintrel/Audio/AudioController.h"

namespace lq {

void BandsCardPresenter::appear() {
    follow(audio().curveChanged);
}

bool BandsCardPresenter::isParametric() const {
    return audio().curve().presetMode() == EqualizerPresetMode::parametric;
}

void BandsCardPresenter::returnToGraphic() {
    audio().curve().returnToGraphic();
}

}  // namespace lq
