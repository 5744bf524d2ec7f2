#pragma once

#include "AppState/Usage/Tally/UsageCount.h"
#include "Platform/Text/RawValue.h"

namespace lq {

struct AutoEqCatalog;
struct EqualizerState;

enum class UsagePresetKind { flat, recommended, correction, custom };

constexpr auto rawValues(UsagePresetKind) {
    return std::array{"flat", "recommended", "correction", "custom"};
}

/// What only the headphone catalog can tell about the presets: without it a correction looks like one of the user's.
struct UsageCatalogueFacts {
    std::optional<std::string> headphonesID;  ///< The catalog's identifier, when a correction is in use.
    UsagePresetKind preset = UsagePresetKind::flat;
    UsageCount saved = 0;  ///< The user's own presets; corrections are not among them.

    [[nodiscard]] static UsageCatalogueFacts from(const EqualizerState& state, std::string_view selectedPresetID,
                                                  const AutoEqCatalog& catalog);
};

}  // namespace lq
