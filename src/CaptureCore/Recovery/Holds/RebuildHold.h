#pragma once

#include "CaptureCore/Pipeline/Path/AudioPath.h"
#include "CaptureCore/Pipeline/PipelineMode.h"
#include "CaptureCore/Recovery/Holds/HeldTaps.h"
#include "CaptureEvents/CaptureRebuildReason.h"
#include "Platform/Runtime/Scheduler.h"

namespace lq {

enum class RebuildHoldEnd {
    firstCallback,
    newPathQuiet,
    deadline,
    stop,
    park,
    terminalFailure,
    release,
    serviceRestart,
    settle,
    otherRebuild,
    sleep,
    notFollowing,
};

/// Keeps the old path's taps through a rebuild of the app buses or the settle of a new output: until the new path has
/// called back, has run 100 ms with nothing to play, or 2 s have passed.
class RebuildHold {
public:
    RebuildHold(Scheduler& scheduler, const PipelineMode& mode, AudioPath& path);

    /// Takes over the path's taps. A hold that is already active keeps its deadline.
    void begin(CaptureRebuildReason reason);

    [[nodiscard]] bool isActive() const { return startedAt_.has_value(); }

    /// Destroys the held taps. Does nothing while no hold is active.
    void end(RebuildHoldEnd why);

    /// Ends the hold with its taps alive, for the sleep hold to keep.
    [[nodiscard]] std::vector<QuarantinedTap> endForSleep();

private:
    void check();
    void finish(RebuildHoldEnd why, std::size_t tapCount);

    Scheduler& scheduler_;
    const PipelineMode& mode_;
    AudioPath& path_;
    HeldTaps taps_;
    std::optional<SuspendingInstant> startedAt_;     ///< Present while the hold is active.
    std::optional<SuspendingInstant> runningSince_;  ///< When the new path was first seen running without a callback.
    Job poll_;
};

}  // namespace lq
