/*
 * Manages the draft, the one unsaved preset that holds edits, together with the preset it came
 * from. `applyEdit` runs an edit as if `selectedID` were active, then settles who plays the
 * result: the given output, or the state itself when there is none. Saving and discarding remove
 * the draft and pass its users on to a successor. The changes are made on a copy that is validated
 * before it is assigned.
 */
#include "AppState/Equalizer/BuiltInPresets.h"
#include "AppState/Equalizer/Operations/SharedSteps.h"

#include <utility>

namespace lq {
namespace {

using BuiltInPresets::draftPresetID;
using BuiltInPresets::flatPresetID;

/// Operations on a curve act on `activePresetId`, so the selection is put there while they run. With an output, the
/// result belongs to that output alone and the state gets its own active preset back.
void bindActivePreset(EqualizerState& state, const std::optional<OutputBinding>& output, std::string ownActiveID) {
    if (!output)
        return;
    state.saveDeviceProfile(state.activePresetId, *output);
    state.activePresetId = std::move(ownActiveID);
}

}  // namespace

const EqualizerPreset* EqualizerState::draftPreset() const {
    return findPreset(presets, draftPresetID);
}

const EqualizerPreset* EqualizerState::draftSourcePreset() const {
    return draftSourcePresetId ? findPreset(presets, *draftSourcePresetId) : nullptr;
}

std::string EqualizerState::draftSourceName() const {
    const EqualizerPreset* source = draftSourcePreset();
    return source ? source->name : BuiltInPresets::flat().name;
}

std::optional<DraftReplacement> EqualizerState::draftReplacement(const EqualizerState& before,
                                                                 const EqualizerState& after) {
    // A draft is replaced when one existed, another preset was selected, and the edit moved the
    // selection to the draft. Further edits to a selected draft do not count.
    if (!before.draftPreset() || before.activePresetId == draftPresetID || after.activePresetId != draftPresetID)
        return std::nullopt;
    const EqualizerPreset* source = before.draftSourcePreset();
    return source ? DraftReplacement{source->id, source->name} : DraftReplacement{};
}

AppliedEdit EqualizerState::applyEdit(std::string_view selectedID, const std::optional<OutputBinding>& output,
                                      const std::function<void(EqualizerState&)>& edit) {
    EqualizerState before = *this;
    before.activePresetId = selectedID;
    EqualizerState changed = before;
    edit(changed);
    // Compared before the selection is put back, because `draftReplacement` reads the active ID on
    // both sides.
    AppliedEdit applied{changed.activePresetId, draftReplacement(before, changed)};

    // Whatever played the old draft must not start to play the edits of another preset.
    changed.activePresetId = activePresetId;
    // Example: output A plays a draft made from X, and an edit of built-in Y for output B
    // overwrites that draft. A goes back to X, or to flat if X is gone. The edited ID is put in
    // place afterwards, or it would be redirected as well.
    if (applied.replacement)
        redirectPreset(changed, draftPresetID, applied.replacement->oldSourceID.value_or(flatPresetID));

    std::string ownActiveID = std::exchange(changed.activePresetId, applied.editedPresetID);
    bindActivePreset(changed, output, std::move(ownActiveID));
    *this = changed.validated();
    return applied;
}

std::string EqualizerState::saveActiveAsPreset(std::string_view name, std::string_view newID,
                                               std::string_view selectedID,
                                               const std::optional<OutputBinding>& output) {
    std::string savedID{newID};
    EqualizerState changed = *this;
    changed.activePresetId = selectedID;
    changed.copyActivePreset(name, savedID);

    // Saving removed the draft, so a state that was playing it must move to the saved preset; its
    // old active ID would fail validation.
    const bool ownActiveWasSaved = activePresetId == draftPresetID && selectedID == draftPresetID;
    bindActivePreset(changed, output, ownActiveWasSaved ? savedID : activePresetId);
    *this = changed.validated();
    return savedID;
}

std::string EqualizerState::discardDraft() {
    requirePresetIndex(*this, draftPresetID);
    const EqualizerPreset* source = draftSourcePreset();
    // Copied as a string, since `source` points into this state, which is replaced below.
    std::string successorID = source ? source->id : flatPresetID;

    EqualizerState changed = *this;
    removeDraft(changed, successorID);
    *this = changed.validated();
    return successorID;
}

}  // namespace lq
