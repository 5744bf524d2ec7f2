/*
 * Gathers requests into one burst and decides when the executor runs. A request without a reason
 * first asks whether the output changed; if so, the path is taken down and a settle waits for
 * quiet before the attempts. Other requests go straight to a series of delayed attempts.
 * `pending_` holds the burst's facts from the first request until `conclude` or `cancel` empties
 * it, and `settle_` exists from the break until the make window is over. Sleep cancels all work,
 * but leaves some facts for the wake.
 */
#include "CaptureCore/Recovery/Rebuild/RebuildScheduler.h"

#include "CaptureCore/Pipeline/PipelineLog.h"
#include "CaptureCore/Recovery/Rebuild/OutputRebuildNeed.h"

namespace lq {

namespace {

using Outcome = TransitionRebuildAttempt::Outcome;

// The wait before each attempt.
constexpr Duration standardRebuildDelays[]{150ms, 100ms, 100ms, 125ms, 125ms};
// The first attempt needs no wait, because the settle has just waited.
constexpr Duration settleRebuildDelays[]{0ms, 100ms, 100ms, 125ms, 125ms};
// Ten attempts with 20 s of waiting in all, against five with 600 ms in the standard list.
constexpr Duration serviceRestartRebuildDelays[]{250ms, 250ms, 500ms, 1s, 1s, 2s, 2s, 3s, 5s, 5s};

/// How long after a settle's attempts it is still noted whether an app started or stopped playing.
constexpr Duration makeWindowTail = 300ms;

void logWaitWithoutPath(AudioSystem& audio, const AudioPath& path) {
    const auto output = findDefaultOutputDevice(audio);
    const char* const after = path.parkedReason() ? "park" : path.formatWatch().isInstalled() ? "watch" : "failure";
    pipelineLog.notice("settle: {} after {}; waiting for quiet", output ? output->name : "unknown", after);
}

}  // namespace

RebuildScheduler::RebuildScheduler(Scheduler& scheduler, AudioSystem& audio, const PipelineMode& mode, AudioPath& path,
                                   RebuildExecutor& executor, OutputParking& parking, RebuildLedger& ledger,
                                   PipelineEvents& events)
    : scheduler_(scheduler), audio_(audio), mode_(mode), path_(path), executor_(executor), parking_(parking),
      ledger_(ledger), events_(events) {}

void RebuildScheduler::requestRebuild(std::optional<CaptureRebuildReason> reason) {
    if (!mode_.reactsToChanges())
        return;
    notePendingRebuild(reason);
    // While the settle still waits, a request is only noted with it, and its reason stays in
    // `pending_` for the attempts that follow. A service restart does not wait for quiet: it ends
    // the settle and starts its own attempts.
    if (settle_ && settle_->isSettling() && reason != CaptureRebuildReason::serviceRestart) {
        settle_->noteSettleRequest();
        return;
    }

    endSettle();
    if (settleIfOutputChanged())
        return;
    if (pending_.forcedReason == CaptureRebuildReason::serviceRestart)
        task_ = scheduler_.spawn(runRebuildAttempts(serviceRestartRebuildDelays));
    else
        task_ = scheduler_.spawn(runRebuildAttempts(standardRebuildDelays));
}

void RebuildScheduler::rebuildAtOnce(CaptureRebuildReason reason) {
    cancel();
    notePendingRebuild(reason);
    // Runs within the call, without a delay. If it may be tried again, the normal series takes
    // over the same burst, so the recorded start stays that of this first attempt.
    const TransitionRebuildAttempt attempt = executor_.rebuildOutput(reason);
    if (attempt.outcome == Outcome::retry)
        requestRebuild(reason);
    else
        conclude(attempt);
}

void RebuildScheduler::cancel() {
    endSettle();
    task_.cancel();
    pending_ = {};
    sleepInterruptedServiceRestartRecovery_ = false;
}

void RebuildScheduler::pauseForSleep() {
    // A settle has taken the path down already, and with it the memory of its device.
    const auto deviceBeforeSettle = settle_ ? pending_.previousDeviceUID : std::nullopt;
    // Read before `cancel` and stored after it, because `cancel` clears both the pending burst and
    // the flag.
    const bool wasRecoveringFromRestart = pending_.forcedReason == CaptureRebuildReason::serviceRestart;
    cancel();
    sleepInterruptedServiceRestartRecovery_ = wasRecoveringFromRestart;
    pending_.previousDeviceUID = deviceBeforeSettle.value_or(path_.output().uid);
    // Dropouts are counted from the time of going to sleep. The start time stays empty, so the
    // duration begins with the request after the wake.
    pending_.dropoutBaseline = path_.renderer().totals().dropouts;
}

void RebuildScheduler::resumeAfterWake() {
    // An interrupted service restart recovery goes on under its own reason and thus gets the long
    // series of delays again.
    const bool resumesRecovery = std::exchange(sleepInterruptedServiceRestartRecovery_, false);
    requestRebuild(resumesRecovery ? CaptureRebuildReason::serviceRestart : CaptureRebuildReason::sleepWake);
}

void RebuildScheduler::notePendingRebuild(std::optional<CaptureRebuildReason> reason) {
    // A later request without a reason does not erase an earlier one. With requests at 0 ms and 80
    // ms, the start, device and dropout baseline remain those of 0 ms.
    if (reason)
        pending_.forcedReason = reason;
    if (!pending_.previousDeviceUID)
        pending_.previousDeviceUID = path_.output().uid;
    if (!pending_.startedAt)
        pending_.startedAt = scheduler_.now();
    if (!pending_.dropoutBaseline)
        pending_.dropoutBaseline = path_.renderer().totals().dropouts;
}

bool RebuildScheduler::settleIfOutputChanged() {
    const bool wasRunning = path_.isRunning();
    // A forced reason skips the settle. True from this method means that the burst has been taken
    // over, by a settle or by a failed break already concluded, so the caller must stop.
    if (pending_.forcedReason || !(wasRunning || path_.isReusable()))
        return false;
    const auto need = outputRebuildNeed(audio_, path_);
    if (!need)
        return false;

    // Taken before the teardown, so that the recorded settle time includes it.
    const Instant breakInstant = scheduler_.now();
    if (!wasRunning) {
        logWaitWithoutPath(audio_, path_);
    } else if (const auto error = executor_.breakPath(need->reason)) {
        conclude({Outcome::terminal, need->reason, error});
        return true;
    }
    // Has to exist before the task is spawned, since the task dereferences it at once.
    settle_.emplace(scheduler_, audio_, breakInstant, need->reason, wasRunning);
    task_ = scheduler_.spawn(runSettleWindow());
    return true;
}

void RebuildScheduler::endSettle() {
    // Only a settle that got as far as its attempts has an answer to record; one cut short while
    // waiting leaves none.
    if (settle_ && !settle_->isSettling())
        ledger_.recordMakeWindow(settle_->processOutputChangedDuringMake());
    makeWindow_.cancel();
    settle_.reset();
}

Task<> RebuildScheduler::runSettleWindow() {
    // The deadline is read again after each sleep, because requests noted meanwhile may have moved
    // it.
    while (scheduler_.now() < settle_->deadline())
        co_await scheduler_.sleep(settle_->deadline() - scheduler_.now());
    ledger_.recordSettle(scheduler_.now() - settle_->breakInstant(), settle_->endsAtCap());
    settle_->beginMakeWindow();
    co_await runRebuildAttempts(settleRebuildDelays);
}

Task<> RebuildScheduler::runRebuildAttempts(std::span<const Duration> delays) {
    TransitionRebuildAttempt attempt;
    for (const Duration delay : delays) {
        if (delay > Duration::zero())
            co_await scheduler_.sleep(delay);
        // The output may have changed during the delay. The settle then brings its own task and
        // the burst stays open, so this one leaves without concluding.
        if (!settle_ && settleIfOutputChanged())
            co_return;

        attempt = attemptTransitionRebuild();
        if (attempt.outcome != Outcome::retry)
            break;
        // Something other than a refusal went wrong, so a later refusal is worth announcing again.
        if (!path_.parkedReason())
            events_.forgetAnnouncement();
        // Keeps the reason for the remaining attempts. Without it, the next look could find the
        // known output in its known format and report that nothing is needed while the path is
        // down.
        if (!pending_.forcedReason)
            pending_.forcedReason = attempt.reason;
    }
    conclude(attempt);
}

TransitionRebuildAttempt RebuildScheduler::attemptTransitionRebuild() {
    const auto need = outputRebuildNeed(audio_, path_, pending_.forcedReason);
    if (!need)
        return {Outcome::notNeeded};
    // The old path is not torn down for a build that is bound to fail; this only uses up one
    // attempt.
    if (need->unreadable)
        return {Outcome::retry, need->reason, need->unreadable};
    if (pending_.forcedReason)
        return executor_.rebuildOutput(*pending_.forcedReason);

    const CaptureRebuildReason reason = reasonAfterChange(need->reason);
    // On a new output even the same failure has to be watched again.
    if (reason == CaptureRebuildReason::defaultOutput)
        parking_.forgetWatchedFailure();
    return executor_.rebuildOutput(reason);
}

CaptureRebuildReason RebuildScheduler::reasonAfterChange(CaptureRebuildReason foundReason) const {
    if (!settle_ || !settle_->broke())
        return foundReason;
    // To a path that is down every output looks new, so the UIDs have to tell whether this one is.
    const auto output = findDefaultOutputDevice(audio_);
    // If the output goes from A to B and back to A during the settle, the rebuild keeps the reason
    // of the break; if it ends on B, the reason is the default output. An output that cannot be
    // found counts as changed.
    const bool isSameOutput = output && output->uid == pending_.previousDeviceUID;
    return isSameOutput ? settle_->breakReason() : CaptureRebuildReason::defaultOutput;
}

void RebuildScheduler::conclude(const TransitionRebuildAttempt& attempt) {
    // The burst is closed before the owner hears of it: what the owner asks for in reply is a new one.
    task_.cancel();
    const PendingRebuild burst = std::exchange(pending_, {});
    // The settle outlives its attempts by 300 ms so that late changes still count. The timer is
    // set before the owner hears of the result, so a request or cancel made in reply can end the
    // settle early.
    if (settle_)
        makeWindow_ = scheduler_.after(makeWindowTail, [this] { endSettle(); });
    executor_.conclude(attempt, burst);
}

}  // namespace lq
