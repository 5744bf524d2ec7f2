/*
 * Holds copies of the selected preset and of the ordered preset list, both rebuilt from the state
 * a caller passes to select, while a move reorders only the list and can store the new order.
 */
#include "Lumaquintrel/Audio/Curve/CurveSelection.h"

#include "AppState/Equalizer/Display/PresetOrder.h"

#include <algorithm>

namespace lq {

CurveSelection::CurveSelection(Preferences& preferences, const EqualizerState& state)
    : orderStore_(preferences), order_(orderStore_.load()) {
    select(state, state.activePresetId);
}

void CurveSelection::select(const EqualizerState& state, std::string_view id) {
    const EqualizerPreset* wanted = findPreset(state.presets, id);
    const EqualizerPreset& preset = wanted ? *wanted : *state.activePreset();
    // Must be worked out before selected_ is overwritten, or the ids would always match and the
    // snapshot would never be renewed.
    const bool isAnother = preset.id != selected_.id;
    selected_ = preset;
    effectivePreampDB_.reset();
    presets_ = PresetOrder::apply(order_, state.presets);
    ++presetsRevision_;

    // Edits keep the id, so the snapshot still holds the preset as it was when it was selected.
    if (isAnother)
        savedPresetSnapshot_ = selected_.isSaved() ? std::optional(selected_) : std::nullopt;
    else if (savedPresetSnapshot_)
        savedPresetSnapshot_->name = selected_.name;  // A new name is no edit, and Revert keeps it.
}

float CurveSelection::effectivePreampDB() const {
    if (!effectivePreampDB_)
        effectivePreampDB_ = selected_.configuration(false).effectivePreampDB();
    return *effectivePreampDB_;
}

bool CurveSelection::move(std::string_view id, int destinationIndex, bool storesOrder) {
    std::vector<std::string> order = PresetOrder::moving(id, destinationIndex, presets_);
    // Dropping a preset where it already stands gives the same ids, so nothing is stored and the
    // revision stays.
    if (std::ranges::equal(order, presets_, {}, {}, &EqualizerPreset::id))
        return false;
    order_ = std::move(order);
    presets_ = PresetOrder::apply(order_, presets_);
    ++presetsRevision_;
    if (storesOrder)
        orderStore_.save(order_);
    return true;
}

}  // namespace lq
