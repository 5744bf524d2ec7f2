#include "CaptureCore/Recovery/Health/SilentStallDetector.h"

namespace lq {

namespace {

/// Fewer in a second are a click or the tail of a sound, not audio.
constexpr std::uint64_t buffersThatAreAudio = 10;

}  // namespace

bool SilentStallDetector::tick(std::uint64_t nonZeroBufferCount) {
    const bool counterRestarted = nonZeroBufferCount < nonZeroBaseline_;
    const std::uint64_t newBuffers = nonZeroBufferCount - (counterRestarted ? 0 : nonZeroBaseline_);
    nonZeroBaseline_ = nonZeroBufferCount;

    heardAudioLastTick_ = newBuffers >= buffersThatAreAudio;
    if (heardAudioLastTick_) {
        hasHeardAudio_ = true;
        isArmed_ = true;
        silentSeconds_ = 0;
        return false;
    }
    return isArmed_ && ++silentSeconds_ % stallSeconds == 0;
}

void SilentStallDetector::disarm() {
    isArmed_ = false;
    silentSeconds_ = 0;
}

}  // namespace lq
