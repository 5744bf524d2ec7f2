/*
 * Changes the curve of the active preset: band gains, preamp, auto gain, parametric bands and the
 * switch from graphic to parametric. The setters hand a small edit to `editActivePreset`, which
 * runs it on a copy of the state and assigns the copy back once it validates, so a throw leaves
 * the state as it was. A built-in preset is first copied to the draft, which then becomes the
 * active preset. `copyActivePreset` finally turns the active curve into a preset of its own.
 */
#include "AppState/Equalizer/BuiltInPresets.h"
#include "AppState/Equalizer/Editing/SavedPresetEdit.h"
#include "AppState/Equalizer/Operations/SharedSteps.h"

#include <cmath>

namespace lq {
namespace {

void requireMode(const EqualizerPreset& preset, EqualizerPresetMode mode) {
    if (preset.mode != mode)
        throw EqualizerStateError::presetModeRequired(mode);
}

void editActivePreset(EqualizerState& state, std::invocable<EqualizerPreset&> auto edit) {
    EqualizerState changed = state;
    std::size_t index = requirePresetIndex(changed, changed.activePresetId);
    // Validation takes built-in presets afresh from their definitions, so an edit made in place
    // would be lost. The copy has its own index, which replaces the old one.
    if (changed.presets[index].builtIn)
        index = changed.copyPresetToDraft(index);
    edit(changed.presets[index]);
    state = changed.validated();
}

}  // namespace

void EqualizerState::setActivePresetID(std::string_view id) {
    requirePresetIndex(*this, id);
    activePresetId = id;
}

void EqualizerState::setActiveBandGain(int index, float gainDb) {
    const auto position = static_cast<std::size_t>(index);
    // The sign is tested on `index` itself, because -1 converted to `std::size_t` becomes a huge
    // number.
    if (index < 0 || position >= EqualizerPreset::bandCount || !std::isfinite(gainDb))
        throw EqualizerStateError::invalidGain();
    editActivePreset(*this, [&](EqualizerPreset& preset) {
        requireMode(preset, EqualizerPresetMode::graphic);
        preset.bands.at(position).gainDb = GraphicEQConfiguration::snappedGain(gainDb);
    });
}

void EqualizerState::setActivePreamp(float preampDb) {
    if (!std::isfinite(preampDb))
        throw EqualizerStateError::invalidGain();
    editActivePreset(*this, [&](EqualizerPreset& preset) {
        // The allowed range depends on the mode, so it is checked in here, where the preset is
        // known. A throw discards the copied state, including a draft just made.
        if (!preampRangeDb(preset.mode).contains(preampDb))
            throw EqualizerStateError::invalidGain();
        preset.preampDb = preset.mode == EqualizerPresetMode::parametric
                              ? roundedParametricPreamp(preampDb)
                              : GraphicEQConfiguration::snappedGain(preampDb);
    });
}

void EqualizerState::setActiveAutoGain(bool isOn) {
    editActivePreset(*this, [&](EqualizerPreset& preset) {
        // Turning auto gain off is allowed in either mode; validation refuses it switched on in a
        // parametric preset.
        if (isOn)
            requireMode(preset, EqualizerPresetMode::graphic);
        preset.autoGainComp = isOn;
    });
}

void EqualizerState::setActiveParametricBands(std::vector<EqualizerBand> bands) {
    if (bands.size() != EqualizerPreset::bandCount)
        throw EqualizerStateError::invalidBandCount(activePresetId, bands.size());
    editActivePreset(*this, [&](EqualizerPreset& preset) {
        requireMode(preset, EqualizerPresetMode::parametric);
        preset.bands = std::move(bands);
    });
}

void EqualizerState::convertActivePresetToParametric() {
    std::size_t index = requirePresetIndex(*this, activePresetId);
    if (presets[index].mode == EqualizerPresetMode::parametric)
        return;

    EqualizerState changed = *this;
    // A saved preset is copied too, unlike in the other edits, so it keeps its graphic form until
    // the draft is saved.
    if (!presets[index].isDraft())
        index = changed.copyPresetToDraft(index);
    EqualizerPreset& draft = changed.presets[index];
    // Taken while mode and auto gain are still the graphic ones, since both are overwritten next.
    draft.preampDb = draft.configuration(/*isBypassed=*/false).effectivePreampDB();
    draft.mode = EqualizerPresetMode::parametric;
    draft.autoGainComp = false;
    *this = changed.validated();
}

std::size_t EqualizerState::copyPresetToDraft(std::size_t index) {
    const EqualizerPreset& source = presets.at(index);
    EqualizerPreset draft = source.copy(BuiltInPresets::draftPresetID, SavedPresetEdit::editedName(source.name));
    draftSourcePresetId = source.id;
    activePresetId = draft.id;

    // An existing draft is overwritten in its place, so there is at most one. `source` is not used
    // after this, as `push_back` may move the presets.
    if (EqualizerPreset* earlier = findPreset(presets, draft.id))
        *earlier = std::move(draft);
    else
        presets.push_back(std::move(draft));
    return requirePresetIndex(*this, activePresetId);
}

void EqualizerState::copyActivePreset(std::string_view name, std::string_view newID) {
    const std::string newName = requirePresetName(*this, name);
    requirePresetID(newID);

    const EqualizerPreset& source = presets[requirePresetIndex(*this, activePresetId)];
    EqualizerPreset saved = source.copy(newID, newName);
    // Erasing the draft ends the use of `source`; `saved` already holds the copy. Outputs that
    // played the draft now play the saved preset.
    if (source.isDraft())
        removeDraft(*this, saved.id);
    activePresetId = saved.id;
    presets.push_back(std::move(saved));
}

}  // namespace lq
