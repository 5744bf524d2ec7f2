#pragma once

#include "AppState/Equalizer/EqualizerBand.h"
#include "EQCore/Curve/EqualizerConfiguration.h"
#include "Platform/Text/RawValue.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace lq {

enum class EqualizerPresetMode {
    graphic,     ///< Ten peaking bands at fixed frequencies, of which only the gains are edited.
    parametric,  ///< Ten free filters.
};

constexpr auto rawValues(EqualizerPresetMode) {
    return std::array{"graphic", "parametric"};
}

[[nodiscard]] constexpr ClosedRange<float> preampRangeDb(EqualizerPresetMode mode) {
    if (mode == EqualizerPresetMode::parametric)
        return ParametricEQConfiguration::preampRangeDB;
    return {-GraphicEQConfiguration::maximumPreampDB, GraphicEQConfiguration::maximumPreampDB};
}

/// A parametric preamp moves in tenths of a decibel; halves go away from zero.
[[nodiscard]] float roundedParametricPreamp(double preampDb);

struct EqualizerPreset {
    static constexpr std::size_t bandCount = GraphicEQConfiguration::bandCount;

    std::string id;  ///< A UUID.
    std::string name;
    bool builtIn = false;
    EqualizerPresetMode mode = EqualizerPresetMode::graphic;
    float preampDb = 0;
    bool autoGainComp = false;  ///< Graphic presets only.
    std::vector<EqualizerBand> bands;

    [[nodiscard]] std::vector<float> bandGains() const;

    /// Whether this is the edited copy that takes the changes to a built-in preset.
    [[nodiscard]] bool isDraft() const;

    /// Whether this is one of the user's own: neither built in nor the draft.
    [[nodiscard]] bool isSaved() const { return !builtIn && !isDraft(); }

    /// The same curve as a preset of the user's.
    [[nodiscard]] EqualizerPreset copy(std::string_view newID, std::string_view newName) const;

    /// What the equalizer plays for this preset. Throws `GraphicEQError`, but never for one of a validated state.
    [[nodiscard]] EqualizerConfiguration configuration(bool isBypassed) const;

    bool operator==(const EqualizerPreset&) const = default;
};

/// The first preset with that identifier, or null.
[[nodiscard]] const EqualizerPreset* findPreset(const std::vector<EqualizerPreset>& presets, std::string_view id);
[[nodiscard]] EqualizerPreset* findPreset(std::vector<EqualizerPreset>& presets, std::string_view id);

}  // namespace lq
