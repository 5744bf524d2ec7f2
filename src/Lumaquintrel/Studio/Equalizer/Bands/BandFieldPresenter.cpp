/*
 * Runs the typing session of a gain pill. beginEditing fills edit_, and commit, cancel or a change
 * of preset noticed by followSelection empties it again, with changed emitted each time. A typed
 * gain leaves only through edited; value_ is not touched here, so the pill shows a new gain once
 * its owner sets the property.
 */
#include "Lumaquintrel/Studio/Equalizer/Bands/BandFieldPresenter.h"

#include "Lumaquintrel/Audio/AudioController.h"
#include "Lumaquintrel/DivuduvoControls/Look/StudioMetrics.h"
#include "Lumaquintrel/Studio/Shell/Shared/StudioWords.h"

#include <cmath>

namespace lq {
namespace {

/// The controller keeps 32-bit gains, which the field is to show as they are.
double narrowed(double gainDB) {
    const auto gain = static_cast<float>(gainDB);
    // Infinity and NaN become 0, not an end of the range; finite gains are clamped.
    return std::isfinite(gain) ? StudioMetrics::gainRange.clamp(gain) : 0;
}

}  // namespace

std::string bandEditText(double gainDB) {
    return GainFieldEdit::editText(narrowed(gainDB), StudioMetrics::gainStep);
}

void BandFieldPresenter::appear() {
    observe(audio().curveChanged, [this] { followSelection(); });
}

QString BandFieldPresenter::displayText() const {
    return toQt(signedDecibelText(static_cast<float>(value_)));
}

QString BandFieldPresenter::widestText() {
    const QString widest = toQt(signedDecibelText(static_cast<float>(StudioMetrics::minimumGain())));
    // The replacement works on a copy, because replace changes its string in place and the first
    // line must keep its point.
    return widest + '\n' + QString{widest}.replace('.', ',');
}

QString BandFieldPresenter::spokenDescription() const {
    return toQt(bandGainFieldDescription(value_));
}

std::optional<std::string> BandFieldPresenter::draftSourceID() const {
    const EqualizerPreset* source = soundCurve().state().draftSourcePreset();
    return source ? std::optional{source->id} : std::nullopt;
}

void BandFieldPresenter::beginEditing() {
    edit_ = GainFieldEdit::begin(narrowed(value_), StudioMetrics::gainRange, StudioMetrics::gainStep,
                                 soundCurve().selectedPresetID());
    Q_EMIT changed();
}

void BandFieldPresenter::commit(const QString& text) {
    if (!edit_)
        return;
    edit_->text = text.toStdString();
    const auto typed = edit_->committed(soundCurve().selectedPresetID(), draftSourceID());
    // Closed before edited goes out, so that a curve change set off by the request finds no open
    // edit to end a second time. The typed gain is already held apart from edit_.
    endEditing();
    if (typed)
        Q_EMIT edited(*typed);
}

void BandFieldPresenter::cancel() {
    endEditing();
}

void BandFieldPresenter::followSelection() {
    // When follow returns false, the edit closes and its text is dropped without a request.
    if (edit_ && !edit_->follow(soundCurve().selectedPresetID(), draftSourceID()))
        endEditing();
}

void BandFieldPresenter::endEditing() {
    edit_.reset();
    Q_EMIT changed();
}

}  // namespace lq
