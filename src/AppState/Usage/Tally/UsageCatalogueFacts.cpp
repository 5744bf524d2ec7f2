/*
 * Sorts the selected preset into one of four kinds and counts the user's saved presets, asking the
 * catalog which preset IDs are corrections.
 */
#include "AppState/Usage/Tally/UsageCatalogueFacts.h"

#include "AppState/Catalog/AutoEqCatalog.h"
#include "AppState/Equalizer/BuiltInPresets.h"

namespace lq {

UsageCatalogueFacts UsageCatalogueFacts::from(const EqualizerState& state, std::string_view selectedPresetID,
                                              const AutoEqCatalog& catalog) {
    // A saved preset whose ID the catalog knows is a correction and is left out: five saved
    // presets, two of them corrections, give 3.
    const UsageCount saved = std::ranges::count_if(state.presets, [&](const EqualizerPreset& preset) {
        return preset.isSaved() && catalog.profileForPresetID(preset.id) == nullptr;
    });
    if (selectedPresetID == BuiltInPresets::flatPresetID)
        return {.preset = UsagePresetKind::flat, .saved = saved};
    if (selectedPresetID == BuiltInPresets::recommendedPresetID)
        return {.preset = UsagePresetKind::recommended, .saved = saved};
    if (const AutoEqCatalogProfile* correction = catalog.profileForPresetID(selectedPresetID))
        return {.headphonesID = correction->id, .preset = UsagePresetKind::correction, .saved = saved};
    // Whatever the tests above did not claim counts as custom; the ID is not looked up in
    // `state.presets`.
    return {.preset = UsagePresetKind::custom, .saved = saved};
}

}  // namespace lq
