/*
 * Keeps taps alive across a system sleep, so their apps stay muted until the path built after the
 * wake calls back. begin() sets a long deadline, which a wake replaces with a shorter one:
 * noteWake() when it is announced, or observeClocks() when only the clocks show it. All the state
 * of one hold sits in active_, and end() destroys the taps before clearing it.
 */
#include "CaptureCore/Recovery/Holds/SleepHold.h"

#include "CaptureCore/Pipeline/PipelineLog.h"
#include "CaptureCore/Recovery/Holds/HoldPolling.h"

namespace lq {

namespace {

// Measured on the clock that stands still while the machine sleeps, so a long sleep uses up none
// of it.
constexpr Duration limitBeforeSleep = 35s;
constexpr Duration limitAfterUnannouncedWake = 10s;
constexpr Duration limitAfterWake = 2s;

/// The two clocks drift apart by this much only when the machine has slept.
constexpr Duration shortestSleep = 1s;

std::string_view rawValue(SleepHoldEnd end) {
    switch (end) {
    case SleepHoldEnd::firstCallback: return "firstCallback";
    case SleepHoldEnd::deadline: return "deadline";
    case SleepHoldEnd::stop: return "stop";
    case SleepHoldEnd::park: return "park";
    case SleepHoldEnd::terminalFailure: return "terminalFailure";
    case SleepHoldEnd::release: return "release";
    case SleepHoldEnd::serviceRestart: return "serviceRestart";
    case SleepHoldEnd::prepareFailed: return "prepareFailed";
    case SleepHoldEnd::notFollowing: return "notFollowing";
    }
    return {};
}

}  // namespace

SleepHold::SleepHold(Scheduler& scheduler, const PipelineMode& mode, AudioPath& path)
    : scheduler_(scheduler), mode_(mode), path_(path), taps_(path.objects()) {}

void SleepHold::begin(const std::vector<QuarantinedTap>& alreadyHeld) {
    taps_.add(alreadyHeld);
    taps_.add(path_.buses().surrenderTaps());
    const SuspendingInstant now = scheduler_.uptime();
    // Beginning again replaces the whole state, so the deadline starts afresh and any earlier wake
    // is forgotten.
    active_ = Active{.deadline = now + limitBeforeSleep, .lastSuspending = now, .lastContinuous = scheduler_.now()};
    poll_ = scheduler_.spawn(pollHold(scheduler_, [this] { check(); }));
}

void SleepHold::noteWake() {
    pipelineLog.notice("sleep hold: didWake held={} suspended={}", active_.has_value(),
                       mode_.isSuspendedForSystemSleep);
    // A wake counts only while the mode still says suspended, so this has to be called before that
    // flag is cleared.
    if (!active_ || !mode_.isSuspendedForSystemSleep)
        return;
    active_->wokeAt = scheduler_.uptime();
    active_->deadline = *active_->wokeAt + limitAfterWake;
}

void SleepHold::noteTapsMade() {
    // The flag is exchanged only once a wake is known, so taps made earlier do not use up the one
    // log line.
    if (active_ && active_->wokeAt && !std::exchange(active_->loggedBuildTaps, true))
        pipelineLog.notice("sleep hold: wake build made its taps msSinceWake={}", millisecondsSinceWake());
}

void SleepHold::end(SleepHoldEnd why) {
    if (!active_)
        return;
    poll_.cancel();
    const std::size_t tapCount = taps_.count();
    taps_.release();
    // Logged before the state is cleared, because the time since the wake is read from it.
    pipelineLog.notice("sleep hold: ended reason={} msSinceWake={} heldTaps={}", rawValue(why), millisecondsSinceWake(),
                       tapCount);
    active_.reset();
}

void SleepHold::check() {
    const SuspendingInstant now = scheduler_.uptime();
    // Comes first, so that a wake found in this poll moves the deadline before it is tested below.
    observeClocks(now, scheduler_.now());
    if (!mode_.followsDefaultOutput)
        end(SleepHoldEnd::notFollowing);
    else if (path_.isRunning() && !mode_.isSuspendedForSystemSleep && path_.renderer().callbackCount() > 0)
        end(SleepHoldEnd::firstCallback);
    else if (now >= active_->deadline)
        end(SleepHoldEnd::deadline);
}

void SleepHold::observeClocks(SuspendingInstant suspendingNow, Instant continuousNow) {
    // If the continuous clock moved 8.02 s and the suspending one 0.02 s since the last poll, the
    // machine slept 8 s.
    const Duration slept = (continuousNow - active_->lastContinuous) - (suspendingNow - active_->lastSuspending);
    // Skipped once a wake was announced, so the 2 s limit is not stretched to 10 s. An
    // announcement that comes later still shortens it.
    if (!active_->wokeAt && slept >= shortestSleep)
        active_->deadline = suspendingNow + limitAfterUnannouncedWake;
    // Moved on at each poll, so small differences between the clocks do not add up to a false
    // sleep.
    active_->lastSuspending = suspendingNow;
    active_->lastContinuous = continuousNow;
}

long SleepHold::millisecondsSinceWake() const {
    // -1 in the log means that no wake was announced. Call it only while a hold is active.
    return active_->wokeAt ? wholeMilliseconds(scheduler_.uptime() - *active_->wokeAt) : -1;
}

}  // namespace lq
