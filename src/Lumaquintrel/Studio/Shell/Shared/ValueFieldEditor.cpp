/*
 * Runs one editing session of a gain field, from the text it opens with to the value it asks for.
 * `beginEditing` records the opening text and the selected preset; `commit` compares against both
 * before it emits `edited`, while `stepBy` emits at once. Neither writes `value_`, which changes
 * through `setValue`. A change of preset or a press outside the field can also end the session.
 */
#include "Lumaquintrel/Studio/Shell/Shared/ValueFieldEditor.h"

#include "AppState/Equalizer/BuiltInPresets.h"
#include "EQCore/Curve/GainInput.h"
#include "Lumaquintrel/Audio/AudioController.h"
#include "Lumaquintrel/DivuduvoControls/Look/StudioMetrics.h"
#include "Lumaquintrel/Studio/Shell/Shared/StudioWords.h"

#include <QMouseEvent>
#include <QQuickWindow>
#include <fmt/format.h>

#include <cmath>

namespace lq {
namespace {

std::string gridText(double onGrid) {
    // Negative zero equals 0 too, so -0.2 on a grid of 0.5 reads "0" and not "-0".
    if (onGrid == 0)
        return "0";
    return onGrid == std::trunc(onGrid) ? fmt::format("{:.0f}", onGrid) : fmt::format("{:.1f}", onGrid);
}

}  // namespace

std::string decibelText(double gainDB) {
    return signedDecibelText(static_cast<float>(gainDB));
}

std::string preampEditText(double gainDB, double step) {
    // -1.3 with a step of 0.5 is -2.6 steps, rounds to -3 and gives "-1.5". The step must not be
    // zero.
    return gridText(std::round(gainDB / step) * step);
}

std::string bandEditText(double gainDB) {
    const auto narrow = static_cast<float>(gainDB);
    // Clamping would let NaN through, so it is caught before the arithmetic.
    if (!std::isfinite(narrow))
        return "0";
    constexpr auto range = StudioMetrics::gainRange;
    const double step = StudioMetrics::gainStep;
    return gridText(std::clamp(std::round(narrow / step) * step, range.lowerBound, range.upperBound));
}

ValueFieldEditor::~ValueFieldEditor() {
    if (watchedWindow_)
        watchedWindow_->removeEventFilter(this);
}

void ValueFieldEditor::appear() {
    // Recorded before observing, so that the first `curveChanged` has an identifier to compare
    // with.
    shownPresetID_ = audio().selectedPresetID();
    observe(audio().curveChanged, [this] { followShownPreset(); });
}

void ValueFieldEditor::followShownPreset() {
    const std::string& shown = audio().selectedPresetID();
    const std::string previous = std::exchange(shownPresetID_, shown);
    if (!isEditing_ || shown == previous)
        return;
    // The edit moves along to the draft copy; a switch to any other preset ends it without
    // applying the text.
    if (BuiltInPresets::isDraftCopy(previous, shown, audio().state().draftSourcePresetId))
        editingPresetID_ = shown;
    else
        endEditing();
}

void ValueFieldEditor::setValue(double value) {
    // An unchanged value emits nothing. A new one leaves `text_` alone, so it does not overwrite
    // what is being typed.
    if (value == value_)
        return;
    value_ = value;
    Q_EMIT changed();
}

QString ValueFieldEditor::displayText() const {
    return toQt(decibelText(value_));
}

void ValueFieldEditor::setText(const QString& text) {
    if (text == text_)
        return;
    text_ = text;
    Q_EMIT changed();
}

ClosedRange<double> ValueFieldEditor::range() const {
    return isPreamp_ ? ClosedRange<double>{minimum_, maximum_} : StudioMetrics::gainRange;
}

double ValueFieldEditor::gridStep() const {
    return isPreamp_ ? step_ : StudioMetrics::gainStep;
}

std::optional<double> ValueFieldEditor::parse(const QString& text) const {
    return GainInput::parse(text.toStdString(), range(), gridStep());
}

QString ValueFieldEditor::editText(double gainDB) const {
    return toQt(isPreamp_ ? preampEditText(gainDB, step_) : bandEditText(gainDB));
}

void ValueFieldEditor::beginEditing() {
    text_ = editText(value_);
    initialText_ = text_;
    editingPresetID_ = audio().selectedPresetID();
    isEditing_ = true;
    Q_EMIT changed();
}

void ValueFieldEditor::commit() {
    if (!isEditing_)
        return;
    const std::string& shown = audio().selectedPresetID();
    // The preset is compared here as well, so a typed value is not requested for a preset other
    // than the one it was meant for.
    const bool isStillShown = editingPresetID_ == shown ||
                              BuiltInPresets::isDraftCopy(editingPresetID_, shown, audio().state().draftSourcePresetId);
    // Opening the field may already have rounded the value. Leaving it untouched must not request
    // that rounded number.
    if (isStillShown && text_ != initialText_) {
        const std::optional<double> typed = parse(text_);
        // Text that does not parse is dropped, and so is another spelling of the number the field
        // opened with.
        if (typed && parse(initialText_) != typed)
            Q_EMIT edited(*typed);
    }
    endEditing();
}

void ValueFieldEditor::cancel() {
    endEditing();
}

void ValueFieldEditor::endEditing() {
    if (!isEditing_)
        return;
    isEditing_ = false;
    Q_EMIT changed();
}

void ValueFieldEditor::stepBy(int direction) {
    if (!isEditing_ || !isPreamp_)
        return;
    // Untyped text steps from the exact value, not its rounded text: 1.3 plus a step of 0.5 is
    // 1.8, which lands on 2.0. Typed text that does not parse falls back to the value.
    const double base = text_ == initialText_ ? value_ : parse(text_).value_or(value_);
    const ClosedRange<double> bounds = range();
    const double stepped =
        std::round(std::clamp(base + direction * step_, bounds.lowerBound, bounds.upperBound) / step_) * step_;
    Q_EMIT edited(stepped);
    text_ = editText(stepped);
    // With both texts equal again, a later `commit` does not request the same value twice.
    initialText_ = text_;
    Q_EMIT changed();
}

void ValueFieldEditor::watchPressesOutside(QQuickItem* field) {
    field_ = field;
    QQuickWindow* window = field ? field->window() : nullptr;
    // `field_` is already updated, so a new field in the same window needs no second filter.
    if (window == watchedWindow_)
        return;
    if (watchedWindow_)
        watchedWindow_->removeEventFilter(this);
    watchedWindow_ = window;
    if (window)
        window->installEventFilter(this);
}

bool ValueFieldEditor::eventFilter(QObject* watched, QEvent* event) {
    if (isEditing_ && field_ && event->type() == QEvent::MouseButtonPress) {
        const QPointF point = field_->mapFromScene(static_cast<QMouseEvent*>(event)->scenePosition());
        if (!field_->contains(point))
            commit();
    }
    // The press is observed, not consumed here, so what was clicked can still receive it.
    return QObject::eventFilter(watched, event);
}

}  // namespace lq
