/*
 * Wires the duties of a pipeline together and carries out what concerns several of them at once:
 * following up a rebuild, recovering from a service restart, and releasing the path. The duties
 * share `mode` and `path`, and reach those declared after them through callbacks or the
 * `RebuildObserver` functions. Both releases, for silence and for render faults, go through
 * `letGo`, then record in `ledger`, and only then send their event, because the snapshot is partly
 * read from the ledger.
 */
#include "CaptureCore/Pipeline/PipelineDuties.h"

#include "CaptureCore/Pipeline/PipelineLog.h"

namespace lq {

// clang-format off
PipelineDuties::PipelineDuties(Scheduler& mainScheduler, AudioSystem& audioSystem,
                               CapturePipeline::RenderHookProvider renderHookProvider,
                               CapturePipeline::EventHandler eventHandler)
    : scheduler(mainScheduler),
      audio(audioSystem),
      events(std::move(eventHandler), [this] { return snapshot(); }),
      path(audio, mixerState, std::move(renderHookProvider), [this] { rebuilds.requestRebuild(); }),
      mixer(mixerState, path),
      holds{{scheduler, mode, path}, {scheduler, mode, path}},
      soundListening(scheduler, audio, path, events),
      ledger(scheduler, path.renderer()),
      parking(audio, mode, path, holds, events,
              [this] { rebuilds.requestRebuild(CaptureRebuildReason::outputFormat); }),
      executor(path, holds, parking, ledger, events, *this),
      rebuilds(scheduler, audio, mode, path, executor, parking, ledger, events),
      ownOutput(scheduler, audio, mode, path, rebuilds),
      listeners(audio, mode, path, rebuilds, ownOutput, [this] { handleServiceRestart(); }),
      renderFaults(scheduler, audio, mode, path, rebuilds, events,
                   [this](int faultCount) { openRenderFaultBreaker(faultCount); }),
      health(scheduler, mode, path, rebuilds, ownOutput, ledger, events,
             [this](int seconds) { releaseSilentCapture(seconds); }),
      serviceRestartListener_(audio) {}
// clang-format on

CaptureSnapshot PipelineDuties::snapshot() const {
    CaptureSnapshot snapshot;
    path.describe(snapshot);
    ledger.describe(snapshot);
    return snapshot;
}

MixerProbeSample PipelineDuties::readMixerProbeSample() const {
    return MixerProbeSample::read(path.renderer().storage(), ledger.deviceRebuildCount());
}

void PipelineDuties::registerServiceRestartListener() {
    serviceRestartListener_.add(systemAudioObject, property::serviceRestarted, [this] { handleServiceRestart(); });
    // A failed registration is kept as a fact for others to read and does not throw.
    serviceRestartListenerRegistrationSucceeded = serviceRestartListener_.isRegistered();
}

void PipelineDuties::stopMonitors() {
    renderFaults.stop();
    health.stop();
}

std::optional<CapturePipelineError> PipelineDuties::letGo() {
    // Following ends and the pending rebuild is cancelled before the path goes, so that neither
    // brings it back.
    mode = {};
    rebuilds.cancel();
    stopMonitors();
    const auto listenerError = listeners.removeAll();
    const auto teardownError = path.teardown();
    // Both steps have run by now, whatever the first one answered. If both failed, the listener
    // error is returned and the teardown error is dropped.
    return listenerError ? listenerError : teardownError;
}

void PipelineDuties::pathWasRebuilt(CaptureRebuildReason reason) {
    // `pathWillBreak` stopped the monitors before the rebuild, so both are started again here, the
    // health monitor last.
    renderFaults.start();
    // The new path already works, so a missing listener is logged and must not keep the process
    // listener and the health monitor from starting.
    try {
        listeners.registerDefaultOutputListener();
    } catch (const CapturePipelineError& error) {
        pipelineLog.error("default-output listener registration after a rebuild failed: {}", error.description());
    }
    listeners.registerProcessListListener();
    health.watchNewPath(reason);
}

void PipelineDuties::handleServiceRestart() {
    holds.end(SleepHoldEnd::serviceRestart, RebuildHoldEnd::serviceRestart);
    // The old registration belonged to the service that went away, so it is given up and a new one
    // made at once, which also catches the second call when the service is back.
    serviceRestartListener_.abandon();
    registerServiceRestartListener();

    // Every ID that the pipeline holds is stale.
    parking.allowRecheck();
    rebuilds.cancel();
    stopMonitors();
    listeners.renewAfterServiceRestart();
    path.teardown();
    // Failures counted before the restart should not keep the wanted apps off their buses in the
    // new path.
    path.buses().resetLatch();

    // Comes after the `cancel` above, which would otherwise drop this request, and before the
    // event, whose `recoveryScheduled` reads whether a rebuild is now pending.
    rebuilds.requestRebuild(CaptureRebuildReason::serviceRestart);
    events.send(CaptureEvent::ServiceRestarted{.recoveryScheduled = rebuilds.isRebuildPending()});
}

void PipelineDuties::serviceRestartRecoveryFailed() {
    pipelineLog.error("release: service-restart recovery exhausted; the audio path is released");
    // Only the following is switched off, where `letGo` resets the whole mode.
    mode.followsDefaultOutput = false;
    holds.end(SleepHoldEnd::release, RebuildHoldEnd::release);
    listeners.removeAll();
}

void PipelineDuties::releaseSilentCapture(int seconds) {
    pipelineLog.error("release: capture silent for {} s while others played; the audio path is released", seconds);
    // Copied before `letGo` takes the path down, so that the event can still name the device that
    // was in use.
    const std::string previousDeviceUID = path.output().uid;
    holds.end(SleepHoldEnd::release, RebuildHoldEnd::release);
    // Recorded before the event, so that the snapshot inside it carries the outcome of the
    // release.
    ledger.recordError(letGo());
    events.send(CaptureEvent::CaptureSilentWhileOthersPlayed{seconds, previousDeviceUID, snapshot()});
}

void PipelineDuties::openRenderFaultBreaker(int consecutiveFaultCount) {
    pipelineLog.error("release: breaker opened after {} consecutive render faults; the audio path is released",
                      consecutiveFaultCount);
    const std::string previousDeviceUID = path.output().uid;
    // Recorded only if `letGo` reports no problem of its own; a listener or teardown error takes
    // its place.
    const CapturePipelineError abandoned(
        CaptureStage::ioProc,
        fmt::format("render-fault recovery abandoned after {} consecutive faults; the audio path was released",
                    consecutiveFaultCount));
    // Taken by value before `letGo`, whose `cancel` ends the pending rebuild that the ledger is to
    // describe.
    const PendingRebuild burst = rebuilds.pendingRebuild();
    // An active hold ends at its next look.
    ledger.recordError(letGo().value_or(abandoned));
    // Follows the error and precedes the event, so the snapshot shows both the error and the burst
    // of faults that led to it.
    ledger.recordRebuildFacts(CaptureRebuildReason::renderFault, burst);
    events.send(CaptureEvent::RenderFaultRecoveryAbandoned{consecutiveFaultCount, previousDeviceUID, snapshot()});
}

}  // namespace lq
