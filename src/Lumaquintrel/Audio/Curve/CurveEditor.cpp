/*
 * Edits the equalizer's state for the output in use and keeps the undo history. A change is made
 * on a copy of the state, which is then installed whole, and the selection is made again from the
 * new state. Steps that can be undone take a snapshot first and hand it to `recordStep`
 * afterwards. Another output, a commit or a change of profiles clears the history, as older
 * snapshots no longer fit.
 */
#include "Lumaquintrel/Audio/Curve/CurveEditor.h"

#include "AppState/Equalizer/BuiltInPresets.h"

namespace lq {

// Empty when the output has no profile, in which case an edit is applied without a binding to any
// output.
std::optional<OutputBinding> CurveEditor::boundOutput() const {
    const DeviceProfile* profile = state().deviceProfile(outputUID_);
    if (!profile)
        return std::nullopt;
    return OutputBinding{outputUID_, profile->deviceName, scheduler_.wallTime()};
}

// Answers true only when the UID differs from the last one, and the caller then has to apply the
// curve. The name is taken over even for the same UID, so a renamed device is kept up to date.
bool CurveEditor::followOutput(const std::string& uid, const std::string& name) {
    if (uid.empty())
        return false;
    outputName_ = name;
    if (std::exchange(outputUID_, uid) == uid)
        return false;

    // The steps so far would bring back a selection that was another output's.
    undoStack_.clear();
    select(state().presetIDForDevice(uid));
    return true;
}

// Not a step for Undo. When the profile was already seen, the copy is dropped and nothing is
// saved.
bool CurveEditor::markProfileSeen() {
    EqualizerState next = state();
    if (!next.markDeviceSeen(output()))
        return false;
    settings_.install(std::move(next));
    settings_.scheduleSave();
    return true;
}

// Neither saves nor records a step; `editAsStep` adds both.
std::optional<DraftReplacement> CurveEditor::edit(const Edit& edit) {
    EqualizerState next = state();
    const AppliedEdit applied = next.applyEdit(selectedID(), boundOutput(), edit);
    settings_.install(std::move(next));
    // The edit may have landed in a preset other than the selected one, so the selection follows
    // it.
    select(applied.editedPresetID);
    return applied.replacement;
}

void CurveEditor::editAsStep(CurveEditKind kind, const Edit& change) {
    CurveSnapshot before = snapshot();
    const std::optional<DraftReplacement> replacement = edit(change);
    recordStep(std::move(before), kind);
    // Stamped after the step is recorded, so that the notice belongs to the history as this step
    // leaves it.
    if (replacement)
        draftReplacedNotice_ = DraftReplacedNotice{replacement->oldSourceName, undoStack_.generation()};
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): a copy, as the state it may come from is replaced
void CurveEditor::selectPreset(std::string id) {
    CurveSnapshot before = snapshot();
    EqualizerState next = state();
    next.selectPreset(id, output());
    settings_.install(std::move(next));
    select(id);
    recordStep(std::move(before), CurveEditKind::discrete());
}

// A draft is discarded, and the selection goes to the preset that `discardDraft` names. Another
// preset is overwritten with its saved snapshot; without one nothing changes, and the method
// returns before saving or recording.
void CurveEditor::revertSelectedPreset() {
    CurveSnapshot before = snapshot();
    EqualizerState next = state();
    std::string nextID = selectedID();
    if (selection_.selected().isDraft())
        nextID = next.discardDraft();
    else if (before.savedPresetSnapshot)
        *findPreset(next.presets, nextID) = *before.savedPresetSnapshot;

    if (next == state())
        return;
    settings_.commit(next);
    select(nextID);
    recordStep(std::move(before), CurveEditKind::discrete());
}

// Tries the last graphic preset, then the draft's source, then the flat preset. Either of the
// first two may be missing or have changed its mode, so both are checked: if the last one is no
// longer graphic but the source is, the source's ID is returned.
std::string CurveEditor::graphicPresetToReturnTo() const {
    // A conversion takes over the draft, so the draft's source is what remains of a graphic draft.
    const EqualizerPreset* draftSource = selection_.selected().isDraft() ? state().draftSourcePreset() : nullptr;
    for (const EqualizerPreset* preset : {findPreset(state().presets, lastGraphicPresetID_), draftSource}) {
        if (preset && preset->mode == EqualizerPresetMode::graphic)
            return preset->id;
    }
    return BuiltInPresets::flatPresetID;
}

CurveSnapshot CurveEditor::snapshot() const {
    return {.presets = state().presets,
            .deviceProfiles = state().deviceProfiles,
            .activePresetId = state().activePresetId,
            .selectedPresetId = selectedID(),
            .draftSourcePresetId = state().draftSourcePresetId,
            .savedPresetSnapshot = selection_.savedPresetSnapshot()};
}

// Starts from the present state, so what a snapshot does not hold, such as the power switch, is
// left as it is.
void CurveEditor::restore(const CurveSnapshot& snapshot) {
    EqualizerState next = state();
    next.presets = snapshot.presets;
    next.deviceProfiles = snapshot.deviceProfiles;
    next.activePresetId = snapshot.activePresetId;
    next.draftSourcePresetId = snapshot.draftSourcePresetId;
    settings_.install(std::move(next));
    // Selecting looks the ID up in `state()`, so the restored presets have to be installed first.
    select(snapshot.selectedPresetId);
    // Put back after the selection, so that the recorded snapshot is the one that stays.
    selection_.setSavedPresetSnapshot(snapshot.savedPresetSnapshot);
    settings_.scheduleSave();
}

std::optional<DraftReplacedNotice> CurveEditor::draftReplacedNotice() const {
    // A notice raised at generation 5 is hidden as soon as the history is at 6, with no need to
    // clear it.
    const bool isCurrent = draftReplacedNotice_ && draftReplacedNotice_->raisedAtGeneration == undoStack_.generation();
    return isCurrent && state().draftPreset() ? draftReplacedNotice_ : std::nullopt;
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): a copy, as the state it may come from is replaced
void CurveEditor::commit(const EqualizerState& state, std::string selectedID) {
    settings_.commit(state);
    undoStack_.clear();
    select(selectedID);
}

// A change without effect returns early and so keeps the undo history.
void CurveEditor::changeProfiles(const Edit& change) {
    EqualizerState next = state();
    change(next);
    if (next == state())
        return;
    settings_.install(std::move(next));
    settings_.scheduleSave();
    undoStack_.clear();
    // The profiles decide which preset the output gets, so it is looked up again.
    select(state().presetIDForDevice(outputUID_));
}

void CurveEditor::select(std::string_view id) {
    // Noted before the selection moves on, for `graphicPresetToReturnTo`.
    if (selection_.selected().mode == EqualizerPresetMode::graphic)
        lastGraphicPresetID_ = selectedID();
    selection_.select(state(), id);
}

// Call it after the change, with the snapshot from before it. The save is scheduled even when no
// step is recorded, since a change in the device profiles alone is not a step but still has to be
// kept.
void CurveEditor::recordStep(CurveSnapshot before, CurveEditKind kind) {
    settings_.scheduleSave();
    // A step that changed nothing would make one press of Undo seem dead.
    if (before.presets != state().presets || before.selectedPresetId != selectedID())
        undoStack_.record(std::move(before), kind, scheduler_.now());
}

}  // namespace lq
