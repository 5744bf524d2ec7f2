/*
 * Counts the unbroken seconds in which callbacks arrive and another app plays but nothing is
 * heard, and fires at fifteen.
 */
#include "CaptureCore/Recovery/Health/SilentCaptureDetector.h"

namespace lq {

namespace {

constexpr int secondsBeforeRelease = 15;

}  // namespace

std::optional<int> SilentCaptureDetector::tick(bool ioAdvanced, bool hasDeliveredAudio, bool anotherProcessPlaying) {
    if (hasDeliveredAudio)
        isDisarmed_ = true;
    if (isDisarmed_ || !ioAdvanced || !anotherProcessPlaying) {
        // After 14 silent seconds, one tick without callbacks starts the count again from zero.
        consecutiveSilentSeconds_ = 0;
        return std::nullopt;
    }
    if (++consecutiveSilentSeconds_ < secondsBeforeRelease)
        return std::nullopt;
    isDisarmed_ = true;
    return consecutiveSilentSeconds_;
}

}  // namespace lq
