/*
 * Keeps the counts and the facts of the last rebuild and settle, and copies them into snapshots on
 * request. Each fact is overwritten or cleared as a new one is recorded, so a snapshot does not
 * mix a new reason with an old duration or dropout count.
 */
#include "CaptureCore/Recovery/Rebuild/RebuildLedger.h"

namespace lq {

void RebuildLedger::recordSuccess(CaptureRebuildReason reason, const PendingRebuild& burst) {
    // An idle rest raises both this count and its own, and clears the last error, but leaves
    // reason, duration and dropouts alone.
    ++deviceRebuildCount_;
    lastError_.reset();
    if (reason == CaptureRebuildReason::idle)
        ++idleRestCount_;
    else
        recordRebuildFacts(reason, burst);
}

void RebuildLedger::recordRebuildFacts(CaptureRebuildReason reason, const PendingRebuild& burst) {
    lastReason_ = reason;

    const std::uint64_t dropouts = renderer_.totals().dropouts;
    lastDropoutDelta_.reset();
    // A baseline of 10 and a total of 13 give 3. If the total is below the baseline there is no
    // delta, since the unsigned subtraction would wrap to a huge number.
    if (burst.dropoutBaseline && dropouts >= *burst.dropoutBaseline)
        lastDropoutDelta_ = dropouts - *burst.dropoutBaseline;

    lastDurationMilliseconds_.reset();
    if (burst.startedAt)
        lastDurationMilliseconds_ = toMilliseconds(scheduler_.now() - *burst.startedAt);
}

void RebuildLedger::recordError(const std::optional<CapturePipelineError>& error) {
    lastError_ = error ? std::optional(error->detail) : std::nullopt;
}

void RebuildLedger::recordSettle(Duration waited, bool endedByCap) {
    lastSettleMilliseconds_ = toMilliseconds(waited);
    lastSettleEndedByCap_ = endedByCap;
    // The old answer belongs to the settle before. The new one comes through `recordMakeWindow`
    // when this settle's make window ends.
    lastSettleProcessOutputChanged_.reset();
}

void RebuildLedger::describe(CaptureSnapshot& snapshot) const {
    snapshot.deviceRebuildCount = deviceRebuildCount_;
    snapshot.silentStallRebuildCount = silentStallRebuildCount_;
    snapshot.lastDeviceRebuildError = lastError_;
    snapshot.lastDeviceRebuildReason = lastReason_;
    snapshot.lastDeviceRebuildDurationMilliseconds = lastDurationMilliseconds_;
    snapshot.lastDeviceRebuildDropoutDelta = lastDropoutDelta_;
    snapshot.lastSettleMilliseconds = lastSettleMilliseconds_;
    snapshot.lastSettleEndedByCap = lastSettleEndedByCap_;
    snapshot.lastSettleProcessOutputChanged = lastSettleProcessOutputChanged_;
}

}  // namespace lq
