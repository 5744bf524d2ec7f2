#pragma once

#include "CaptureCore/Recovery/Health/RenderFaultRecoveryTracker.h"
#include "CaptureCore/Recovery/Rebuild/RebuildScheduler.h"

namespace lq {

/// Looks for buffers that the render hook refused, and answers them with a rebuild for as long as that may help.
class RenderFaultWatch {
public:
    /// `openBreaker` is given the number of rebuilds that did not help, and has to release the path.
    RenderFaultWatch(Scheduler& scheduler, AudioSystem& audio, const PipelineMode& mode, const AudioPath& path,
                     RebuildScheduler& rebuilds, PipelineEvents& events, std::function<void(int)> openBreaker);

    /// Does nothing while it is watching.
    void start();
    void stop() { task_.cancel(); }

    /// The faults so far belong to a path that is gone. A run of faults goes on.
    void markFaultsHandled() { tracker_.markHandled(totalFaults()); }
    /// The next fault begins a new run.
    void forgetFaults() { tracker_ = RenderFaultRecoveryTracker(totalFaults()); }

private:
    Task<> runRenderFaultWatch();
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
    Job task_;
};

}  // namespace lq
