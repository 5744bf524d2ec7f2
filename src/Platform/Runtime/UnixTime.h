#pragma once

#include "Platform/Runtime/Clocks.h"

#include <algorithm>

namespace lq {

[[nodiscard]] constexpr double toUnixSeconds(WallTime time) {
    return toSeconds(time.time_since_epoch());
}

/// To the millisecond, so that a time that comes from here is exactly the same again after it was stored as seconds.
/// One outside the years 1970 to 2255 becomes the nearest inside.
[[nodiscard]] constexpr WallTime fromUnixSeconds(double seconds) {
    constexpr double latest = 9e9;
    return WallTime{std::chrono::round<std::chrono::milliseconds>(fromSeconds(std::clamp(seconds, 0.0, latest)))};
}

}  // namespace lq
