/*
 * Passes the curve, the selection and the equalizer's condition to the graph, and turns its
 * gestures into edits. It keeps no copy of its own: the getters read the shared models each time,
 * so a drag shows up once those models signal. A drag is a run of `setGain` calls ended by
 * `endGesture`.
 */
#include "Lumaquintrel/Studio/Equalizer/Graph/GraphPanelPresenter.h"

#include "EQCore/Curve/GraphicEQConfiguration.h"
#include "Lumaquintrel/Audio/AudioController.h"
#include "Lumaquintrel/DivuduvoControls/Look/StudioPalette.h"
#include "Lumaquintrel/Studio/Shell/Navigation/StudioNavigationModel.h"
#include "Lumaquintrel/Studio/Shell/Shared/StudioWords.h"

namespace lq {

void GraphPanelPresenter::appear() {
    // The selected band lives in the navigation model, so its signal is needed beside those of the
    // audio.
    follow(audio().curveChanged, audio().statusChanged, audio().displayChanged, navigation().changed);
}

QVariant GraphPanelPresenter::curve() const {
    return QVariant::fromValue(soundCurve().currentCurve());
}

QList<double> GraphPanelPresenter::gains() const {
    const auto gains = soundCurve().bandGains();
    return {gains.begin(), gains.end()};
}

int GraphPanelPresenter::selectedBand() const {
    return navigation().selectedBand().value_or(-1);
}

bool GraphPanelPresenter::isSpectrumOn() const {
    return soundMeters().isSpectrumVisible();
}

bool GraphPanelPresenter::isDimmed() const {
    return soundStatus().isEqualizerInactive() || soundCurve().isAuditioningBypass();
}

QColor GraphPanelPresenter::tint() const {
    return isDimmed() ? StudioPalette::inactive : StudioPalette::accent;
}

bool GraphPanelPresenter::isInteractive() const {
    return soundCurve().presetMode() == EqualizerPresetMode::graphic;
}

bool GraphPanelPresenter::isEqualizerOn() const {
    return soundCurve().isEnabled();
}

QString GraphPanelPresenter::spokenCurve() const {
    // The namespace is spelled out because this method hides the free function of the same name.
    return toQt(lq::spokenCurve(soundCurve().currentCurve(), GraphicEQConfiguration::bandFrequencies));
}

void GraphPanelPresenter::selectBand(int band) {
    navigation().setSelectedBand(band);
}

void GraphPanelPresenter::setGain(int band, float gainDB) {
    // A press that leaves the band where it is makes no edit, and so no undo step.
    const auto gains = soundCurve().bandGains();
    // The range test comes first, so a band outside the gains is not used as an index.
    if (band >= 0 && static_cast<std::size_t>(band) < gains.size() && gains[static_cast<std::size_t>(band)] == gainDB)
        return;
    soundCurve().setBandGain(band, gainDB);
}

void GraphPanelPresenter::resetBand(int band) {
    // Closing before the reset seals off an unfinished drag, and closing after it keeps the next
    // edit from joining. A drag, a reset and another drag are three undo steps.
    soundCurve().curveUndo().closeGroup();
    soundCurve().setBandGain(band, 0);
    soundCurve().curveUndo().closeGroup();
}

void GraphPanelPresenter::endGesture() {
    // Without this, the gains set by the next drag could join the undo step of this one.
    soundCurve().curveUndo().closeGroup();
}

}  // namespace lq
