#include "Lumaquintrel/Studio/Shell/Shared/StudioPresetSections.h"

#include "Lumaquintrel/Audio/AudioController.h"
#include "Platform/Text/Folding.h"
#include "Platform/Text/Strings.h"

#include <algorithm>

namespace lq {
namespace {

std::vector<StudioPresetKind> kindOrder(const EqualizerPreset* draftSource) {
    std::vector kinds{StudioPresetKind::saved, StudioPresetKind::factory, StudioPresetKind::reference};
    const StudioPresetKind sourceKind = draftSource ? presetKind(*draftSource) : StudioPresetKind::saved;
    const bool followsBuiltIn = sourceKind == StudioPresetKind::factory || sourceKind == StudioPresetKind::reference;
    const auto after = std::ranges::find(kinds, followsBuiltIn ? sourceKind : StudioPresetKind::saved);
    kinds.insert(after + 1, StudioPresetKind::draft);
    return kinds;
}

}  // namespace

std::vector<StudioPresetSection> presetSections(const AudioController& audio, std::string_view query) {
    return presetSections(audio.presets(), audio.state().draftSourcePreset(), query);
}

std::vector<StudioPresetSection> presetSections(const std::vector<EqualizerPreset>& presets,
                                                const EqualizerPreset* draftSource, std::string_view query) {
    const std::string wanted = localizedLowercased(trimmed(query));
    const auto isShown = [&](const EqualizerPreset& preset) {
        return wanted.empty() || localizedLowercased(preset.name).find(wanted) != std::string::npos;
    };

    std::vector<StudioPresetSection> sections;
    for (const StudioPresetKind kind : kindOrder(draftSource)) {
        StudioPresetSection section{kind, {}};
        for (const EqualizerPreset& preset : presets) {
            if (presetKind(preset) == kind && isShown(preset))
                section.presets.push_back(preset);
        }
        if (!section.presets.empty())
            sections.push_back(std::move(section));
    }
    return sections;
}

}  // namespace lq
