#pragma once

#include "CaptureCore/Mixer/MixerControl.h"
#include "CaptureCore/Pipeline/CapturePipeline.h"
#include "CaptureCore/Recovery/Health/HealthMonitor.h"
#include "CaptureCore/Recovery/Health/RenderFaultWatch.h"
#include "CaptureCore/Recovery/Listener/SoundListening.h"
#include "CaptureCore/Recovery/SystemListeners.h"

namespace lq {

/// What a `CapturePipeline` is made of. Each duty knows only those above it in this list; what one has to set off
/// further down, or in several at once, goes through the functions here.
struct PipelineDuties final : private RebuildObserver {
    PipelineDuties(Scheduler& mainScheduler, AudioSystem& audioSystem,
                   CapturePipeline::RenderHookProvider renderHookProvider, CapturePipeline::EventHandler eventHandler);

    [[nodiscard]] CaptureSnapshot snapshot() const;
    [[nodiscard]] MixerProbeSample readMixerProbeSample() const;

    void registerServiceRestartListener();

    void stopMonitors();

    /// Stops following the default output and takes the path down. Answers the first problem.
    std::optional<CapturePipelineError> letGo();

    Scheduler& scheduler;
    AudioSystem& audio;
    PipelineMode mode;
    PipelineEvents events;
    MixerControlState mixerState;

    AudioPath path;
    MixerControl mixer;
    TapHolds holds;
    SoundListening soundListening;

    RebuildLedger ledger;
    OutputParking parking;
    RebuildExecutor executor;
    RebuildScheduler rebuilds;

    OwnOutputWatch ownOutput;
    SystemListeners listeners;
    RenderFaultWatch renderFaults;
    HealthMonitor health;

    /// None until a registration has been tried.
    std::optional<bool> serviceRestartListenerRegistrationSucceeded;

private:
    void pathWillBreak() override { stopMonitors(); }
    void pathWasRebuilt(CaptureRebuildReason reason) override;
    void pathIsCurrent() override { renderFaults.markFaultsHandled(); }
    void serviceRestartRecoveryFailed() override;

    /// When the service goes, and again when it is back.
    void handleServiceRestart();
    void releaseSilentCapture(int seconds);
    void openRenderFaultBreaker(int consecutiveFaultCount);

    PropertyListener serviceRestartListener_;
};

}  // namespace lq
