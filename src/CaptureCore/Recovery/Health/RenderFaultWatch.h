#pragma once

#include "CaptureCore/Recovery/Health/RenderFaultRecoveryTracker.h"
#include "CaptureCore/Recovery/Rebuild/RebuildScheduler.h"

namespace lq {

/// Answers buffers that the render hook refused with a rebuild, for as long as that may help. The audio thread rings
/// for each such buffer, so nothing runs here while the sound is sound.
class RenderFaultWatch {
public:
    /// `openBreaker` is given the number of rebuilds that did not help, and has to release the path.
    RenderFaultWatch(Scheduler& scheduler, AudioSystem& audio, const PipelineMode& mode, const AudioPath& path,
                     RebuildScheduler& rebuilds, PipelineEvents& events, std::function<void(int)> openBreaker);

    /// Does nothing while it is watching.
    void start();
    void stop() {
        listening_.cancel();
        retry_.cancel();
    }

    /// The faults so far belong to a path that is gone. A run of faults goes on.
    void markFaultsHandled() { tracker_.markHandled(totalFaults()); }
    /// The next fault begins a new run.
    void forgetFaults() { tracker_ = RenderFaultRecoveryTracker(totalFaults()); }

private:
    void checkRenderFaults();
    [[nodiscard]] bool renderFaultIsCovered() const;
    [[nodiscard]] bool hasPathToWatch() const { return mode_.followsDefaultOutput && path_.isRunning(); }
    [[nodiscard]] std::uint64_t totalFaults() const { return path_.renderer().totals().renderFaults; }

    Scheduler& scheduler_;
    AudioSystem& audio_;
    const PipelineMode& mode_;
    const AudioPath& path_;
    RebuildScheduler& rebuilds_;
    PipelineEvents& events_;
    std::function<void(int)> openBreaker_;

    RenderFaultRecoveryTracker tracker_;
    Subscription listening_;
    /// For a fault that came too soon after the last attempt, when its back-off ends.
    Timer retry_;
};

}  // namespace lq
