/*
 * Judges access to the system's sound by watching the pipeline after a start. `beginCheck` spawns
 * a task that looks once per `checkInterval` until there is a verdict; `conclude` then remembers
 * what was learned, settles the permission and tells the owner.
 */
#include "Lumaquintrel/Audio/Status/AudioAccess.h"

namespace lq {

void AudioAccess::beginCheck() {
    permission = SystemAudioPermissionState::checking;
    check_ = scheduler_.spawn(runCheck());
}

Task<> AudioAccess::runCheck() {
    // The callback count at this moment is the baseline, so callbacks from before the check do not
    // count as its evidence.
    FirstAudioCheck check(pipeline_.snapshot().callbackCount);
    while (std::holds_alternative<FirstAudioCheck::Waiting>(check.verdict())) {
        co_await scheduler_.sleep(checkInterval);
        check.tick(evidence(), [this](const auto&) { return pipeline_.anotherAppIsPlaying(); });
    }
    conclude(check.verdict());
}

FirstAudioCheck::Evidence AudioAccess::evidence() const {
    const CaptureSnapshot snapshot = pipeline_.snapshot();
    return {.isRunning = snapshot.isRunning,
            .callbackCount = snapshot.callbackCount,
            .nonZeroBufferCount = snapshot.nonZeroBufferCount,
            .isFollowingDefaultOutput = pipeline_.followsDefaultOutput(),
            .hasPendingOutputTransition = pipeline_.isRebuildPending(),
            .isSetAside = snapshot.unsupportedOutput.has_value()};
}

void AudioAccess::conclude(const FirstAudioCheck::Verdict& verdict) {
    std::optional<int> silentSeconds;
    // Compared with the stored judgement before `remember` can replace it below. `std::get` throws
    // for another kind of verdict, so `silenceShowsRefusal` may be true for this one alone.
    if (silenceShowsRefusal(verdict, stored()))
        silentSeconds = std::get<FirstAudioCheck::SilentWhileAnotherAppPlayed>(verdict).seconds;
    if (const auto learned = afterFirstAudioCheck(verdict, stored()))
        remember(*learned);
    // A permission that was found to be required in the meantime is not overwritten.
    if (permission == SystemAudioPermissionState::checking)
        permission = SystemAudioPermissionState::ready;
    onVerdict_(silentSeconds);
}

void AudioAccess::remember(SystemAudioAccess access) {
    if (remembers_ && stored() != access)
        store_.save(access);
}

}  // namespace lq
