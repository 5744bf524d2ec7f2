#pragma once

#include "AppState/Catalog/AutoEqCatalogProfile.h"
#include "AppState/Equalizer/EqualizerPreset.h"

#include <optional>
#include <string>

namespace lq {

/// What the Presets page previews, and what playing and holding act on: one of the presets, or a headphone
/// correction as the parametric preset that it becomes when it is played.
struct AuditionSubject {
    /// "autoeq:" and the profile's identifier for a correction; the preset's identifier otherwise.
    std::string key;
    EqualizerPreset preset;
    std::optional<AutoEqCatalogProfile> correction;

    /// How a hold names it: the headphone's model, or the preset's name.
    [[nodiscard]] const std::string& holdTitle() const { return correction ? correction->model : preset.name; }

    bool operator==(const AuditionSubject&) const = default;
};

}  // namespace lq
