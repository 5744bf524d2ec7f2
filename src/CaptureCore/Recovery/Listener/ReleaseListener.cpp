#include "CaptureCore/Recovery/Listener/ReleaseListener.h"

#include "CaptureCore/Recovery/Listener/ListenerLog.h"

namespace lq {
namespace {

constexpr Duration tickInterval = 1s;
constexpr Duration soundCheckInterval = 100ms;

/// The copy keeps the callback alive while it destroys its owner.
// NOLINTNEXTLINE(performance-unnecessary-value-param): the copy is the point
void callLast(std::function<void()> callback) {
    callback();
}

}  // namespace

ReleaseListener::ReleaseListener(Scheduler& scheduler, ReleaseListenerHost host, SessionBuilder buildSession,
                                 std::function<void()> onSoundHeard, std::function<void()> onEnded)
    : scheduler_(scheduler), host_(std::move(host)), buildSession_(std::move(buildSession)),
      onSoundHeard_(std::move(onSoundHeard)), onEnded_(std::move(onEnded)) {}

ReleaseListener::~ReleaseListener() {
    dropSession();
}

bool ReleaseListener::start(bool resumingAfterSleep) {
    if (isListening_)
        return false;
    monitor_ = {};
    const auto failure = buildSession();
    if (failure && !(resumingAfterSleep && failure == ReleaseListenerFailureKind::retryable))
        return false;

    isListening_ = true;
    listenerLog.info("listen: started");
    sinceTick_ = {};
    schedulePoll();
    return true;
}

void ReleaseListener::stop(std::string_view reason) {
    const bool wasListening = std::exchange(isListening_, false);
    monitorTask_.cancel();
    dropSession();
    if (!host_.leftovers.sweep())
        listenerLog.error("listen: an object of ours is still alive; retried before the next build");
    if (wasListening)
        listenerLog.info("listen: stopped ({})", reason);
}

void ReleaseListener::schedulePoll() {
    const Duration interval = ioAdvancing_ ? soundCheckInterval : tickInterval;
    monitorTask_ = scheduler_.after(interval, [this, interval] { poll(interval); });
}

// Every way through `poll`, `tick` and `rebuildSession` ends in `schedulePoll`, `reportSound` or `giveUp`, and touches
// nothing afterwards: the last two may have destroyed this listener.

void ReleaseListener::poll(Duration slept) {
    sinceTick_ += slept;
    if (session_ && session_->hasHeardSound())
        reportSound();
    else if (sinceTick_ >= tickInterval)
        tick();
    else
        schedulePoll();
}

void ReleaseListener::tick() {
    sinceTick_ = {};
    monitor_.advanceClock();
    const auto decision =
        session_ ? monitor_.decide(observe(), host_.anotherProcessIsRunningOutput) : ReleaseListenerDecision::rebuild;
    switch (decision) {
    case ReleaseListenerDecision::none: return schedulePoll();
    case ReleaseListenerDecision::rest: listenerLog.info("listen: rest"); [[fallthrough]];
    case ReleaseListenerDecision::rebuild: return rebuildSession();
    case ReleaseListenerDecision::end: return giveUp(monitor_.endReason());
    }
}

ReleaseListenerMonitor::Observation ReleaseListener::observe() {
    const std::uint64_t callbacks = session_->callbackCount();
    ioAdvancing_ = std::exchange(lastCallbacks_, callbacks) < callbacks;
    const AudioObjectID currentDefaultOutputID =
        host_.audio.get(systemAudioObject, property::defaultOutputDevice).valueOr(noAudioObject);
    return {.ioAdvancing = ioAdvancing_,
            .layoutChanged = session_->layoutChanged(),
            .layoutNeverMatched = session_->layoutNeverMatched(),
            .isStale = session_->aggregateIsLost() || session_->outputDevice() != currentDefaultOutputID};
}

std::optional<ReleaseListenerFailureKind> ReleaseListener::buildSession() {
    lastCallbacks_ = 0;
    ioAdvancing_ = false;
    ReleaseListenerBuildResult result =
        host_.leftovers.sweep() ? buildSession_(host_)
                                : ReleaseListenerBuildFailure{.detail = "an earlier listener could not be released"};
    if (auto* failure = std::get_if<ReleaseListenerBuildFailure>(&result)) {
        if (failure->leftover)
            host_.leftovers.keep(std::move(failure->leftover));
        listenerLog.error("listen: refused ({})", failure->detail);
        monitor_.noteFailedBuild();
        return failure->kind;
    }
    session_ = std::get<std::unique_ptr<ReleaseListenerSession>>(std::move(result));
    monitor_.noteBuilt();
    return std::nullopt;
}

void ReleaseListener::rebuildSession() {
    dropSession();
    if (buildSession() == ReleaseListenerFailureKind::permanent || monitor_.hasRunOutOfBuilds())
        giveUp("builds failed");
    else
        schedulePoll();
}

void ReleaseListener::dropSession() {
    if (auto session = std::move(session_); session && !session->teardown())
        host_.leftovers.keep(std::move(session));
}

void ReleaseListener::reportSound() {
    stop("sound heard");
    listenerLog.info("listen: sound heard; starting again");
    callLast(onSoundHeard_);
}

void ReleaseListener::giveUp(std::string_view reason) {
    stop(reason);
    callLast(onEnded_);
}

}  // namespace lq
