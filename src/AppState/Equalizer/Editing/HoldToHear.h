#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace lq {

/// The preset that plays in place of the selected one for as long as the user holds it.
struct HoldToHear {
    std::optional<std::string> heldPresetID;

    /// Says whether the preset is now held; when it is not, none is.
    bool begin(std::string_view presetID, std::string_view selectedID, bool isPossible) {
        heldPresetID = isPossible && presetID != selectedID ? std::optional<std::string>{presetID} : std::nullopt;
        return heldPresetID.has_value();
    }

    /// Says whether a preset was held.
    bool end() { return std::exchange(heldPresetID, std::nullopt).has_value(); }

    bool operator==(const HoldToHear&) const = default;
};

}  // namespace lq
