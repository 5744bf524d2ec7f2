/*
 * Reads and changes the equalizer's curve and applies the result. A change goes to the editor
 * first, then any preset hold ends, so that the user hears the edit and not the held preset, and
 * then the curve is applied. An edit that is refused throws EqualizerStateError; the simple
 * controls turn it into the settings' error message, while convertToParametric and editCurve let
 * it reach their caller. Undo and redo swap whole snapshots of the curve instead of replaying
 * edits.
 */
#include "AppState/Equalizer/Display/ResponseMemo.h"
#include "AppState/Equalizer/EqualizerStateError.h"
#include "Lumaquintrel/Audio/AudioController.h"
#include "Lumaquintrel/Audio/ControllerDuties.h"

namespace lq {

namespace {

void editAndApply(ControllerDuties& duties, CurveEditKind kind, const CurveEditor::Edit& edit) {
    // If the edit throws, the two steps below are skipped, so the hold and the sound stay as they
    // were.
    duties.editor.editAsStep(kind, edit);
    duties.auditions.endHold();
    duties.applyCurve();
}

/// For the controls that have nowhere to show a refusal but the notice.
void editOrReport(ControllerDuties& duties, CurveEditKind kind, const CurveEditor::Edit& edit) {
    try {
        editAndApply(duties, kind, edit);
    } catch (const EqualizerStateError& error) {
        duties.settings.setErrorMessage(error.what());
    }
}

}  // namespace

const EqualizerState& AudioController::state() const {
    return duties_->settings.state();
}

const EqualizerPreset& AudioController::selectedPreset() const {
    return duties_->selection.selected();
}

float AudioController::effectivePreampDB() const {
    return duties_->selection.effectivePreampDB();
}

PresetCurve AudioController::currentCurve() const {
    // A graphic preset is described by its band gains alone. For a parametric one the response
    // also depends on the sample rate of the current device.
    if (presetMode() == EqualizerPresetMode::graphic)
        return PresetCurve::fromBandGains(bandGains());
    return ResponseMemo::response(bands(), sampleRate());
}

const std::optional<EqualizerPreset>& AudioController::savedPresetSnapshot() const {
    return duties_->selection.savedPresetSnapshot();
}

std::optional<std::string> AudioController::draftEditedFromName() const {
    const EqualizerPreset* source = state().draftSourcePreset();
    return source ? std::optional(source->name) : std::nullopt;
}

std::optional<DraftReplacedNotice> AudioController::draftReplacedNotice() const {
    return duties_->editor.draftReplacedNotice();
}

void AudioController::setBandGain(int index, float gainDB) {
    // With 10 bands, 0 to 9 pass, while -1 and 10 are ignored without a message. ssize is signed,
    // so the comparison with an int is sound for negative values too.
    if (index < 0 || index >= std::ssize(bands()))
        return;
    editOrReport(*duties_, CurveEditKind::band(index),
                 [&](EqualizerState& next) { next.setActiveBandGain(index, gainDB); });
}

void AudioController::setPreamp(float gainDB) {
    editOrReport(*duties_, CurveEditKind::preamp(), [&](EqualizerState& next) { next.setActivePreamp(gainDB); });
}

void AudioController::setAutoGain(bool isOn) {
    editOrReport(*duties_, CurveEditKind::discrete(), [&](EqualizerState& next) { next.setActiveAutoGain(isOn); });
}

void AudioController::convertToParametric() {
    if (presetMode() != EqualizerPresetMode::parametric)
        editAndApply(*duties_, CurveEditKind::discrete(), &EqualizerState::convertActivePresetToParametric);
}

void AudioController::selectPreset(const std::string& id) {
    try {
        duties_->editor.selectPreset(id);
    } catch (const EqualizerStateError& error) {
        duties_->settings.setErrorMessage(error.what());
        // After a refusal the hold goes on and the curve is not applied again.
        return;
    }
    duties_->auditions.endHold();
    applyCurve();
}

void AudioController::returnToGraphic() {
    // Going through selectPreset means that a failure here ends up in the notice as well.
    if (presetMode() == EqualizerPresetMode::parametric)
        selectPreset(duties_->editor.graphicPresetToReturnTo());
}

void AudioController::revertSelectedPreset() {
    duties_->editor.revertSelectedPreset();
    applyCurve();
}

void AudioController::setEnabled(bool isOn) {
    // This clears the hold without applying the curve, as endPresetHold would do. The call at the
    // end then applies both changes at once.
    if (!isOn)
        duties_->auditions.endHold();
    duties_->settings.installEnabled(isOn);
    scheduleStateSave();
    applyCurve();
}

std::optional<DraftReplacement> AudioController::editCurve(const std::function<void(EqualizerState&)>& edit) {
    std::optional<DraftReplacement> replacement = duties_->editor.edit(edit);
    // This applies the curve only if a hold was under way. publishCurve follows in either case, so
    // a plain edit is made known without a call to applyCurve here.
    endPresetHold();
    duties_->publishCurve();
    return replacement;
}

void AudioController::scheduleStateSave() {
    duties_->settings.scheduleSave();
}

void AudioController::applyCurve() {
    duties_->applyCurve();
}

CurveUndoStack& AudioController::curveUndo() {
    return duties_->editor.undoStack();
}

CurveSnapshot AudioController::curveSnapshot() const {
    return duties_->editor.snapshot();
}

void AudioController::restoreCurveSnapshot(const CurveSnapshot& snapshot) {
    duties_->editor.restore(snapshot);
    applyCurve();
}

void AudioController::undoCurveEdit() {
    // The stack is handed the present curve along with the request. When it has nothing earlier to
    // give, the curve is left alone and not applied again.
    if (const auto earlier = curveUndo().undo(curveSnapshot()))
        restoreCurveSnapshot(*earlier);
}

void AudioController::redoCurveEdit() {
    if (const auto later = curveUndo().redo(curveSnapshot()))
        restoreCurveSnapshot(*later);
}

}  // namespace lq
