#pragma once

#include <chrono>

namespace lq {

using namespace std::chrono_literals;

using Duration = std::chrono::nanoseconds;

/// Keeps counting while the machine sleeps. Read it with `Scheduler::now`.
struct ContinuousClock {
    using duration = Duration;
};

/// Stops while the machine sleeps. Read it with `Scheduler::uptime`.
struct SuspendingClock {
    using duration = Duration;
};

using Instant = std::chrono::time_point<ContinuousClock>;
using SuspendingInstant = std::chrono::time_point<SuspendingClock>;
using WallTime = std::chrono::system_clock::time_point;

[[nodiscard]] constexpr double toSeconds(Duration duration) {
    return std::chrono::duration<double>(duration).count();
}

[[nodiscard]] constexpr double toMilliseconds(Duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

/// `seconds` must be finite and within some 290 years of zero.
[[nodiscard]] constexpr Duration fromSeconds(double seconds) {
    return std::chrono::round<Duration>(std::chrono::duration<double>(seconds));
}

}  // namespace lq
