#pragma once

#include "AppState/Rules/Meters/MenuBarWaveRule.h"

#include <string_view>

namespace lq::MenuBarWaveWords {

inline constexpr std::string_view title = "Menu bar wave";

/// What the setting does or, where it is on and there is still no wave, why.
[[nodiscard]] constexpr std::string_view caption(MenuBarWaveMode mode, AnimationsLevel chosen, bool reduceMotion,
                                                 bool lowPowerMode) {
    if (mode == MenuBarWaveMode::on) {
        if (reduceMotion)
            return "Hidden because Reduce Motion is on in macOS.";
        if (chosen == AnimationsLevel::none)
            return "Hidden because Animations is set to None.";
        if (chosen == AnimationsLevel::fewer)
            return "Hidden because Animations is set to Fewer.";
        if (lowPowerMode)
            return "Hidden because Low Power Mode is on.";
    }
    return "Shows your music as a wave beside the menu bar icon.";
}

}  // namespace lq::MenuBarWaveWords
