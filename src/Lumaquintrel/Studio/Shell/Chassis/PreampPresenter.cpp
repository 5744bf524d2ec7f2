/*
 * Presents the preamp as numbers, texts and colours read afresh from the curve and the audio
 * status, and sends changes back to the curve. The one state kept here is the open text edit.
 * `beginEditing` creates it, `stepField` works on it, and `commit`, `cancel` or a change of
 * selection ends it. Colours rank limiting first, then bypass, then the normal look.
 */
#include "Lumaquintrel/Studio/Shell/Chassis/PreampPresenter.h"

#include "Lumaquintrel/Audio/AudioController.h"
#include "Lumaquintrel/DivuduvoControls/Look/StudioPalette.h"
#include "Lumaquintrel/Studio/Shell/Chassis/ChassisLabelWidth.h"
#include "Lumaquintrel/Studio/Shell/Chassis/ChassisPresenter.h"
#include "Lumaquintrel/Studio/Shell/Shared/StudioWords.h"

namespace lq {

void PreampPresenter::appear() {
    follow(audio().curveChanged, audio().statusChanged);
    // The curve can change under an open edit, for instance when another preset is selected, so
    // the edit is checked against the selection each time.
    observe(audio().curveChanged, [this] { followSelection(); });
}

double PreampPresenter::value() const {
    return soundCurve().preampDB();
}

double PreampPresenter::from() const {
    return preampTravel(soundCurve().presetMode()).from;
}

double PreampPresenter::to() const {
    return preampTravel(soundCurve().presetMode()).to;
}

double PreampPresenter::step() const {
    return preampTravel(soundCurve().presetMode()).step;
}

QString PreampPresenter::valueText() const {
    return toQt(signedDecibelText(soundCurve().preampDB()));
}

QString PreampPresenter::fieldDescription() const {
    return toQt(preampFieldDescription(soundCurve().preampDB()));
}

bool PreampPresenter::isLimiting() const {
    return showsLimiting(safetyFactsOf(audio()));
}

bool PreampPresenter::isBypassed() const {
    return safetyState(safetyFactsOf(audio())) == StudioSafetyState::bypassed;
}

QColor PreampPresenter::accent() const {
    if (isLimiting())
        return StudioPalette::caution;
    return isBypassed() ? StudioPalette::inactive : StudioPalette::accent;
}

QColor PreampPresenter::cut() const {
    if (isLimiting())
        return StudioPalette::caution;
    return isBypassed() ? StudioPalette::inactive : StudioPalette::cut;
}

QColor PreampPresenter::knobTint() const {
    return isLimiting() ? StudioPalette::caution : QColor{Qt::white};
}

bool PreampPresenter::isAutoGainOn() const {
    return soundCurve().isAutoGainEnabled();
}

bool PreampPresenter::canAutoGain() const {
    return soundCurve().presetMode() == EqualizerPresetMode::graphic;
}

QString PreampPresenter::offsetText() const {
    return toQt(autoGainOffsetText(soundCurve().presetMode(), soundCurve().effectivePreampDB()));
}

QColor PreampPresenter::checkColor() const {
    // Unlike the ruler's colours, this one does not turn to caution while limiting.
    return isBypassed() ? StudioPalette::inactive : StudioPalette::accent;
}

double PreampPresenter::labelWidth() {
    // Measured on the first call and then shared by all instances.
    static const double width = chassisLabelWidth(label());
    return width;
}

void PreampPresenter::setPreamp(double gainDB) {
    soundCurve().setPreamp(static_cast<float>(gainDB));
}

void PreampPresenter::reset() {
    // Closing the undo group on both sides keeps the reset from merging with a drag before it or a
    // change after it.
    soundCurve().curveUndo().closeGroup();
    soundCurve().setPreamp(0);
    soundCurve().curveUndo().closeGroup();
}

void PreampPresenter::toggleAutoGain() {
    // Outside graphic curves a toggle is ignored, whatever the caller's controls allow.
    if (!canAutoGain())
        return;
    commitThenAct([this] { soundCurve().setAutoGain(!soundCurve().isAutoGainEnabled()); });
}

}  // namespace lq

namespace lq {

QColor PreampPresenter::fieldColor() const {
    // Half of the last decimal shown: −0.04 dB reads as zero and gets the neutral colour, while
    // −0.06 counts as a cut and 0.06 as a boost.
    constexpr double shownAsZero = 0.05;
    if (isLimiting())
        return StudioPalette::caution;
    if (value() <= -shownAsZero)
        return cut();
    return value() >= shownAsZero ? accent() : StudioPalette::textTertiary;
}

std::optional<std::string> PreampPresenter::draftSourceID() const {
    const EqualizerPreset* source = soundCurve().state().draftSourcePreset();
    return source ? std::optional{source->id} : std::nullopt;
}

void PreampPresenter::beginEditing() {
    // The range, the step and the selected preset are captured here, so the edit works with the
    // limits of the mode in which it was opened.
    edit_ = GainFieldEdit::begin(value(), {from(), to()}, step(), soundCurve().selectedPresetID());
    Q_EMIT editingChanged();
}

void PreampPresenter::commit(const QString& text) {
    // A commit that arrives after the edit has ended, such as when the field loses the keyboard
    // after Escape, changes nothing.
    if (!edit_)
        return;
    edit_->text = text.toStdString();
    const auto typed = edit_->committed(soundCurve().selectedPresetID(), draftSourceID());
    // The result is taken first because this destroys the edit. Closing before the value is set
    // also means that a curve change caused by `setPreamp` meets no open edit.
    endEditing();
    if (typed)
        setPreamp(*typed);
}

void PreampPresenter::cancel() {
    endEditing();
}

QString PreampPresenter::stepField(int direction, const QString& text) {
    if (!edit_)
        return text;
    // The field's text is handed over first, so the step starts from what has been typed and not
    // from what the edit last held. With a direction of −1, a graphic curve steps by −0.5 dB and a
    // parametric one by −0.1.
    edit_->text = text.toStdString();
    setPreamp(edit_->stepBy(direction * step(), value()));
    Q_EMIT editingChanged();
    return editText();
}

void PreampPresenter::followSelection() {
    if (edit_ && !edit_->follow(soundCurve().selectedPresetID(), draftSourceID()))
        endEditing();
}

void PreampPresenter::endEditing() {
    edit_.reset();
    Q_EMIT editingChanged();
}

}  // namespace lq
