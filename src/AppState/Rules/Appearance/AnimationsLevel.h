#pragma once

#include "Platform/Text/RawValue.h"

#include <set>
#include <string_view>

namespace lq {

/// How much the interface moves.
enum class AnimationsLevel { all, fewer, none };

constexpr auto rawValues(AnimationsLevel) {
    return std::array{"all", "fewer", "none"};
}

[[nodiscard]] std::string_view title(AnimationsLevel level);

/// The user's choice, as the system's Reduce Motion and Low Power Mode override it.
[[nodiscard]] AnimationsLevel effective(AnimationsLevel chosen, bool reduceMotion, bool lowPowerMode);

[[nodiscard]] constexpr bool holdsLightStill(AnimationsLevel level) {
    return level != AnimationsLevel::all;
}

/// The wave updates every two seconds instead of moving with the music.
[[nodiscard]] constexpr bool slowsWave(AnimationsLevel level) {
    return level == AnimationsLevel::none;
}

/// The settings row of the choice.
struct AnimationsRow {
    AnimationsLevel shown{};
    bool isEnabled = true;
    std::string_view line;
    std::set<AnimationsLevel> unavailable;  ///< Listed, but not selectable.

    [[nodiscard]] static AnimationsRow from(AnimationsLevel chosen, bool reduceMotion, bool lowPowerMode);

    bool operator==(const AnimationsRow&) const = default;
};

}  // namespace lq
