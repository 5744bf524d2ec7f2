#pragma once

#include "CaptureCore/Recovery/Rebuild/OutputParking.h"
#include "CaptureCore/Recovery/Rebuild/RebuildLedger.h"

namespace lq {

/// How one attempt at a rebuild ended.
struct TransitionRebuildAttempt {
    enum class Outcome {
        notNeeded,    ///< Nothing was touched.
        completed,    ///< The path runs again.
        retry,        ///< It failed in a way that may pass.
        terminal,     ///< It failed and left something behind, so trying again cannot help.
        unsupported,  ///< The output cannot be equalized.
    };

    Outcome outcome = Outcome::notNeeded;
    CaptureRebuildReason reason{};
    std::optional<CapturePipelineError> error;  ///< Present for the last three outcomes.
};

/// What the rest of the pipeline does at the turning points of a rebuild.
class RebuildObserver {
public:
    /// The running path is about to be taken down, and the next will be a while.
    virtual void pathWillBreak() = 0;
    virtual void pathWasRebuilt(CaptureRebuildReason reason) = 0;
    /// The path that runs now is the right one, whether or not it had to be rebuilt.
    virtual void pathIsCurrent() = 0;
    virtual void serviceRestartRecoveryFailed() = 0;

protected:
    ~RebuildObserver() = default;
};

/// Replaces the path, and draws the consequences of how that went. When to do so is `RebuildScheduler`'s business.
class RebuildExecutor {
public:
    RebuildExecutor(AudioPath& path, TapHolds& holds, OutputParking& parking, RebuildLedger& ledger,
                    PipelineEvents& events, RebuildObserver& observer);

    /// Tears the path down and builds it again.
    [[nodiscard]] TransitionRebuildAttempt rebuildOutput(CaptureRebuildReason reason);

    /// Tears a running path down ahead of a settle, holding its taps so that the apps stay muted meanwhile.
    [[nodiscard]] std::optional<CapturePipelineError> breakPath(CaptureRebuildReason reason);

    /// Records the last attempt of a burst and tells the owner. A `retry` here is one too many, and so a failure.
    void conclude(const TransitionRebuildAttempt& attempt, const PendingRebuild& burst);

    void recordRebuildFailure(CaptureRebuildReason reason, const PendingRebuild& burst,
                              const CapturePipelineError& error);

private:
    AudioPath& path_;
    TapHolds& holds_;
    OutputParking& parking_;
    RebuildLedger& ledger_;
    PipelineEvents& events_;
    RebuildObserver& observer_;
};

}  // namespace lq
