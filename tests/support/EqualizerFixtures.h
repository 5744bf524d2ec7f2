#pragma once

#include "AppState/Catalog/AutoEqCatalog.h"
#include "AppState/Equalizer/BuiltInPresets.h"

#include <fmt/format.h>

// Small presets, states and catalogs of our own making.

namespace lq {

/// A UUID that stands for `number`.
inline std::string testID(std::size_t number) {
    return fmt::format("abcdef00-0000-4000-8000-{:012}", number);
}

/// One of the user's own, with the curve of Recommended.
inline EqualizerPreset graphicPreset(std::size_t number, std::string_view name) {
    return BuiltInPresets::recommended().copy(testID(number), name);
}

inline EqualizerPreset parametricPreset(std::size_t number, std::string_view name) {
    EqualizerPreset preset = graphicPreset(number, name);
    preset.mode = EqualizerPresetMode::parametric;
    preset.autoGainComp = false;
    preset.preampDb = -6.3F;
    preset.bands[0] = {EqualizerFilterType::lowShelf, 105, 5.1F, 0.7};
    return preset;
}

/// The default state with some presets of the user's.
inline EqualizerState stateWith(const std::vector<EqualizerPreset>& presets) {
    EqualizerState state = BuiltInPresets::defaultState();
    state.presets.insert(state.presets.end(), presets.begin(), presets.end());
    return state;
}

inline std::vector<std::string> namesOf(const std::vector<EqualizerPreset>& presets) {
    std::vector<std::string> names;
    names.reserve(presets.size());
    for (const EqualizerPreset& preset : presets)
        names.push_back(preset.name);
    return names;
}

struct Headphone {
    std::string model;
    std::string source = "Lab";
    std::string formFactor = "over-ear";
};

/// Not yet through the decoder. Profile n has the identifier "p<n>" and the preset identifier `testID(1000 + n)`.
inline AutoEqCatalog catalogOf(const std::vector<Headphone>& headphones) {
    AutoEqCatalog catalog{.upstream = {"https://example.invalid/data", "c0ffee", "MIT", ""},
                          .profileCount = std::ssize(headphones)};
    const EqualizerPreset curve = parametricPreset(0, "");
    for (const auto& [model, source, formFactor] : headphones) {
        const std::size_t number = catalog.profiles.size();
        catalog.profiles.push_back({.id = fmt::format("p{}", number),
                                    .presetId = testID(1000 + number),
                                    .model = model,
                                    .source = source,
                                    .formFactor = formFactor,
                                    .fixedBandPreampDb = -6,
                                    .fixedBandGainsDb = curve.bandGains(),
                                    .parametricPreampDb = curve.preampDb,
                                    .parametricFilters = curve.bands});
    }
    return catalog;
}

}  // namespace lq
