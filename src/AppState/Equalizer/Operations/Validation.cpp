/*
 * Checks a whole state and returns a normalised copy, or throws at the first rule broken. Stored
 * identifiers are checked first, then the list is rebuilt, curves and names are checked, and
 * finally the links from the draft, the active preset and the devices are compared with the IDs
 * found. Links to a missing draft or draft source are mended, while other broken links throw. The
 * state itself is not changed, so callers must assign the result.
 */
#include "AppState/Equalizer/BuiltInPresets.h"
#include "AppState/Equalizer/Operations/SharedSteps.h"
#include "Platform/Text/Strings.h"

#include <algorithm>
#include <unordered_set>

namespace lq {
namespace {

using Error = EqualizerStateError;
using TextSet = std::unordered_set<std::string>;

// Runs before the list is rebuilt, because rebuilding drops the stored built-in presets and keeps
// one draft, which would hide a repeated ID.
void checkStoredIdentifiers(const std::vector<EqualizerPreset>& presets) {
    TextSet ids;
    for (const EqualizerPreset& preset : presets) {
        if (!ids.insert(preset.id).second)
            throw Error::duplicatePresetID(preset.id);
    }
    for (const EqualizerPreset& preset : presets) {
        // A preset marked built-in needs a known built-in ID, and an unmarked one must not use
        // such an ID.
        if (preset.builtIn != BuiltInPresets::contains(preset.id))
            throw preset.builtIn ? Error::invalidBuiltInPreset(preset.id) : Error::duplicatePresetID(preset.id);
    }
}

/// `state` with its presets in their fixed order, and the built-in ones taken from their definitions.
EqualizerState withNormalPresetList(const EqualizerState& state) {
    EqualizerState normal{.enabled = state.enabled,
                          .deviceProfiles = state.deviceProfiles,
                          .activePresetId = state.activePresetId,
                          .draftSourcePresetId = state.draftSourcePresetId};
    // Built-in presets come first, then the draft, then the saved ones in their stored order. The
    // removed IDs are rebuilt too, so unknown, repeated or non-removable ones drop out.
    for (const EqualizerPreset& preset : BuiltInPresets::all()) {
        if (isRemovablePresetID(preset.id) && std::ranges::count(state.removedBuiltInPresetIds, preset.id) > 0)
            normal.removedBuiltInPresetIds.push_back(preset.id);
        else
            normal.presets.push_back(preset);
    }
    if (const EqualizerPreset* draft = state.draftPreset())
        normal.presets.push_back(*draft);
    std::ranges::copy_if(state.presets, std::back_inserter(normal.presets), &EqualizerPreset::isSaved);
    return normal;
}

bool isBandAllowed(const EqualizerPreset& preset, std::size_t index) {
    const EqualizerBand& band = preset.bands[index];
    if (!band.isValid())
        return false;
    // Auto gain in a parametric preset rules out every band, so `checkCurve` reports it as band 0.
    if (preset.mode == EqualizerPresetMode::parametric)
        return !preset.autoGainComp;
    // In a graphic preset only the gain is free; type, frequency and Q must match the layout
    // exactly.
    const auto& position = BuiltInPresets::graphicBandLayout[index];
    return band.type == EqualizerFilterType::peak && band.freqHz == position.freqHz && band.q == position.q;
}

void checkCurve(const EqualizerPreset& preset) {
    // Checked first, because `isBandAllowed` uses the band's index to look up the fixed layout.
    if (preset.bands.size() != EqualizerPreset::bandCount)
        throw Error::invalidBandCount(preset.id, preset.bands.size());
    if (!preampRangeDb(preset.mode).contains(preset.preampDb))
        throw Error::invalidBand(preset.id, Error::preampIndex);
    for (std::size_t index = 0; index < preset.bands.size(); ++index) {
        if (!isBandAllowed(preset, index))
            throw Error::invalidBand(preset.id, static_cast<int>(index));
    }
}

/// Gives the presets' identifiers.
TextSet checkPresets(const std::vector<EqualizerPreset>& presets) {
    TextSet ids;
    TextSet nameKeys;
    for (const EqualizerPreset& preset : presets) {
        requirePresetID(preset.id);
        if (isBlank(preset.name))
            throw Error::emptyPresetName(preset.id);
        // The draft may share a name with another preset, so its key is not recorded.
        if (!preset.isDraft() && !nameKeys.insert(EqualizerState::presetNameKey(preset.name)).second)
            throw Error::duplicatePresetName(preset.name);
        checkCurve(preset);
        ids.insert(preset.id);
    }
    return ids;
}

void checkDeviceProfiles(const std::vector<DeviceProfile>& profiles, const TextSet& presetIDs) {
    TextSet uids;
    for (const DeviceProfile& profile : profiles) {
        // Each device has one profile, and its preset must be in the rebuilt list; a removed
        // built-in preset no longer counts.
        if (!profile.isValid() || !presetIDs.contains(profile.presetId) || !uids.insert(profile.deviceUID).second)
            throw Error::invalidDeviceProfile(profile.deviceUID);
    }
}

}  // namespace

EqualizerState EqualizerState::validated() const {
    if (schemaVersion != currentSchemaVersion)
        throw Error::unsupportedSchemaVersion(schemaVersion);
    checkStoredIdentifiers(presets);

    EqualizerState normal = withNormalPresetList(*this);
    const TextSet presetIDs = checkPresets(normal.presets);

    // Must come before the link checks: an active preset or device that still names a missing
    // draft is moved to flat instead of failing there.
    if (!normal.draftPreset())
        removeDraft(normal, BuiltInPresets::flatPresetID);
    // A draft outlives its source; it just forgets where it came from.
    if (const EqualizerPreset* source = normal.draftSourcePreset(); !source || source->isDraft())
        normal.draftSourcePresetId.reset();

    if (!presetIDs.contains(normal.activePresetId))
        throw Error::missingActivePreset(activePresetId);
    checkDeviceProfiles(normal.deviceProfiles, presetIDs);
    return normal;
}

}  // namespace lq
