#include "Lumaquintrel/Audio/Status/PathLifecycle.h"

#include "AppState/Rules/Status/StudioNoticeCopy.h"
#include "Lumaquintrel/Audio/ControllerDuties.h"
#include "Platform/Runtime/Log.h"

#include <fmt/core.h>

namespace lq {
namespace {

constexpr Logger log{"audio"};

}  // namespace

AudioStartResult PathLifecycle::start(bool isUserRetry, bool accessIsProven) {
    AudioAccess& access = duties_.access;
    if (isShutDown_ || access.isAwaitingLicense)
        return AudioStartResult::heldBack;
    if (leavesTheSoundToAnotherCopy())
        return AudioStartResult::failed;

    // Whatever stood in the way before, this start has its own verdict.
    resumesWithDevices_ = false;
    resumption_.cancel();
    duties_.troubles = {};
    access.cancelCheck();
    access.isAwaitingFirstAsk = false;
    access.permission = SystemAudioPermissionState::ready;

    const AudioStartResult result = startPipeline(accessIsProven);
    // A copy that started at the same moment may have looked before these nodes were on the server, as this one
    // looked before its own were: now that they are, the copy whose nodes came first keeps the sound.
    if (result == AudioStartResult::started && leavesTheSoundToAnotherCopy())
        return AudioStartResult::failed;
    if (!access.isRequired() && !accessIsProven && access.wantsProof(isUserRetry))
        access.beginCheck();
    if (!heartbeat_.isPending())
        scheduleHeartbeat();

    duties_.refreshDevice();
    if (result == AudioStartResult::started) {
        duties_.markProfileSeen();
        duties_.routes.reviveAfterSettleBeat();
    }
    return result;
}

bool PathLifecycle::leavesTheSoundToAnotherCopy() {
    if (!duties_.looksForAnotherCopy)
        return false;
    const std::optional<ProcessID> other = duties_.audio.anotherCopy();
    if (!other)
        return false;
    if (duties_.pipeline.isRunning()) {
        log.notice("start: another copy (process {}) equalizes the sound since the same moment, so this one takes its "
                   "path down",
                   *other);
        release();
    }
    log.notice("start: another copy (process {}) already equalizes the sound, so this one builds no path", *other);
    duties_.troubles = {};
    duties_.troubles.audioError = std::string(StudioNoticeCopy::anotherCopyDetail);
    duties_.refreshNotice();
    return true;
}

AudioStartResult PathLifecycle::startPipeline(bool accessIsProven) {
    try {
        duties_.pipeline.start(accessIsProven);
        return AudioStartResult::started;
    } catch (const CapturePipelineError& error) {
        return noteFailedStart(error);
    } catch (const std::exception& error) {
        return noteFailedStart({CaptureStage::ioProc, error.what()});
    }
}

AudioStartResult PathLifecycle::noteFailedStart(const CapturePipelineError& error) {
    if (duties_.pipeline.snapshot().unsupportedOutput)
        return AudioStartResult::parked;
    if (error.isPermissionDenial()) {
        duties_.access.permission = SystemAudioPermissionState::required;
        return AudioStartResult::permissionRequired;
    }

    std::string sentences(error.userMessage());
    if (duties_.pipeline.releaseIsIncomplete())
        sentences += fmt::format(" {}", StudioNoticeCopy::releaseIncompleteAdvice);
    duties_.troubles.audioError = fmt::format("{} Details: {}.", sentences, error.detail);
    return AudioStartResult::failed;
}

std::optional<std::string> PathLifecycle::restart() {
    constexpr const char* refusal = "The audio path cannot be restarted right now.";
    CapturePipeline& pipeline = duties_.pipeline;
    if (pipeline.isRebuildPending())
        return "An output change is still settling.";

    if (pipeline.isRunning()) {
        if (duties_.diagnostics.isRunning || !pipeline.restartManually())
            return refusal;
        duties_.refreshNotice();
        return std::nullopt;
    }
    if (start(false, false) == AudioStartResult::started)
        return std::nullopt;
    const std::optional<StudioNotice>& notice = duties_.status.notice();
    return notice && isAboutAudio(notice->kind) ? notice->detail : refusal;
}

std::optional<std::string> PathLifecycle::shutdown() {
    duties_.settings.flush();
    duties_.mixer.flush();
    if (std::exchange(isShutDown_, true))
        return std::nullopt;

    heartbeat_.cancel();
    resumption_.cancel();
    duties_.access.cancelCheck();
    duties_.diagnosticsJob.cancel();
    duties_.sampler.setSource(nullptr);
    duties_.routes.releaseAll();
    return release();
}

std::optional<std::string> PathLifecycle::release() {
    try {
        duties_.pipeline.release();
        return std::nullopt;
    } catch (const CapturePipelineError& error) {
        return error.description();
    }
}

void PathLifecycle::releaseAfterSilence(int seconds) {
    release();  // The policy words a release that was incomplete.
    duties_.reactions.react(CaptureEvent::CaptureSilentWhileOthersPlayed{.seconds = seconds});
}

void PathLifecycle::willSleep() {
    // The battery may not last until the wake.
    duties_.settings.flush();
    duties_.mixer.flush();

    duties_.pipeline.suspendListenerForSleep();
    if (!duties_.pipeline.followsDefaultOutput())
        return;
    try {
        duties_.pipeline.willSleep();
    } catch (const CapturePipelineError& error) {
        duties_.troubles.audioError =
            fmt::format("The equalizer could not pause for sleep. Details: {}.", error.detail);
    }
    duties_.refreshNotice();
}

void PathLifecycle::didWake() {
    duties_.pipeline.resumeListenerAfterWake();
    if (duties_.pipeline.followsDefaultOutput())
        duties_.pipeline.didWake();
    duties_.refreshNotice();
}

void PathLifecycle::noteDevicesChanged() {
    if (resumesWithDevices_)
        resumption_ = duties_.scheduler.after(resumeDelay, [this] { start(false, false); });
}

void PathLifecycle::scheduleHeartbeat() {
    heartbeat_ = duties_.scheduler.after(heartbeatInterval, [this] { heartbeat(); });
}

void PathLifecycle::heartbeat() {
    scheduleHeartbeat();
    duties_.refreshSoundHealth();
    duties_.routes.check();
    duties_.refreshNotice();  // No event tells that a rebuild has become pending.
    if (settling_.tick(duties_.pipeline.snapshot(), duties_.pipeline.isRebuildPending()))
        duties_.signals.onSoundSettled();
}

}  // namespace lq
