/*
 * Builds the built-in presets on first use and answers questions about preset identifiers from
 * them. Each preset, and the list that copies them, is a function-local static, so the returned
 * references stay valid while the program runs. The identifier rules at the end treat Flat, the
 * draft and the other presets differently.
 */
#include "AppState/Equalizer/BuiltInPresets.h"

#include <algorithm>

namespace lq {
namespace BuiltInPresets {
namespace {

EqualizerPreset builtIn(std::string id, std::string name,
                        const std::array<float, EqualizerPreset::bandCount>& gainsDb) {
    return {.id = std::move(id),
            .name = std::move(name),
            .builtIn = true,
            .autoGainComp = true,
            .bands = graphicBands(gainsDb)};
}

}  // namespace

std::vector<EqualizerBand> graphicBands(std::span<const float> gainsDb) {
    std::vector<EqualizerBand> bands;
    // The shorter of the two lists sets the count, so surplus gains are ignored and missing ones
    // add no band.
    for (std::size_t index = 0; index < std::min(gainsDb.size(), graphicBandLayout.size()); ++index) {
        const BandPosition& position = graphicBandLayout[index];
        bands.push_back({EqualizerFilterType::peak, position.freqHz, gainsDb[index], position.q});
    }
    return bands;
}

const EqualizerPreset& flat() {
    // The empty braces make an array of zeros, so each band is there at 0 dB.
    static const EqualizerPreset preset = builtIn(flatPresetID, "Flat", {});
    return preset;
}

const EqualizerPreset& recommended() {
    static const EqualizerPreset preset = builtIn(recommendedPresetID, "Recommended", {6, 4, 2, 0, -2, -3, 0, 2, 3, 2});
    return preset;
}

const std::vector<EqualizerPreset>& all() {
    static const std::vector presets{flat(), recommended()};
    return presets;
}

std::vector<std::string> names() {
    std::vector<std::string> result;
    std::ranges::transform(all(), std::back_inserter(result), &EqualizerPreset::name);
    return result;
}

bool contains(std::string_view id) {
    return findPreset(all(), id) != nullptr;
}

EqualizerState defaultState() {
    // The active identifier must be among the presets, which holds because `all()` includes Flat.
    return {.presets = all(), .activePresetId = flatPresetID};
}

const std::map<std::string, std::string>& retiredReplacements() {
    static const std::map<std::string, std::string> replacements{
        {"e1150000-0000-4000-8000-000000000002", recommendedPresetID},
        {"e1150000-0000-4000-8000-000000000006", recommendedPresetID},
        {"e1150000-0000-4000-8000-000000000012", recommendedPresetID},
    };
    return replacements;
}

bool isDraftCopy(std::string_view editedID, std::string_view shownID, const std::optional<std::string>& draftSourceID) {
    // Without a source the optional is empty and equals no identifier, so the answer is false.
    return shownID == draftPresetID && draftSourceID == editedID;
}

}  // namespace BuiltInPresets

bool isSavedPresetID(std::string_view id) {
    return id != BuiltInPresets::draftPresetID && !BuiltInPresets::contains(id);
}

// Not the same as being saved: Recommended can be removed though it is built in, while Flat must
// stay as the fallback.
bool isRemovablePresetID(std::string_view id) {
    return id != BuiltInPresets::flatPresetID && id != BuiltInPresets::draftPresetID;
}

bool canDuplicatePresetID(std::string_view id) {
    return isRemovablePresetID(id);
}

}  // namespace lq
