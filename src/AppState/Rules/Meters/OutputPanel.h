#pragma once

#include "AppState/Rules/Appearance/AnimationsLevel.h"
#include "Platform/Text/RawValue.h"

#include <optional>

// The rules of the Studio's output panel. Times are seconds of uptime.

namespace lq {

enum class OutputPanelView { wave, bars };

constexpr auto rawValues(OutputPanelView) {
    return std::array{"wave", "bars"};
}

/// When the idle dot starts: two seconds after the output went quiet.
struct OutputPanelIdle {
    std::optional<double> dotStart;  ///< Nothing while the output sounds.

    /// Takes the output scope's word after each block, and answers whether `dotStart` changed.
    bool update(bool isSounding, std::optional<double> idleSince, double now);

    bool operator==(const OutputPanelIdle&) const = default;
};

/// The dot that glides to and fro in silence, from the right end first.
namespace OutputPanelDot {

inline constexpr double leftX = 2.5;
inline constexpr double rightX = 101.5;
inline constexpr double y = 21.5;
inline constexpr double sweepSeconds = 1.2;
inline constexpr double cycleSeconds = 2 * sweepSeconds;
inline constexpr double longestTail = 18;
/// The part of a cycle in which the tail grows to its full length after each turn.
inline constexpr double tailGrowth = longestTail / (2 * (rightX - leftX));

struct Position {
    double x = 0;
    double tail = 0;  ///< Its length.
    bool isMovingRight = false;
};

/// `elapsed` counts from `dotStart`.
[[nodiscard]] Position position(double elapsed);

}  // namespace OutputPanelDot

namespace OutputPanelFrameTime {

/// The time of a display frame that is due `offset` seconds from now. A wild offset is ignored.
[[nodiscard]] double time(double uptime, double offset);

}  // namespace OutputPanelFrameTime

namespace OutputPanelCadence {

/// The seconds between redraws.
[[nodiscard]] double interval(AnimationsLevel level);

}  // namespace OutputPanelCadence

}  // namespace lq
