#pragma once

#include "AppState/Catalog/AutoEqCatalogProfile.h"
#include "Lumaquintrel/Studio/Presets/Page/AuditionSubject.h"

#include <optional>
#include <string>
#include <string_view>

namespace lq {

class AudioController;
struct AutoEqCatalog;

/// The facts of the Presets page that its parts share. Each is worked out afresh from the controller and the page's
/// choice whenever it is needed, so none of them can go stale.
namespace PresetsPageFacts {

inline constexpr std::string_view correctionPrefix = "autoeq:";

/// The preset that plays, if the controller's choice names one.
[[nodiscard]] const EqualizerPreset* activePreset(const AudioController& audio);

/// The name of the output in use; none while there is no output to play on.
[[nodiscard]] std::optional<std::string> currentOutputName(const AudioController& audio);

/// The key under which a correction is chosen, after `prefix`, which tells apart another row of it.
[[nodiscard]] std::string correctionKey(const AutoEqCatalogProfile& profile, std::string_view prefix = {});

/// The second line of a correction: where it was measured, and its kind of headphone.
[[nodiscard]] std::string correctionSubtitle(const AutoEqCatalogProfile& profile);

/// The profile that the choice names, found first among the listed corrections, then in the whole catalog.
[[nodiscard]] const AutoEqCatalogProfile* selectedCorrection(const std::optional<std::string>& selectedID,
                                                             const AutoEqProfileList& headphones,
                                                             const AutoEqCatalog* catalog);

/// The chosen correction, else the chosen preset, else the one that plays; so with nothing chosen, or after the
/// chosen preset has gone, the page previews what plays.
[[nodiscard]] std::optional<AuditionSubject> selectedSubject(const AudioController& audio,
                                                             const std::optional<std::string>& selectedID,
                                                             const AutoEqProfileList& headphones,
                                                             const AutoEqCatalog* catalog);

}  // namespace PresetsPageFacts
}  // namespace lq
