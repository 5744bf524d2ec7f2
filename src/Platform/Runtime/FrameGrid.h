#pragma once

#include "Platform/Runtime/Clocks.h"

#include <cmath>

namespace lq {

/// The wait until the next tick of a drawing that redraws `perSecond` times a second, or of what feeds one, on one grid
/// of the continuous clock for everything: the ticks fall at whole multiples of 1 / `perSecond` seconds. The window
/// paints once for everything that asked before it got round to it, so drawings whose paces divide one another share
/// their frames, where each on a pace of its own would cost the window a frame of its own, and a feed on the same grid
/// wakes the program in the same turn as the drawings that it feeds. At least half a tick, so that a late tick does
/// not bring on another at once.
[[nodiscard]] inline Duration untilNextFrame(Instant now, double perSecond) {
    constexpr double second = 1e9;
    const auto nanoseconds = static_cast<double>(now.time_since_epoch().count());
    const double next = std::floor(nanoseconds * perSecond / second + 0.5) + 1;
    return Duration{static_cast<Duration::rep>(std::ceil(next * second / perSecond) - nanoseconds)};
}

/// The same for a pace given as an interval in seconds.
[[nodiscard]] inline Duration untilNextFrameEvery(Instant now, double seconds) {
    // Rounded, so that a sixtieth and a thirtieth of a second land on the same grid.
    return untilNextFrame(now, std::round(1e6 / seconds) / 1e6);
}

}  // namespace lq
