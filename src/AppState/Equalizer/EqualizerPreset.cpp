/*
 * Turns a preset into what the equalizer plays, copies it under a new identity, and finds it in a
 * list by its identifier. Bands are stored in one form for both modes, and the choice between bare
 * gains and whole filters is made when the configuration is built. A lookup gives a pointer into
 * the caller's own vector, so it dangles once that vector reallocates.
 */
#include "AppState/Equalizer/EqualizerPreset.h"

#include "AppState/Equalizer/BuiltInPresets.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace lq {

float roundedParametricPreamp(double preampDb) {
    // For example, 2.25 becomes 22.5, then 23, and gives 2.3; -2.25 gives -2.3.
    return static_cast<float>(std::round(preampDb * 10) / 10);
}

std::vector<float> EqualizerPreset::bandGains() const {
    std::vector<float> gains(bands.size());
    std::ranges::transform(bands, gains.begin(), &EqualizerBand::gainDb);
    return gains;
}

bool EqualizerPreset::isDraft() const {
    return id == BuiltInPresets::draftPresetID;
}

EqualizerPreset EqualizerPreset::copy(std::string_view newID, std::string_view newName) const {
    EqualizerPreset result = *this;
    result.id = newID;
    result.name = newName;
    // Without this, a copy of a built-in preset would not count as saved.
    result.builtIn = false;
    return result;
}

EqualizerConfiguration EqualizerPreset::configuration(bool isBypassed) const {
    // The bands' order matters here, since their gains go on without frequency, Q or type.
    if (mode == EqualizerPresetMode::graphic)
        return GraphicEQConfiguration{bandGains(), preampDb, isBypassed, autoGainComp};
    std::vector<ParametricEQFilter> filters;
    std::ranges::transform(bands, std::back_inserter(filters), &EqualizerBand::filter);
    return ParametricEQConfiguration{std::move(filters), preampDb, isBypassed};
}

namespace {

/// The preset of that identifier, as const as the list it is in.
template <typename Presets>
auto* presetIn(Presets& presets, std::string_view id) {
    const auto found = std::ranges::find(presets, id, &EqualizerPreset::id);
    return found == presets.end() ? nullptr : &*found;
}

}  // namespace

const EqualizerPreset* findPreset(const std::vector<EqualizerPreset>& presets, std::string_view id) {
    return presetIn(presets, id);
}

EqualizerPreset* findPreset(std::vector<EqualizerPreset>& presets, std::string_view id) {
    return presetIn(presets, id);
}

}  // namespace lq
