#pragma once

#include "AppState/Catalog/AutoEqCatalogProfile.h"
#include "Lumaquintrel/Studio/Presets/Page/AuditionSubject.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lq {

class SoundCurve;
class SoundDevices;
struct AutoEqCatalog;

/// The facts of the Presets page that its parts share. Each is worked out afresh from the controller and the page's
/// choice whenever it is needed, so none of them can go stale.
namespace PresetsPageFacts {

inline constexpr std::string_view correctionPrefix = "autoeq:";

/// The preset that plays, if the controller's choice names one.
[[nodiscard]] const EqualizerPreset* activePreset(const SoundCurve& curve);

/// The name of the output in use; none while there is no output to play on.
[[nodiscard]] std::optional<std::string> currentOutputName(const SoundDevices& devices);

/// The key under which a correction is chosen, after `prefix`, which tells apart another row of it.
[[nodiscard]] std::string correctionKey(const AutoEqCatalogProfile& profile, std::string_view prefix = {});

/// The keys of a catalog's corrections, made once for the catalog rather than for every row at every keystroke.
class CorrectionKeys {
public:
    explicit CorrectionKeys(const AutoEqCatalog& catalog);

    /// The key of one of the catalog's profiles, as `correctionKey` makes it; inside its brand's group with the
    /// in-brand prefix. None for a profile of another catalog.
    [[nodiscard]] std::optional<std::string_view> of(const AutoEqCatalogProfile& profile, bool isInBrand) const;

private:
    std::span<const AutoEqCatalogProfile> profiles_;
    /// Two for each profile: at the top of the list, and inside its brand.
    std::vector<std::string> keys_;
};

/// The second line of a correction: where it was measured, and its kind of headphone.
[[nodiscard]] std::string correctionSubtitle(const AutoEqCatalogProfile& profile);

/// The profile that the choice names, found first among the listed corrections, then in the whole catalog.
[[nodiscard]] const AutoEqCatalogProfile* selectedCorrection(const std::optional<std::string>& selectedID,
                                                             const AutoEqProfileList& headphones,
                                                             const AutoEqCatalog* catalog);

/// The chosen correction, else the chosen preset, else the one that plays; so with nothing chosen, or after the
/// chosen preset has gone, the page previews what plays.
[[nodiscard]] std::optional<AuditionSubject> selectedSubject(const SoundCurve& curve,
                                                             const std::optional<std::string>& selectedID,
                                                             const AutoEqProfileList& headphones,
                                                             const AutoEqCatalog* catalog);

}  // namespace PresetsPageFacts
}  // namespace lq
