#pragma once

#include "CaptureCore/Recovery/Health/SilentCaptureDetector.h"
#include "CaptureCore/Recovery/Health/SilentStallDetector.h"
#include "CaptureCore/Recovery/IdleOutputDetector.h"
#include "CaptureCore/Recovery/OwnOutput/OwnOutputWatch.h"

namespace lq {

/// Looks at the running path once a second, and tells three kinds of silence apart: a path that has stalled is rebuilt,
/// one that has nothing to do is rested, and one that has never heard anything is released.
class HealthMonitor {
public:
    /// `releaseSilentCapture` is given the seconds of silence, and has to release the path.
    HealthMonitor(Scheduler& scheduler, const PipelineMode& mode, const AudioPath& path, RebuildScheduler& rebuilds,
                  OwnOutputWatch& ownOutput, RebuildLedger& ledger, PipelineEvents& events,
                  std::function<void(int)> releaseSilentCapture);

    /// The pipeline is being started: what earlier paths have heard and how they rested no longer counts.
    void forgetEarlierPaths(bool soundWasHeard) { idleOutputDetector_ = IdleOutputDetector(soundWasHeard); }

    /// Begins afresh on a path that has just been started (no reason) or rebuilt.
    void watchNewPath(std::optional<CaptureRebuildReason> reason);
    void stop() { task_.cancel(); }

    [[nodiscard]] bool restingIsOff() const { return idleOutputDetector_.phase() == IdleOutputDetector::Phase::off; }

private:
    [[nodiscard]] bool trustsTaps(std::optional<CaptureRebuildReason> reason) const;
    [[nodiscard]] bool mayRequestRebuild() const;

    Task<> runMonitor();
    void monitorTick();
    void checkSilentStall();
    void checkIdleOutput(bool ioAdvanced);
    void checkSilentCapture(bool ioAdvanced);

    Scheduler& scheduler_;
    const PipelineMode& mode_;
    const AudioPath& path_;
    RebuildScheduler& rebuilds_;
    OwnOutputWatch& ownOutput_;
    RebuildLedger& ledger_;
    PipelineEvents& events_;
    std::function<void(int)> releaseSilentCapture_;

    std::uint64_t lastCallbacks_ = 0;
    SilentCaptureDetector silentCaptureDetector_;
    SilentStallDetector silentStallDetector_;
    std::optional<Instant> lastSilentStallRebuildAt_;
    IdleOutputDetector idleOutputDetector_;
    Job task_;
};

}  // namespace lq
