#pragma once

#include "CaptureCore/Pipeline/Path/PathRenderer.h"
#include "CaptureCore/Recovery/Rebuild/PendingRebuild.h"
#include "CaptureEvents/CapturePipelineError.h"
#include "CaptureEvents/CaptureSnapshot.h"
#include "Platform/Runtime/Scheduler.h"

namespace lq {

/// What rebuilds leave behind for snapshots and diagnostics.
class RebuildLedger {
public:
    RebuildLedger(const Scheduler& scheduler, const PathRenderer& renderer)
        : scheduler_(scheduler), renderer_(renderer) {}

    /// An idle rest is counted, but the facts stay those of the last real rebuild.
    void recordSuccess(CaptureRebuildReason reason, const PendingRebuild& burst);
    void recordRebuildFacts(CaptureRebuildReason reason, const PendingRebuild& burst);
    void recordError(const std::optional<CapturePipelineError>& error);
    void recordSilentStall() { ++silentStallRebuildCount_; }

    void recordSettle(Duration waited, bool endedByCap);
    void recordMakeWindow(bool processOutputChanged) { lastSettleProcessOutputChanged_ = processOutputChanged; }

    [[nodiscard]] std::uint64_t deviceRebuildCount() const { return deviceRebuildCount_; }
    [[nodiscard]] int idleRestCount() const { return idleRestCount_; }

    /// Fills in the snapshot's fields about rebuilds and settles.
    void describe(CaptureSnapshot& snapshot) const;

private:
    const Scheduler& scheduler_;
    const PathRenderer& renderer_;

    std::uint64_t deviceRebuildCount_ = 0;
    int idleRestCount_ = 0;
    int silentStallRebuildCount_ = 0;

    std::optional<std::string> lastError_;
    std::optional<CaptureRebuildReason> lastReason_;
    std::optional<double> lastDurationMilliseconds_;
    std::optional<std::uint64_t> lastDropoutDelta_;

    std::optional<double> lastSettleMilliseconds_;
    std::optional<bool> lastSettleEndedByCap_;
    std::optional<bool> lastSettleProcessOutputChanged_;
};

}  // namespace lq
