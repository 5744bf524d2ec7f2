/*
 * Checks input for the operations and moves links between presets. The checks throw before a
 * caller changes anything that depends on them; the other steps alter the given state directly and
 * leave validation to the caller.
 */
#include "AppState/Equalizer/Operations/SharedSteps.h"

#include "AppState/Equalizer/BuiltInPresets.h"
#include "Platform/Text/Strings.h"
#include "Platform/Text/Uuid.h"

namespace lq {

void requirePresetID(std::string_view id) {
    if (!isUuid(id))
        throw EqualizerStateError::invalidPresetID(id);
}

std::size_t requirePresetIndex(const EqualizerState& state, std::string_view id) {
    const EqualizerPreset* preset = findPreset(state.presets, id);
    if (!preset)
        throw EqualizerStateError::missingActivePreset(id);
    // `findPreset` gives a pointer into the vector, so its distance from the start is the index.
    return static_cast<std::size_t>(preset - state.presets.data());
}

std::string requirePresetName(const EqualizerState& state, std::string_view typed, std::string_view renamedID) {
    if (std::optional<EqualizerStateError> fault = state.presetNameFault(typed, renamedID))
        throw *std::move(fault);
    return trimmed(typed);
}

// `to` is not checked here; the caller must see that it exists by the time the state is validated.
void redirectPreset(EqualizerState& state, std::string_view from, std::string_view to) {
    if (state.activePresetId == from)
        state.activePresetId = to;
    for (DeviceProfile& profile : state.deviceProfiles) {
        if (profile.presetId == from)
            profile.presetId = to;
    }
}

void removeDraft(EqualizerState& state, std::string_view successorID) {
    redirectPreset(state, BuiltInPresets::draftPresetID, successorID);
    std::erase_if(state.presets, std::mem_fn(&EqualizerPreset::isDraft));
    state.draftSourcePresetId.reset();
}

}  // namespace lq
