/*
 * Adds presets from outside: filter lists as text, preset files and catalog corrections. The two
 * file imports end in `addUnderUniqueName`, which adjusts the name and validates a copy of the
 * state before keeping it. Corrections have a fixed ID instead, so installing one again finds the
 * earlier copy, and they are linked to an output in the same step.
 */
#include "AppState/Catalog/AutoEqCatalogProfile.h"
#include "AppState/Equalizer/Files/EqualizerPresetCodec.h"
#include "AppState/Equalizer/Files/ParametricTextImport.h"
#include "AppState/Equalizer/Operations/SharedSteps.h"
#include "Platform/Text/Uuid.h"

namespace lq {
namespace {

// A peak filter with 0 dB gain leaves the sound as it is, so it can fill unused bands.
constexpr EqualizerBand neutralFilter{EqualizerFilterType::peak, 1000, 0, GraphicEQConfiguration::bandQ};

std::string addUnderUniqueName(EqualizerState& state, EqualizerPreset preset) {
    preset.name = state.uniquePresetName(preset.name);
    EqualizerState changed = state;
    changed.presets.push_back(preset);
    state = changed.validated();
    return preset.id;
}

/// In either of the correction's two forms, and under any name.
bool isUneditedCopy(const EqualizerPreset& preset, const AutoEqCatalogProfile& profile) {
    // The copy gets the catalog name so that a renamed preset still compares equal; what differs
    // then is an edit.
    const EqualizerPreset renamed = preset.copy(preset.id, profile.presetName());
    return !preset.builtIn && (renamed == profile.parametricPreset() || renamed == profile.fixedBandPreset());
}

}  // namespace

std::string EqualizerState::importParametricText(std::string_view bytes, std::string_view fileName,
                                                 std::string_view newID) {
    requirePresetID(newID);
    ParametricTextImport::Parsed parsed = ParametricTextImport::parse(bytes);
    // Validation demands exactly `bandCount` bands, so a shorter list is filled up.
    parsed.filters.resize(EqualizerPreset::bandCount, neutralFilter);
    return addUnderUniqueName(*this, {.id = std::string{newID},
                                      .name = ParametricTextImport::presetName(fileName),
                                      .mode = EqualizerPresetMode::parametric,
                                      .preampDb = parsed.preampDb,
                                      .bands = std::move(parsed.filters)});
}

std::string EqualizerState::importPresetFile(std::string_view bytes) {
    EqualizerPreset preset = EqualizerPresetCodec::decodePreset(bytes);
    // Importing the same file twice gives two presets: the second gets a new ID here and a
    // numbered name in `addUnderUniqueName`.
    if (findPreset(presets, preset.id))
        preset.id = makeUuid();
    return addUnderUniqueName(*this, std::move(preset));
}

std::string EqualizerState::installAutoEqProfile(const AutoEqCatalogProfile& profile, const OutputBinding& output) {
    const EqualizerPreset correction = profile.parametricPreset();
    EqualizerState changed = *this;
    // A missing correction is added and an unedited one, in either form, is refreshed. One the
    // user has edited is refused rather than overwritten.
    if (EqualizerPreset* earlier = findPreset(changed.presets, correction.id); !earlier)
        changed.presets.push_back(correction);
    else if (isUneditedCopy(*earlier, profile))
        *earlier = correction;
    else
        throw EqualizerStateError::duplicatePresetID(correction.id);
    changed.saveDeviceProfile(correction.id, output);
    *this = changed.validated();
    return correction.id;
}

bool EqualizerState::removeAutoEqDeviceProfile(std::string_view deviceUID,
                                               const std::set<std::string>& catalogPresetIDs) {
    const DeviceProfile* profile = deviceProfile(deviceUID);
    // A profile that plays a preset outside the catalog is left alone. The correction itself stays
    // in the list after its profile is removed.
    if (!profile || !catalogPresetIDs.contains(profile->presetId))
        return false;
    EqualizerState changed = *this;
    changed.removeDeviceProfile(deviceUID);
    *this = changed.validated();
    return true;
}

}  // namespace lq
