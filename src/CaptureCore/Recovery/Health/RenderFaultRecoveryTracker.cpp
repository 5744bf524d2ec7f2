/*
 * Compares the running total of faults with the highest total already dealt with, so several
 * faults between two calls get one decision. A fault that must wait stays unhandled, and the
 * caller is to ask again at nextAttemptAt().
 */
#include "CaptureCore/Recovery/Health/RenderFaultRecoveryTracker.h"

#include <array>

namespace lq {

namespace {

/// The least time since the last attempt, by the number of attempts made.
constexpr std::array backOff{0ms, 250ms, 500ms, 1000ms, 2000ms};

/// A longer pause between two attempts begins a new run.
constexpr Duration longestPauseInARun = 30s;

}  // namespace

RenderFaultRecoveryDecision RenderFaultRecoveryTracker::observe(std::uint64_t totalFaults, Instant now,
                                                                const std::function<bool()>& isCovered) {
    if (totalFaults <= handledFaultCount_)
        return RenderFaultRecoveryDecision::none;

    const bool continuesRun = lastAttemptAt_ && now - *lastAttemptAt_ <= longestPauseInARun;
    // After five attempts the next fault gives up, unless more than 30 s have passed since the
    // last attempt.
    if (continuesRun && consecutiveFaultCount_ >= std::ssize(backOff)) {
        markHandled(totalFaults);
        return RenderFaultRecoveryDecision::giveUp;
    }
    // With two attempts made, the third waits until 500 ms after the second.
    if (continuesRun && now - *lastAttemptAt_ < backOff[consecutiveFaultCount_])
        return RenderFaultRecoveryDecision::none;

    // A covered fault is marked too, but uses up none of the five attempts.
    markHandled(totalFaults);
    if (isCovered())
        return RenderFaultRecoveryDecision::covered;
    consecutiveFaultCount_ = continuesRun ? consecutiveFaultCount_ + 1 : 1;
    lastAttemptAt_ = now;
    return RenderFaultRecoveryDecision::attempt;
}

Instant RenderFaultRecoveryTracker::nextAttemptAt() const {
    if (!lastAttemptAt_)
        return {};
    // After the fifth attempt the count is one past the last index, so it is held at the 2000 ms
    // entry.
    return *lastAttemptAt_ + backOff.at(std::min<std::size_t>(consecutiveFaultCount_, backOff.size() - 1));
}

}  // namespace lq
