/*
 * Decides when a path that has had no callback yet is worth a look, and when the looks add up to a
 * trip. The tick calls `shouldLook`, and a yes has to be followed by `record`; callbacks above the
 * armed count, or a trip, reset the whole object to its disarmed default.
 */
#include "CaptureCore/Recovery/OwnOutput/OwnOutputStartGuard.h"

namespace lq {

namespace {

constexpr int ticksBetweenLooks = 30;
constexpr int streakThatTrips = 3;

}  // namespace

bool OwnOutputStartGuard::shouldLook(std::uint64_t callbacks) {
    if (!armedCallbacks_ || callbacks > *armedCallbacks_) {
        *this = {};
        return false;
    }
    if (++ticksSinceLook_ < ticksBetweenLooks && !lookNextTick_) {
        streak_ = 0;
        return false;
    }
    lookNextTick_ = false;
    ticksSinceLook_ = 0;
    return true;
}

bool OwnOutputStartGuard::record(bool tappedProcessPlays) {
    if (!armedCallbacks_)
        return false;
    streak_ = tappedProcessPlays ? streak_ + 1 : 0;
    // Playing on ticks 1, 2 and 3 trips the guard on the third; one silent look sets the streak to
    // 0, and without a hint the next look is 30 ticks off.
    lookNextTick_ = tappedProcessPlays;
    if (streak_ < streakThatTrips)
        return false;
    *this = {};
    return true;
}

}  // namespace lq
