#include "Lumaquintrel/Studio/Shell/Chassis/PreampPresenter.h"

#include "Lumaquintrel/Audio/AudioController.h"
#include "Lumaquintrel/DivuduvoControls/Look/StudioPalette.h"
#include "Lumaquintrel/Studio/Shell/Chassis/ChassisLabelWidth.h"
#include "Lumaquintrel/Studio/Shell/Chassis/ChassisPresenter.h"
#include "Lumaquintrel/Studio/Shell/Shared/StudioWords.h"

namespace lq {

void PreampPresenter::appear() {
    follow(audio().curveChanged, audio().statusChanged);
    observe(audio().curveChanged, [this] { followSelection(); });
}

double PreampPresenter::value() const {
    return audio().preampDB();
}

double PreampPresenter::from() const {
    return preampTravel(audio().presetMode()).from;
}

double PreampPresenter::to() const {
    return preampTravel(audio().presetMode()).to;
}

double PreampPresenter::step() const {
    return preampTravel(audio().presetMode()).step;
}

QString PreampPresenter::valueText() const {
    return toQt(signedDecibelText(audio().preampDB()));
}

QString PreampPresenter::fieldDescription() const {
    return toQt(preampFieldDescription(audio().preampDB()));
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
    return audio().isAutoGainEnabled();
}

bool PreampPresenter::canAutoGain() const {
    return audio().presetMode() == EqualizerPresetMode::graphic;
}

QString PreampPresenter::offsetText() const {
    return toQt(autoGainOffsetText(audio().presetMode(), audio().effectivePreampDB()));
}

QColor PreampPresenter::checkColor() const {
    return isBypassed() ? StudioPalette::inactive : StudioPalette::accent;
}

double PreampPresenter::labelWidth() {
    static const double width = chassisLabelWidth(label());
    return width;
}

void PreampPresenter::setPreamp(double gainDB) {
    audio().setPreamp(static_cast<float>(gainDB));
}

void PreampPresenter::reset() {
    audio().curveUndo().closeGroup();
    audio().setPreamp(0);
    audio().curveUndo().closeGroup();
}

void PreampPresenter::toggleAutoGain() {
    if (!canAutoGain())
        return;
    commitThenAct([this] { audio().setAutoGain(!audio().isAutoGainEnabled()); });
}

}  // namespace lq

namespace lq {

QColor PreampPresenter::fieldColor() const {
    constexpr double shownAsZero = 0.05;
    if (isLimiting())
        return StudioPalette::caution;
    if (value() <= -shownAsZero)
        return cut();
    return value() >= shownAsZero ? accent() : StudioPalette::textTertiary;
}

std::optional<std::string> PreampPresenter::draftSourceID() const {
    const EqualizerPreset* source = audio().state().draftSourcePreset();
    return source ? std::optional{source->id} : std::nullopt;
}

void PreampPresenter::beginEditing() {
    edit_ = GainFieldEdit::begin(value(), {from(), to()}, step(), audio().selectedPresetID());
    Q_EMIT editingChanged();
}

void PreampPresenter::commit(const QString& text) {
    if (!edit_)
        return;
    edit_->text = text.toStdString();
    const auto typed = edit_->committed(audio().selectedPresetID(), draftSourceID());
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
    edit_->text = text.toStdString();
    setPreamp(edit_->stepBy(direction * step(), value()));
    Q_EMIT editingChanged();
    return editText();
}

void PreampPresenter::followSelection() {
    if (edit_ && !edit_->follow(audio().selectedPresetID(), draftSourceID()))
        endEditing();
}

void PreampPresenter::endEditing() {
    edit_.reset();
    Q_EMIT editingChanged();
}

}  // namespace lq
