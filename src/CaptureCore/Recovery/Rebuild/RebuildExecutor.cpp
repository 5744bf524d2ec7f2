/*
 * Carries out one rebuild as teardown and build, turns every way it can end into an outcome, and
 * later acts on the final one. `rebuildOutput` may run several times in a burst, while `conclude`
 * is meant for its last attempt: it writes the ledger, parks or watches the output, and sends the
 * event. Every outcome from `retry` on carries an error, which `conclude` dereferences without
 * asking.
 */
#include "CaptureCore/Recovery/Rebuild/RebuildExecutor.h"

#include "CaptureCore/Pipeline/PipelineLog.h"

namespace lq {

namespace {

using Outcome = TransitionRebuildAttempt::Outcome;

/// These rebuilds happen in the middle of playback on an output that stays, where an unmuted moment would be heard. A
/// rebuild after a settle finds the hold that the break began.
bool holdsOldTaps(CaptureRebuildReason reason) {
    return reason == CaptureRebuildReason::mixerTopology || reason == CaptureRebuildReason::processList;
}

}  // namespace

RebuildExecutor::RebuildExecutor(AudioPath& path, TapHolds& holds, OutputParking& parking, RebuildLedger& ledger,
                                 PipelineEvents& events, RebuildObserver& observer)
    : path_(path), holds_(holds), parking_(parking), ledger_(ledger), events_(events), observer_(observer) {}

TransitionRebuildAttempt RebuildExecutor::rebuildOutput(CaptureRebuildReason reason) {
    const bool wasParked = path_.parkedReason().has_value();
    // A hold that is already active is carried on under the new reason, whatever that is.
    // Otherwise a retry or the build after a settle would release the old taps before new ones
    // exist.
    if (holdsOldTaps(reason) || holds_.rebuild.isActive())
        holds_.rebuild.begin(reason);
    else
        holds_.rebuild.end(RebuildHoldEnd::otherRebuild);
    // The build is not tried on top of a teardown that failed.
    if (const auto error = path_.teardown())
        return {Outcome::terminal, reason, error};

    try {
        // A rested path starts with the next sound, whose attack a fade would soften.
        const bool fadeIn = reason != CaptureRebuildReason::idle;
        path_.build(fadeIn, [this] { holds_.sleep.noteTapsMade(); });
    } catch (const CapturePipelineError& error) {
        // Whether the path can be reused decides between another try and giving up. It is asked
        // before the unsupported case, so a refusal that left something behind is terminal and
        // does not park.
        if (!path_.isReusable())
            return {Outcome::terminal, reason, error};
        return {error.unsupportedOutput ? Outcome::unsupported : Outcome::retry, reason, error};
    } catch (const std::exception& error) {
        // Other exceptions are wrapped as well, so that the attempt has an error to report.
        return {path_.isReusable() ? Outcome::retry : Outcome::terminal, reason,
                CapturePipelineError(CaptureStage::defaultOutput, error.what())};
    }

    // Reached only with a running path: earlier failures no longer count, and the next one is
    // watched and announced afresh.
    parking_.reset();
    if (wasParked)
        pipelineLog.notice("unpark: {} now served", path_.output().name);
    observer_.pathWasRebuilt(reason);
    return {Outcome::completed, reason};
}

std::optional<CapturePipelineError> RebuildExecutor::breakPath(CaptureRebuildReason reason) {
    // The observer is told while the path still runs, and the hold begins before the teardown that
    // would otherwise take the taps away.
    observer_.pathWillBreak();
    // Without its taps every app would play on the next output at full volume and unequalized until the settle is over.
    holds_.rebuild.begin(reason);
    return path_.teardown();
}

void RebuildExecutor::conclude(const TransitionRebuildAttempt& attempt, const PendingRebuild& burst) {
    switch (attempt.outcome) {
    case Outcome::notNeeded: observer_.pathIsCurrent(); break;
    case Outcome::completed:
        observer_.pathIsCurrent();
        // Recorded before the event is sent, because the event carries a snapshot taken at that
        // moment.
        ledger_.recordSuccess(attempt.reason, burst);
        events_.send(
            CaptureEvent::OutputRebuilt{attempt.reason, burst.previousDeviceUID.value_or(""), events_.snapshot()});
        break;
    case Outcome::unsupported:
        ledger_.recordRebuildFacts(attempt.reason, burst);
        // A refused output is a state to wait in and not an error, so an error from an earlier
        // rebuild is cleared too.
        ledger_.recordError(std::nullopt);
        parking_.park(*attempt.error->unsupportedOutput);
        break;
    case Outcome::retry:
    case Outcome::terminal:
        if (attempt.reason == CaptureRebuildReason::serviceRestart)
            observer_.serviceRestartRecoveryFailed();
        recordRebuildFailure(attempt.reason, burst, *attempt.error);
        break;
    }
}

void RebuildExecutor::recordRebuildFailure(CaptureRebuildReason reason, const PendingRebuild& burst,
                                           const CapturePipelineError& error) {
    // With no new path to follow, holding on would keep the apps muted. Both holds end before
    // anything is reported.
    holds_.end(SleepHoldEnd::terminalFailure, RebuildHoldEnd::terminalFailure);
    ledger_.recordRebuildFacts(reason, burst);
    ledger_.recordError(error);
    // Comes after a failure of any kind, so the next park may ask for its one recheck again.
    parking_.allowRecheck();
    parking_.watchAfterFailure(reason, error);
    pipelineLog.error("rebuild failed: reason={} stage={} detail={}", rawValue(reason), title(error.stage),
                      error.detail);
    events_.send(CaptureEvent::OutputRebuildFailed{reason, burst.previousDeviceUID.value_or(""), error});
}

}  // namespace lq
