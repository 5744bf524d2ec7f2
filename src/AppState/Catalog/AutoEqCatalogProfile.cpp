/*
 * Validates a headphone correction, builds its display name and turns it into an equalizer preset
 * of either form. Both forms go through one helper that checks the whole profile, so a bad
 * parametric filter also stops the fixed-band preset. The name depends on a flag that the catalog
 * sets while decoding, so it can change until then.
 */
#include "AppState/Catalog/AutoEqCatalogProfile.h"

#include "AppState/Equalizer/BuiltInPresets.h"
#include "Platform/Text/Strings.h"
#include "Platform/Text/Uuid.h"

#include <fmt/format.h>

#include <algorithm>

namespace lq {
namespace {

constexpr ClosedRange<float> graphicPreampRangeDb = preampRangeDb(EqualizerPresetMode::graphic);
// A band at full boost needs a little more headroom than a graphic preamp gives.
constexpr ClosedRange<float> fixedBandPreampRangeDb{-12.25F, 0};
// Keeps the mode's lower limit but ends at 0 dB, so a valid correction's preamp never raises the
// level.
constexpr ClosedRange<float> parametricPreampRangeDb{preampRangeDb(EqualizerPresetMode::parametric).lowerBound, 0};

bool hasValidFixedBands(const AutoEqCatalogProfile& profile) {
    return fixedBandPreampRangeDb.contains(profile.fixedBandPreampDb) &&
           profile.fixedBandGainsDb.size() == EqualizerPreset::bandCount &&
           std::ranges::all_of(profile.fixedBandGainsDb,
                               [](float gain) { return EqualizerBand::gainRangeDb.contains(gain); });
}

bool hasValidFilters(const AutoEqCatalogProfile& profile) {
    return parametricPreampRangeDb.contains(profile.parametricPreampDb) &&
           profile.parametricFilters.size() == EqualizerPreset::bandCount &&
           std::ranges::all_of(profile.parametricFilters, &EqualizerBand::isValid);
}

EqualizerPreset makePreset(const AutoEqCatalogProfile& profile, EqualizerPresetMode mode, float preampDb,
                           std::vector<EqualizerBand> bands) {
    if (!profile.isValid())
        throw AutoEqCatalogError::invalidProfile(profile.id);
    return {.id = profile.presetId,
            .name = profile.presetName(),
            .mode = mode,
            .preampDb = preampDb,
            .bands = std::move(bands)};
}

}  // namespace

bool AutoEqCatalogProfile::isValid() const {
    const bool isNamed = !id.empty() && !isBlank(model) && !isBlank(source) && !isBlank(formFactor);
    return isNamed && isUuid(presetId) && hasValidFixedBands(*this) && hasValidFilters(*this);
}

std::string AutoEqCatalogProfile::baseName() const {
    return fmt::format("AutoEq · {} · {}", model, source);
}

std::string AutoEqCatalogProfile::presetName() const {
    return needsFormFactorInName ? baseName() + " · " + formFactor : baseName();
}

EqualizerPreset AutoEqCatalogProfile::parametricPreset() const {
    return makePreset(*this, EqualizerPresetMode::parametric, parametricPreampDb, parametricFilters);
}

EqualizerPreset AutoEqCatalogProfile::fixedBandPreset() const {
    // Validation accepts a fixed-band preamp down to -12.25 dB, lower than the graphic mode takes,
    // so the preset gets the clamped value while the profile keeps its own.
    return makePreset(*this, EqualizerPresetMode::graphic, graphicPreampRangeDb.clamp(fixedBandPreampDb),
                      BuiltInPresets::graphicBands(fixedBandGainsDb));
}

bool AutoEqCatalogProfile::fixedBandPreampIsClamped() const {
    // Testing the lower end is enough for a valid profile, whose fixed-band preamp is at most 0.
    return fixedBandPreampDb < graphicPreampRangeDb.lowerBound;
}

}  // namespace lq
