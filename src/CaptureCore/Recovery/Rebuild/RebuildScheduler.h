#pragma once

#include "CaptureCore/Recovery/Rebuild/RebuildExecutor.h"
#include "CaptureCore/Recovery/Settle/SettleSession.h"

#include <span>

namespace lq {

/// Turns requests for a rebuild into a few attempts at the right moments.
///
/// Requests coalesce: each one restarts the short delay before the first attempt. When the output itself has changed,
/// the path is taken down at once and the attempts wait until the audio system has settled.
class RebuildScheduler {
public:
    RebuildScheduler(Scheduler& scheduler, AudioSystem& audio, const PipelineMode& mode, AudioPath& path,
                     RebuildExecutor& executor, OutputParking& parking, RebuildLedger& ledger, PipelineEvents& events);

    /// Without a reason, the path is rebuilt only if the default output or its format has changed.
    void requestRebuild(std::optional<CaptureRebuildReason> reason = std::nullopt);

    /// Makes a first attempt now, in place of whatever was pending.
    void rebuildAtOnce(CaptureRebuildReason reason);

    /// Ends the settle session and forgets the pending rebuild.
    void cancel();

    /// Cancels, but remembers what the rebuild after the wake has to know.
    void pauseForSleep();
    void resumeAfterWake();

    [[nodiscard]] bool isRebuildPending() const { return task_.isActive(); }
    [[nodiscard]] const PendingRebuild& pendingRebuild() const { return pending_; }

private:
    void notePendingRebuild(std::optional<CaptureRebuildReason> reason);
    [[nodiscard]] bool settleIfOutputChanged();
    void endSettle();

    Task<> runSettleWindow();
    Task<> runRebuildAttempts(std::span<const Duration> delays);
    [[nodiscard]] TransitionRebuildAttempt attemptTransitionRebuild();
    [[nodiscard]] CaptureRebuildReason reasonAfterChange(CaptureRebuildReason foundReason) const;
    void conclude(const TransitionRebuildAttempt& attempt);

    Scheduler& scheduler_;
    AudioSystem& audio_;
    const PipelineMode& mode_;
    AudioPath& path_;
    RebuildExecutor& executor_;
    OutputParking& parking_;
    RebuildLedger& ledger_;
    PipelineEvents& events_;

    PendingRebuild pending_;
    bool sleepInterruptedServiceRestartRecovery_ = false;
    std::optional<SettleSession> settle_;
    Timer makeWindow_;
    Job task_;  ///< The settle window or the attempts.
};

}  // namespace lq
