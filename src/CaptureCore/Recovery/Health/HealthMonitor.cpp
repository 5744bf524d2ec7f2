/*
 * Runs a one-second loop over the current path and feeds its renderer's counters to separate
 * detectors. A tick looks for a stall first, then watches the own output, then looks for idleness
 * and last for a capture that never heard anything. Stalls and idleness end in a request to the
 * rebuild scheduler, while a silent capture goes to the callback given at construction.
 * watchNewPath() has to be called for each new path, since the detectors measure from the counts
 * it takes.
 */
#include "CaptureCore/Recovery/Health/HealthMonitor.h"

#include "CaptureCore/Pipeline/PipelineLog.h"

namespace lq {

namespace {

constexpr Duration tickInterval = 1s;
// Outlasts the path, as the time of the last request is kept across rebuilds. If audio stops 20 s
// after a request, the stall reports at 50, 80 and 110 s are ignored and the one at 140 s counts.
constexpr Duration leastTimeBetweenStallRebuilds = 120s;

}  // namespace

HealthMonitor::HealthMonitor(Scheduler& scheduler, const PipelineMode& mode, const AudioPath& path,
                             RebuildScheduler& rebuilds, OwnOutputWatch& ownOutput, RebuildLedger& ledger,
                             PipelineEvents& events, std::function<void(int)> releaseSilentCapture)
    : scheduler_(scheduler), mode_(mode), path_(path), rebuilds_(rebuilds), ownOutput_(ownOutput), ledger_(ledger),
      events_(events), releaseSilentCapture_(std::move(releaseSilentCapture)) {}

void HealthMonitor::watchNewPath(std::optional<CaptureRebuildReason> reason) {
    // The baselines are the renderer's present counts, so earlier buffers are not taken for
    // progress of the new path.
    lastCallbacks_ = path_.renderer().callbackCount();
    silentCaptureDetector_ = SilentCaptureDetector(trustsTaps(reason));
    silentStallDetector_ = SilentStallDetector(path_.renderer().nonZeroBufferCount());
    ownOutput_.watchNewPath();
    task_ = scheduler_.spawn(runMonitor());
}

bool HealthMonitor::trustsTaps(std::optional<CaptureRebuildReason> reason) const {
    using enum CaptureRebuildReason;
    // After trouble the new path has to prove itself, whatever earlier ones heard.
    if (reason == renderFault || reason == serviceRestart || reason == manualRestart)
        return false;
    // An app that sends silence looks like a stall, and must not cost the path on top of the rebuild.
    return reason == silentStall || idleOutputDetector_.hasHeardAudio();
}

// With a rebuild already pending, a second request would answer a silence that the first may end.
bool HealthMonitor::mayRequestRebuild() const {
    return path_.isRunning() && mode_.reactsToChanges() && !rebuilds_.isRebuildPending();
}

Task<> HealthMonitor::runMonitor() {
    for (;;) {
        co_await scheduler_.sleep(tickInterval);
        // A skipped tick leaves the detectors as they are, so time spent stopped or suspended does
        // not count as seconds of silence.
        if (path_.isRunning() && !mode_.isSuspendedForSystemSleep)
            monitorTick();
    }
}

void HealthMonitor::monitorTick() {
    const std::uint64_t callbacks = path_.renderer().callbackCount();
    // Stores the new count while comparing the old one: 500 then 600 is progress, 600 twice is
    // not.
    const bool ioAdvanced = std::exchange(lastCallbacks_, callbacks) < callbacks;
    // This goes before the idle check, which reads what the stall detector heard in this tick.
    checkSilentStall();
    ownOutput_.ownOutputTick();
    checkIdleOutput(ioAdvanced);
    checkSilentCapture(ioAdvanced);
}

void HealthMonitor::checkSilentStall() {
    if (!mayRequestRebuild())
        return;
    // Read before the tick, so that the event goes out only on the change from nothing heard to
    // audio heard.
    const bool hadHeardAudio = silentStallDetector_.hasHeardAudio();
    const bool isStalled = silentStallDetector_.tick(path_.renderer().nonZeroBufferCount());
    if (!hadHeardAudio && silentStallDetector_.hasHeardAudio())
        events_.send(CaptureEvent::CaptureDeliveredAudio{events_.snapshot()});

    const Instant now = scheduler_.now();
    const bool isTooSoon =
        lastSilentStallRebuildAt_ && now - *lastSilentStallRebuildAt_ < leastTimeBetweenStallRebuilds;
    // A report that is turned down here leaves the detector armed, so it comes again after another
    // 30 s of silence.
    if (!isStalled || isTooSoon || !path_.buses().anotherAppIsPlaying())
        return;
    silentStallDetector_.disarm();
    lastSilentStallRebuildAt_ = now;
    ledger_.recordSilentStall();
    pipelineLog.notice("stall: {} s without audio after audio; one rebuild", SilentStallDetector::stallSeconds);
    rebuilds_.requestRebuild(CaptureRebuildReason::silentStall);
}

void HealthMonitor::checkIdleOutput(bool ioAdvanced) {
    if (!mayRequestRebuild())
        return;
    switch (idleOutputDetector_.tick(ioAdvanced, silentStallDetector_.heardAudioLastTick())) {
    case IdleOutputAction::none: break;
    case IdleOutputAction::rest:
        // Another app that plays may be about to be heard, so the rest is put off without being
        // marked as begun.
        if (path_.buses().anotherAppIsPlaying())
            break;
        idleOutputDetector_.beginRest();
        pipelineLog.notice("idle: {} s without audio and no other output; one rest",
                           IdleOutputDetector::restAfterSeconds);
        rebuilds_.requestRebuild(CaptureRebuildReason::idle);
        break;
    case IdleOutputAction::restDidNotHold:
        idleOutputDetector_.endFailedRest(path_.buses().anotherAppIsPlaying());
        if (restingIsOff())
            pipelineLog.notice("idle: the rest did not hold; resting is off until start()");
        break;
    }
}

void HealthMonitor::checkSilentCapture(bool ioAdvanced) {
    // Running is asked again because the checks before this one may have acted on the path.
    if (silentCaptureDetector_.isDisarmed() || !path_.isRunning())
        return;
    const bool hasDeliveredAudio = path_.renderer().nonZeroBufferCount() > 0;
    // Other apps are looked up only when callbacks advanced; without that the detector resets its
    // count whatever the answer.
    const bool anotherProcessPlaying = ioAdvanced && path_.buses().anotherAppIsPlaying();
    if (const auto seconds = silentCaptureDetector_.tick(ioAdvanced, hasDeliveredAudio, anotherProcessPlaying))
        releaseSilentCapture_(*seconds);
}

}  // namespace lq
