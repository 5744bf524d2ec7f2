#pragma once

#include "AppState/Equalizer/Display/PresetOrderPreferenceStore.h"
#include "AppState/Equalizer/EqualizerState.h"

#include <cstdint>

namespace lq {

/// The presets as the user sees them: in their order, with one selected.
class CurveSelection {
public:
    CurveSelection(Preferences& preferences, const EqualizerState& state);

    [[nodiscard]] const std::vector<EqualizerPreset>& presets() const { return presets_; }
    /// Goes up whenever `presets` is made anew, so that what is made from them knows when they are as they were.
    [[nodiscard]] std::uint64_t presetsRevision() const { return presetsRevision_; }
    [[nodiscard]] const EqualizerPreset& selected() const { return selected_; }
    [[nodiscard]] const std::optional<EqualizerPreset>& savedPresetSnapshot() const { return savedPresetSnapshot_; }
    /// Automatic gain is costly to work out, so the answer is kept until the selected preset changes.
    [[nodiscard]] float effectivePreampDB() const;

    /// Follows a new state, which must be valid. An `id` that it lacks gives way to its active preset. The snapshot is
    /// taken only when another preset becomes the selected one.
    void select(const EqualizerState& state, std::string_view id);
    void setSavedPresetSnapshot(std::optional<EqualizerPreset> snapshot) { savedPresetSnapshot_ = std::move(snapshot); }

    /// Answers whether the order changed.
    bool move(std::string_view id, int destinationIndex, bool storesOrder);

private:
    PresetOrderPreferenceStore orderStore_;
    std::vector<std::string> order_;
    std::vector<EqualizerPreset> presets_;
    std::uint64_t presetsRevision_ = 0;
    EqualizerPreset selected_;
    std::optional<EqualizerPreset> savedPresetSnapshot_;
    mutable std::optional<float> effectivePreampDB_;
};

}  // namespace lq
