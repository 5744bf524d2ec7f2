/*
 * Groups presets by kind for a list and filters them by a search. The overload that takes a
 * `SoundCurve` passes its presets and draft source to the next one, which folds the names, has
 * `presetSectionViews` do the filtering and grouping, and copies the presets it points to. Names
 * and query are folded alike, so they can be compared byte by byte. `kindOrder` alone decides the
 * order of the sections.
 */
#include "Lumaquintrel/Studio/Shell/Shared/StudioPresetSections.h"

#include "AppState/Rules/ShownName.h"
#include "Lumaquintrel/Audio/Curve/SoundCurve.h"
#include "Platform/Text/Folding.h"
#include "Platform/Text/Strings.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <string>

namespace lq {
namespace {

std::vector<StudioPresetKind> kindOrder(const EqualizerPreset* draftSource) {
    std::vector kinds{StudioPresetKind::saved, StudioPresetKind::factory, StudioPresetKind::reference};
    // Without a source, or with one that is not built in, the order is saved, draft, factory,
    // reference. A factory source gives saved, factory, draft, reference, and a reference source
    // puts the draft last.
    const StudioPresetKind sourceKind = draftSource ? presetKind(*draftSource) : StudioPresetKind::saved;
    const bool followsBuiltIn = sourceKind == StudioPresetKind::factory || sourceKind == StudioPresetKind::reference;
    // Always finds its place, since the kind sought is one of the three just listed.
    const auto after = std::ranges::find(kinds, followsBuiltIn ? sourceKind : StudioPresetKind::saved);
    kinds.insert(after + 1, StudioPresetKind::draft);
    return kinds;
}

}  // namespace

std::string searchedName(std::string_view name) {
    return localizedLowercased(shownName(name));
}

std::vector<StudioPresetSection> presetSections(const SoundCurve& curve, std::string_view query) {
    return presetSections(curve.presets(), curve.state().draftSourcePreset(), query);
}

std::vector<StudioPresetSection> presetSections(const std::vector<EqualizerPreset>& presets,
                                                const EqualizerPreset* draftSource, std::string_view query) {
    std::vector<std::string> folded;
    folded.reserve(presets.size());
    for (const EqualizerPreset& preset : presets)
        folded.push_back(searchedName(preset.name));
    // These views point into `folded`, which must stay unchanged until the sections are made.
    const std::vector<std::string_view> foldedNames{folded.begin(), folded.end()};

    std::vector<StudioPresetSection> sections;
    for (const StudioPresetSectionView& view : presetSectionViews(presets, foldedNames, draftSource, query)) {
        StudioPresetSection& section = sections.emplace_back(StudioPresetSection{view.kind, {}});
        section.presets.reserve(view.presets.size());
        for (const EqualizerPreset* preset : view.presets)
            section.presets.push_back(*preset);
    }
    return sections;
}

std::vector<StudioPresetSectionView> presetSectionViews(std::span<const EqualizerPreset> presets,
                                                        std::span<const std::string_view> foldedNames,
                                                        const EqualizerPreset* draftSource, std::string_view query) {
    // Names are looked up by their preset's place, so both lists must have the same length and
    // order.
    assert(foldedNames.size() == presets.size());
    // A query of nothing but spaces becomes empty here and so matches every preset.
    const std::string wanted = localizedLowercased(trimmed(query));

    // Each preset is sorted into its kind's section once, in the user's order.
    constexpr std::array everyKind{StudioPresetKind::saved, StudioPresetKind::factory, StudioPresetKind::reference,
                                   StudioPresetKind::draft};
    std::array<std::vector<const EqualizerPreset*>, everyKind.size()> byKind;
    // The place is only a slot in `byKind` and has no bearing on the order shown.
    const auto placeOf = [&](StudioPresetKind kind) {
        return static_cast<std::size_t>(std::ranges::find(everyKind, kind) - everyKind.begin());
    };
    for (std::size_t place = 0; place < presets.size(); ++place) {
        if (wanted.empty() || foldedNames[place].find(wanted) != std::string_view::npos)
            byKind[placeOf(presetKind(presets[place]))].push_back(&presets[place]);
    }

    std::vector<StudioPresetSectionView> sections;
    for (const StudioPresetKind kind : kindOrder(draftSource)) {
        // Moving the list out is fine because `kindOrder` names each kind once.
        if (auto& shown = byKind[placeOf(kind)]; !shown.empty())
            sections.push_back({kind, std::move(shown)});
    }
    return sections;
}

}  // namespace lq
