/*
 * Stands between the faders and the sound curve. Gains, bypass and selection are read afresh from
 * the curve, the status and the navigation on each call, so there is no copy to keep in step.
 * Edits go the other way: setGain passes on each request of a drag and selects the band, and
 * endGesture closes the undo group once the drag is over.
 */
#include "Lumaquintrel/Studio/Equalizer/Bands/FaderBankPresenter.h"

#include "EQCore/Curve/GraphicEQConfiguration.h"
#include "Lumaquintrel/Audio/AudioController.h"
#include "Lumaquintrel/Studio/Equalizer/Bands/BandColors.h"
#include "Lumaquintrel/Studio/Equalizer/Graph/StudioEQGraph.h"
#include "Lumaquintrel/Studio/Shell/Navigation/StudioNavigationModel.h"
#include "Lumaquintrel/Studio/Shell/Shared/StudioWords.h"

namespace lq {
void FaderBankPresenter::appear() {
    // All three are needed: gains come from the curve, the bypass from both curve and status, and
    // the selected band from the navigation.
    follow(audio().curveChanged, audio().statusChanged, navigation().changed);
}

QList<double> FaderBankPresenter::gains() const {
    QList<double> gains;
    for (const float gain : soundCurve().bandGains())
        gains.append(gain);
    return gains;
}

QList<double> FaderBankPresenter::frequencies() const {
    const auto& all = GraphicEQConfiguration::bandFrequencies;
    return {all.begin(), all.end()};
}

int FaderBankPresenter::selectedBand() const {
    // No selection becomes −1, which is no index into gains.
    return navigation().selectedBand().value_or(-1);
}

bool FaderBankPresenter::isBypassed() const {
    return soundStatus().isEqualizerInactive() || soundCurve().isAuditioningBypass();
}

void FaderBankPresenter::setGain(int band, double gainDB) {
    soundCurve().setBandGain(band, static_cast<float>(gainDB));
    navigation().setSelectedBand(band);
}

void FaderBankPresenter::reset(int band) {
    // Parts the reset from an edit just before it, and the second close parts it from the next
    // one. Without either, undoing could take back a neighbouring drag together with the reset.
    soundCurve().curveUndo().closeGroup();
    soundCurve().setBandGain(band, 0);
    soundCurve().curveUndo().closeGroup();
    navigation().setSelectedBand(band);
}

void FaderBankPresenter::endGesture() {
    soundCurve().curveUndo().closeGroup();
}

QColor FaderBankPresenter::bandColor(double gainDB, bool isSelected, bool isBypassed) const {
    return BandColors::text(gainDB, isSelected, isBypassed);
}

QColor FaderBankPresenter::pillFill(double gainDB, bool isSelected, bool isBypassed) const {
    return BandColors::fill(gainDB, isSelected, isBypassed);
}

QColor FaderBankPresenter::barColor(double gainDB, bool isBypassed) const {
    return BandColors::bar(gainDB, isBypassed);
}

QString FaderBankPresenter::decibelText(double gainDB) const {
    return toQt(signedDecibelText(static_cast<float>(gainDB)));
}

QString FaderBankPresenter::spokenFrequency(double hertz) const {
    // The lq:: is needed: the bare name would find this member function before the free one.
    return toQt(lq::spokenFrequency(hertz));
}

QString FaderBankPresenter::gainFieldName(double hertz) const {
    return toQt(bandGainFieldName(hertz));
}

QString FaderBankPresenter::frequencyLabel(double hertz) const {
    return toQt(StudioEQGraph::frequencyLabel(hertz));
}

}  // namespace lq
