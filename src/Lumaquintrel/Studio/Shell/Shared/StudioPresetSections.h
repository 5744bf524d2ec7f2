#pragma once

#include "AppState/Equalizer/EqualizerPreset.h"
#include "Lumaquintrel/Studio/Shell/Shared/StudioPresetKind.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lq {

class SoundCurve;

/// Presets of one kind, in the user's order.
struct StudioPresetSection {
    StudioPresetKind kind;
    std::vector<EqualizerPreset> presets;

    bool operator==(const StudioPresetSection&) const = default;
};

/// The same, pointing into the presets it was made from, which must outlive it.
struct StudioPresetSectionView {
    StudioPresetKind kind;
    std::vector<const EqualizerPreset*> presets;

    bool operator==(const StudioPresetSectionView&) const = default;
};

/// A preset's name as a search matches it: as its row shows it (`shownName`), folded as `localizedLowercased` folds
/// the query. Letters that a name from outside holds but that are not shown are not found, and what is shown is.
[[nodiscard]] std::string searchedName(std::string_view name);

/// The presets whose shown names hold `query`, by kind; no section is empty. The draft is listed beside the kind of
/// preset it was copied from, even while the search hides that preset. Main thread.
[[nodiscard]] std::vector<StudioPresetSection> presetSections(const SoundCurve& curve, std::string_view query);

/// The same over any presets; `draftSource` is the preset that the draft was copied from, if there is one.
[[nodiscard]] std::vector<StudioPresetSection>
presetSections(const std::vector<EqualizerPreset>& presets, const EqualizerPreset* draftSource, std::string_view query);

/// The same without copying a preset, for a list that is made again at every letter typed: `foldedNames` holds each
/// preset's name as `searchedName` gives it, in the order of `presets`, so that such a list folds thousands of
/// names once rather than at each letter.
[[nodiscard]] std::vector<StudioPresetSectionView> presetSectionViews(std::span<const EqualizerPreset> presets,
                                                                      std::span<const std::string_view> foldedNames,
                                                                      const EqualizerPreset* draftSource,
                                                                      std::string_view query);

}  // namespace lq
