#pragma once

#include "AppState/Equalizer/EqualizerPreset.h"

#include <optional>
#include <string>
#include <utility>

namespace lq {

/// What is heard for a moment in place of the selected curve: no curve at all, or another preset's. Never both.
struct Auditions {
    bool isBypassing = false;
    std::optional<EqualizerPreset> heldPreset;
    std::optional<std::string> heldPresetTitle;

    /// Both answer whether there was anything to end.
    bool endHold() {
        heldPresetTitle.reset();
        return std::exchange(heldPreset, std::nullopt).has_value();
    }

    bool endAll() {
        const bool wasHolding = endHold();
        return std::exchange(isBypassing, false) || wasHolding;
    }
};

}  // namespace lq
