/*
 * Manages the list of presets: renaming, duplicating, deleting and bringing back built-in ones.
 * The changes are made on a copy, and `validated` then puts the list in its fixed order and checks
 * names and links before the copy replaces the state. Built-in presets are not erased but noted in
 * `removedBuiltInPresetIds`, because validation rebuilds them from their definitions.
 */
#include "AppState/Equalizer/BuiltInPresets.h"
#include "AppState/Equalizer/Editing/SavedPresetEdit.h"
#include "AppState/Equalizer/Operations/SharedSteps.h"

#include <algorithm>

namespace lq {

std::vector<EqualizerPreset> EqualizerState::savedPresets() const {
    std::vector<EqualizerPreset> saved;
    std::ranges::copy_if(presets, std::back_inserter(saved), &EqualizerPreset::isSaved);
    return saved;
}

std::optional<std::size_t> EqualizerState::manageablePresetIndex(std::string_view id) const {
    const auto found = std::ranges::find_if(
        presets, [&](const EqualizerPreset& preset) { return preset.id == id && preset.isSaved(); });
    if (found == presets.end())
        return std::nullopt;
    return static_cast<std::size_t>(found - presets.begin());
}

void EqualizerState::renamePreset(std::string_view id, std::string_view name) {
    const std::optional<std::size_t> index = manageablePresetIndex(id);
    if (!index)
        throw EqualizerStateError::presetNotEditable(id);
    // Passing `id` leaves the preset itself out of the comparison, so it may keep its own name.
    const std::string newName = requirePresetName(*this, name, id);

    EqualizerState changed = *this;
    changed.presets[*index].name = newName;
    EqualizerPreset* draft = findPreset(changed.presets, BuiltInPresets::draftPresetID);
    // The draft is named after its source, so it follows the new name.
    if (draft && draftSourcePresetId == id)
        draft->name = SavedPresetEdit::editedName(newName);
    *this = changed.validated();
}

std::string EqualizerState::duplicatePreset(std::string_view id, std::string_view newID) {
    EqualizerState changed = *this;
    // Searched in the copy, because the iterator is used to insert there.
    const auto source = std::ranges::find(changed.presets, id, &EqualizerPreset::id);
    if (!canDuplicatePresetID(id) || source == changed.presets.end())
        throw EqualizerStateError::presetNotEditable(id);
    requirePresetID(newID);

    // Built before the insertion, which may move the presets and invalidate `source`. Validation
    // keeps the order of saved presets, so the duplicate of a saved one follows it directly, while
    // that of a built-in one comes first among them.
    const EqualizerPreset duplicate = source->copy(newID, copyPresetName(source->name));
    changed.presets.insert(std::next(source), duplicate);
    *this = changed.validated();
    return duplicate.id;
}

void EqualizerState::deletePreset(std::string_view id) {
    EqualizerState changed = *this;
    // Built-in presets are not manageable and fall to the next branch, where removing the same one
    // twice is refused.
    if (const std::optional<std::size_t> index = manageablePresetIndex(id))
        changed.presets.erase(changed.presets.begin() + static_cast<std::ptrdiff_t>(*index));
    else if (isRemovablePresetID(id) && BuiltInPresets::contains(id) &&
             std::ranges::count(removedBuiltInPresetIds, id) == 0)
        changed.removedBuiltInPresetIds.emplace_back(id);
    else
        throw EqualizerStateError::presetNotEditable(id);
    // Without this, an output or the state could still name the deleted preset, and validation
    // would throw.
    redirectPreset(changed, id, BuiltInPresets::flatPresetID);
    *this = changed.validated();
}

void EqualizerState::restoreBuiltInPresets() {
    EqualizerState changed = *this;
    // The returning names are reserved, so a saved preset that took one meanwhile gets a number.
    changed.presets = resolvingNameClashes(presets, BuiltInPresets::names());
    changed.removedBuiltInPresetIds.clear();
    *this = changed.validated();
}

}  // namespace lq
