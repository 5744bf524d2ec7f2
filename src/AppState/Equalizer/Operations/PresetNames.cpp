/*
 * Finds free names for presets and judges the ones a user types. Names are compared by their
 * folded key, so two that differ only in what folding removes count as the same. The draft takes
 * no part: its name neither blocks another nor is checked for repeats. `TakenNames` collects the
 * keys in use and searches for a free name by counting up.
 */
#include "AppState/Equalizer/EqualizerState.h"
#include "Platform/Text/Folding.h"
#include "Platform/Text/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <unordered_set>

namespace lq {
namespace {

class TakenNames {
public:
    void add(std::string_view name) { keys_.insert(EqualizerState::presetNameKey(name)); }

    // The bare name is tried first, then numbers from 2. With "Mix" and "Mix 2" taken, "Mix" gives
    // "Mix 3".
    [[nodiscard]] std::string firstFree(std::string_view base) const {
        std::string name{base};
        for (int number = 2; keys_.contains(EqualizerState::presetNameKey(name)); ++number)
            name = fmt::format("{} {}", base, number);
        return name;
    }

private:
    std::unordered_set<std::string> keys_;
};

}  // namespace

std::string EqualizerState::presetNameKey(std::string_view name) {
    return folded(name);
}

std::vector<EqualizerPreset> EqualizerState::presetsExceptDraft() const {
    std::vector<EqualizerPreset> others;
    std::ranges::remove_copy_if(presets, std::back_inserter(others), &EqualizerPreset::isDraft);
    return others;
}

std::string EqualizerState::uniquePresetName(std::string_view base) const {
    TakenNames taken;
    for (const EqualizerPreset& preset : presetsExceptDraft())
        taken.add(preset.name);
    return taken.firstFree(base);
}

// Copying "Mix" twice gives "Mix Copy", then "Mix Copy 2".
std::string EqualizerState::copyPresetName(std::string_view name) const {
    return uniquePresetName(fmt::format("{} Copy", name));
}

std::string EqualizerState::nextNewPresetName() const {
    return uniquePresetName("New Preset");
}

std::optional<EqualizerStateError> EqualizerState::presetNameFault(std::string_view typed,
                                                                   std::string_view renamedID) const {
    if (isBlank(typed))
        return EqualizerStateError::invalidPresetName();
    // Compared as trimmed, since that is the form `requirePresetName` returns for storing.
    const std::string name = trimmed(typed);
    const std::string key = presetNameKey(name);
    const bool isTaken = std::ranges::any_of(presets, [&](const EqualizerPreset& preset) {
        return !preset.isDraft() && preset.id != renamedID && presetNameKey(preset.name) == key;
    });
    if (isTaken)
        return EqualizerStateError::duplicatePresetName(name);
    return std::nullopt;
}

std::vector<EqualizerPreset> EqualizerState::resolvingNameClashes(std::vector<EqualizerPreset> presets,
                                                                  const std::vector<std::string>& reservedNames) {
    TakenNames taken;
    for (const std::string& name : reservedNames)
        taken.add(name);
    // Earlier presets win: of two saved ones called "Mix", the first keeps its name and the second
    // becomes "Mix 2". Adding each result at once is what lets the next one see it. Presets that
    // are not saved ones pass unchanged.
    for (EqualizerPreset& preset : presets) {
        if (!preset.isSaved())
            continue;
        preset.name = taken.firstFree(preset.name);
        taken.add(preset.name);
    }
    return presets;
}

}  // namespace lq
