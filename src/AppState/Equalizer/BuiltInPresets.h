#pragma once

#include "AppState/Equalizer/EqualizerState.h"

#include <array>
#include <map>
#include <span>

namespace lq {

/// The presets that ship with the application. Validation restores them from here, whatever a file says of them.
namespace BuiltInPresets {

/// Flat is also what every reference to a preset that is gone falls back to.
inline constexpr char flatPresetID[] = "e1150000-0000-4000-8000-000000000001";
inline constexpr char recommendedPresetID[] = "e1150000-0000-4000-8000-000000000011";
/// Reserved for the edited copy, which is never built in.
inline constexpr char draftPresetID[] = "e1150000-0000-4000-8000-0000000000ff";

struct BandPosition {
    double freqHz;
    double q;
};

inline constexpr auto graphicBandLayout = [] {
    std::array<BandPosition, EqualizerPreset::bandCount> layout{};
    for (std::size_t index = 0; index < layout.size(); ++index)
        layout[index] = {GraphicEQConfiguration::bandFrequencies[index], GraphicEQConfiguration::bandQ};
    return layout;
}();

/// Peak bands in the graphic layout, as many as there are both gains and positions for.
[[nodiscard]] std::vector<EqualizerBand> graphicBands(std::span<const float> gainsDb);

[[nodiscard]] const EqualizerPreset& flat();
[[nodiscard]] const EqualizerPreset& recommended();
[[nodiscard]] const std::vector<EqualizerPreset>& all();
[[nodiscard]] std::vector<std::string> names();
[[nodiscard]] bool contains(std::string_view id);

/// The state when there is no settings file.
[[nodiscard]] EqualizerState defaultState();

/// The built-in presets of earlier versions that have a successor. The other retired ones (the identifiers ending in
/// 03 to 05, 07 and 13 to 15) give way to Flat; none of them may be used again.
[[nodiscard]] const std::map<std::string, std::string>& retiredReplacements();

/// Whether an edit begun on `editedID` still applies now that `shownID` is on show, because that is its draft.
[[nodiscard]] bool isDraftCopy(std::string_view editedID, std::string_view shownID,
                               const std::optional<std::string>& draftSourceID);

}  // namespace BuiltInPresets

/// Whether a preset can be renamed and exported.
[[nodiscard]] bool isSavedPresetID(std::string_view id);
[[nodiscard]] bool isRemovablePresetID(std::string_view id);
[[nodiscard]] bool canDuplicatePresetID(std::string_view id);

}  // namespace lq
