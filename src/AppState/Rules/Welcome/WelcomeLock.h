#pragma once

#include <algorithm>

/// The wait before the welcome sheet can be left. `elapsed` is the seconds since it was shown.
namespace lq::WelcomeLock {

inline constexpr double seconds = 5;

[[nodiscard]] constexpr double progress(double elapsed) {
    return elapsed > 0 ? std::min(elapsed / seconds, 1.0) : 0.0;
}

[[nodiscard]] constexpr bool isUnlocked(double elapsed) {
    return elapsed >= seconds;
}

}  // namespace lq::WelcomeLock
