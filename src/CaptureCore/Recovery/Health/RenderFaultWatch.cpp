/*
 * Connects the renderer's fault bell to the recovery tracker and carries out its decisions. A ring
 * leads to a check, which rebuilds at once, leaves the fault to another rebuild, sets a timer for
 * a later check, or opens the breaker. The tracker outlives single paths, so attempts add up over
 * rebuilds until the faults are forgotten.
 */
#include "CaptureCore/Recovery/Health/RenderFaultWatch.h"

#include "CaptureCore/Recovery/Rebuild/OutputRebuildNeed.h"

namespace lq {

RenderFaultWatch::RenderFaultWatch(Scheduler& scheduler, AudioSystem& audio, const PipelineMode& mode,
                                   const AudioPath& path, RebuildScheduler& rebuilds, PipelineEvents& events,
                                   std::function<void(int)> openBreaker)
    : scheduler_(scheduler), audio_(audio), mode_(mode), path_(path), rebuilds_(rebuilds), events_(events),
      openBreaker_(std::move(openBreaker)) {}

void RenderFaultWatch::start() {
    // A ring while it was not listening is heard now.
    if (!listening_)
        listening_ = scheduler_.listen(path_.renderer().renderFaultBell(), [this] { checkRenderFaults(); });
}

void RenderFaultWatch::checkRenderFaults() {
    if (!hasPathToWatch())
        return;
    switch (tracker_.observe(totalFaults(), scheduler_.now(), [this] { return renderFaultIsCovered(); })) {
    case RenderFaultRecoveryDecision::none:
        // The bell may not ring again for a fault that was left waiting, so a timer brings the
        // check back when the back-off ends.
        if (tracker_.hasUnhandledFaults(totalFaults()))
            retry_ = scheduler_.after(tracker_.nextAttemptAt() - scheduler_.now(), [this] { checkRenderFaults(); });
        break;
    case RenderFaultRecoveryDecision::giveUp: openBreaker_(tracker_.consecutiveFaultCount()); break;
    case RenderFaultRecoveryDecision::covered:
        // With nothing pending, the cover is a change of the output whose notice has not arrived yet.
        if (!rebuilds_.isRebuildPending())
            rebuilds_.requestRebuild();
        break;
    case RenderFaultRecoveryDecision::attempt:
        events_.send(CaptureEvent::RenderFaultDetected{events_.snapshot()});
        // Checked again after the event, in case the path was stopped while it was handled.
        if (hasPathToWatch())
            rebuilds_.rebuildAtOnce(CaptureRebuildReason::renderFault);
        break;
    }
}

bool RenderFaultWatch::renderFaultIsCovered() const {
    // A pending rebuild that was itself forced by a render fault is no cover. It has to count as
    // an attempt, or the run would never reach its limit.
    if (rebuilds_.isRebuildPending())
        return rebuilds_.pendingRebuild().forcedReason != CaptureRebuildReason::renderFault;
    return outputRebuildNeed(audio_, path_).has_value();
}

}  // namespace lq
