#include "CaptureCore/Recovery/Health/RenderFaultWatch.h"

#include "CaptureCore/Recovery/Rebuild/OutputRebuildNeed.h"

namespace lq {

namespace {

constexpr Duration intervalWhilePlaying = 25ms;
constexpr Duration intervalWhileQuiet = 250ms;
constexpr int pollsBeforeQuiet = 10;

}  // namespace

RenderFaultWatch::RenderFaultWatch(Scheduler& scheduler, AudioSystem& audio, const PipelineMode& mode,
                                   const AudioPath& path, RebuildScheduler& rebuilds, PipelineEvents& events,
                                   std::function<void(int)> openBreaker)
    : scheduler_(scheduler), audio_(audio), mode_(mode), path_(path), rebuilds_(rebuilds), events_(events),
      openBreaker_(std::move(openBreaker)) {}

void RenderFaultWatch::start() {
    if (!task_.isActive())
        task_ = scheduler_.spawn(runRenderFaultWatch());
}

Task<> RenderFaultWatch::runRenderFaultWatch() {
    std::uint64_t lastCallbacks = path_.renderer().callbackCount();
    int pollsWithoutProgress = 0;
    for (;;) {
        const Duration interval = pollsWithoutProgress < pollsBeforeQuiet ? intervalWhilePlaying : intervalWhileQuiet;
        co_await scheduler_.sleep(interval);
        checkRenderFaults();

        const std::uint64_t callbacks = path_.renderer().callbackCount();
        pollsWithoutProgress = callbacks == lastCallbacks ? std::min(pollsWithoutProgress + 1, pollsBeforeQuiet) : 0;
        lastCallbacks = callbacks;
    }
}

void RenderFaultWatch::checkRenderFaults() {
    if (!hasPathToWatch())
        return;
    switch (tracker_.observe(totalFaults(), scheduler_.now(), [this] { return renderFaultIsCovered(); })) {
    case RenderFaultRecoveryDecision::none: break;
    case RenderFaultRecoveryDecision::giveUp: openBreaker_(tracker_.consecutiveFaultCount()); break;
    case RenderFaultRecoveryDecision::covered:
        // With nothing pending, the cover is a change of the output whose notice has not arrived yet.
        if (!rebuilds_.isRebuildPending())
            rebuilds_.requestRebuild();
        break;
    case RenderFaultRecoveryDecision::attempt:
        events_.send(CaptureEvent::RenderFaultDetected{events_.snapshot()});
        if (hasPathToWatch())
            rebuilds_.rebuildAtOnce(CaptureRebuildReason::renderFault);
        break;
    }
}

bool RenderFaultWatch::renderFaultIsCovered() const {
    if (rebuilds_.isRebuildPending())
        return rebuilds_.pendingRebuild().forcedReason != CaptureRebuildReason::renderFault;
    return outputRebuildNeed(audio_, path_).has_value();
}

}  // namespace lq
