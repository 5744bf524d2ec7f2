/*
 * Steps a verdict once per tick from the evidence of that second. Two counters, one for silent
 * seconds and one for seconds not running, carry over between ticks until one reaches its limit.
 */
#include "AppState/Rules/Access/FirstAudioCheck.h"

namespace lq {

FirstAudioCheck::Verdict FirstAudioCheck::tick(const Evidence& evidence, const PlayingTest& anotherAppIsPlaying) {
    if (std::holds_alternative<Waiting>(verdict_)) {
        verdict_ = judge(evidence, anotherAppIsPlaying);
        // Updated only after judge, which compares the new count with the old one.
        previousCallbackCount_ = evidence.callbackCount;
    }
    return verdict_;
}

FirstAudioCheck::Verdict FirstAudioCheck::judge(const Evidence& evidence, const PlayingTest& anotherAppIsPlaying) {
    if (evidence.isRunning && evidence.nonZeroBufferCount > 0)
        return Heard{};
    if (!evidence.isFollowingDefaultOutput)
        return GaveUp{};
    if (evidence.isSetAside) {
        consecutiveSilentSeconds_ = 0;
        secondsNotRunning_ = 0;
        return Waiting{};
    }

    if (!evidence.isRunning) {
        consecutiveSilentSeconds_ = 0;
        // A pending transition pauses this count without resetting it, since the increment is then
        // skipped.
        if (!evidence.hasPendingOutputTransition && ++secondsNotRunning_ >= notRunningSecondsToGiveUp)
            return GaveUp{};
        return Waiting{};
    }

    secondsNotRunning_ = 0;
    const bool shouldHaveHeard = evidence.callbackCount > previousCallbackCount_ && anotherAppIsPlaying(evidence);
    // The seconds must be consecutive: after four, one without new callbacks or another app
    // playing starts again from 0.
    consecutiveSilentSeconds_ = shouldHaveHeard ? consecutiveSilentSeconds_ + 1 : 0;
    if (consecutiveSilentSeconds_ >= silentSecondsToDecide)
        return SilentWhileAnotherAppPlayed{consecutiveSilentSeconds_};
    return Waiting{};
}

}  // namespace lq
