/*
 * Brings the audio path up, restarts it, carries it through sleep and takes it down for good. A
 * start clears the earlier troubles, builds the pipeline, begins the access check if proof is
 * wanted and sets a heartbeat going that re-arms itself. Failures end as a result code plus a
 * permission or an error text, from which the notice is made. After `shutdown` the path cannot be
 * started again.
 */
#include "Lumaquintrel/Audio/Status/PathLifecycle.h"

#include "AppState/Rules/Status/StudioNoticeCopy.h"
#include "CaptureCore/Pipeline/CapturePipeline.h"
#include "Lumaquintrel/Audio/Curve/SettingsKeeper.h"
#include "Lumaquintrel/Audio/Curve/SoundCurve.h"
#include "Lumaquintrel/Audio/Meters/MeterSampler.h"
#include "Lumaquintrel/Audio/Mixer/AppMixer.h"
#include "Lumaquintrel/Audio/Status/AudioAccess.h"
#include "Lumaquintrel/Audio/Status/DiagnosticsRecord.h"
#include "Lumaquintrel/Audio/Status/PathTroubles.h"
#include "Lumaquintrel/Audio/Status/StatusBoard.h"
#include "Lumaquintrel/Audio/Status/StatusRefresh.h"
#include "Platform/Runtime/Job.h"
#include "Platform/Runtime/Log.h"

#include <fmt/core.h>

namespace lq {
namespace {

constexpr Logger log{"audio"};

}  // namespace

AudioStartResult PathLifecycle::start(bool isUserRetry, bool accessIsProven) {
    AudioAccess& access = parts_.access;
    if (isShutDown_ || access.isAwaitingLicense)
        return AudioStartResult::heldBack;
    if (leavesTheSoundToAnotherCopy())
        return AudioStartResult::failed;

    // Whatever stood in the way before, this start has its own verdict.
    resumesWithDevices_ = false;
    // Otherwise a resumption that was already counting down would start the path a second time,
    // shortly after this start.
    resumption_.cancel();
    parts_.troubles = {};
    access.cancelCheck();
    access.isAwaitingFirstAsk = false;
    access.permission = SystemAudioPermissionState::ready;

    const AudioStartResult result = startPipeline(accessIsProven);
    // A copy that started at the same moment may have looked before these nodes were on the server, as this one
    // looked before its own were: now that they are, the copy whose nodes came first keeps the sound.
    if (result == AudioStartResult::started && leavesTheSoundToAnotherCopy())
        return AudioStartResult::failed;
    // A refused start has its answer and a proven one needs none, so neither is checked. A parked
    // or failed start can still get here. `beginCheck` turns the permission from `ready` to
    // `checking`.
    if (!access.isRequired() && !accessIsProven && access.wantsProof(isUserRetry))
        access.beginCheck();
    // The heartbeat runs whatever the result was, as a parked path can come up later. One left
    // from an earlier start is kept, so there are never two.
    if (!heartbeat_.isPending())
        scheduleHeartbeat();

    parts_.refresh.refreshDevice();
    if (result == AudioStartResult::started) {
        parts_.curve.markProfileSeen();
        parts_.routes.reviveAfterSettleBeat();
    }
    return result;
}

bool PathLifecycle::leavesTheSoundToAnotherCopy() {
    if (!parts_.looksForAnotherCopy)
        return false;
    const std::optional<ProcessID> other = parts_.audio.anotherCopy();
    if (!other)
        return false;
    if (parts_.pipeline.isRunning()) {
        log.notice("start: another copy (process {}) equalizes the sound since the same moment, so this one takes its "
                   "path down",
                   *other);
        // Must come before the troubles are set below, so that the message about the other copy is
        // the one that stays.
        release();
    }
    log.notice("start: another copy (process {}) already equalizes the sound, so this one builds no path", *other);
    parts_.troubles = {};
    parts_.troubles.audioError = std::string(StudioNoticeCopy::anotherCopyDetail);
    parts_.refresh.refreshNotice();
    return true;
}

AudioStartResult PathLifecycle::startPipeline(bool accessIsProven) {
    try {
        parts_.pipeline.start(accessIsProven);
        return AudioStartResult::started;
    } catch (const CapturePipelineError& error) {
        return noteFailedStart(error);
    } catch (const std::exception& error) {
        // Other standard exceptions are wrapped as an error of the `ioProc` stage, so that both
        // kinds go through the same sorting.
        return noteFailedStart({CaptureStage::ioProc, error.what()});
    }
}

AudioStartResult PathLifecycle::noteFailedStart(const CapturePipelineError& error) {
    // Asked first, because an output that cannot be equalized also arrives here as an error. It is
    // no fault, so no error text is set.
    if (parts_.pipeline.snapshot().unsupportedOutput)
        return AudioStartResult::parked;
    if (error.isPermissionDenial()) {
        parts_.access.permission = SystemAudioPermissionState::required;
        return AudioStartResult::permissionRequired;
    }

    std::string sentences(error.userMessage());
    if (parts_.pipeline.releaseIsIncomplete())
        sentences += fmt::format(" {}", StudioNoticeCopy::releaseIncompleteAdvice);
    // A message "No output." with the detail "code 5" becomes "No output. Details: code 5."; the
    // advice on an incomplete release, if there is any, stands between the two.
    parts_.troubles.audioError = fmt::format("{} Details: {}.", sentences, error.detail);
    return AudioStartResult::failed;
}

// Returns nothing on success, or a sentence for the user. A running path is restarted in place by
// the pipeline, unless diagnostics are using it; one that is down goes through `start`, and the
// reason is taken from the notice if that is about audio.
std::optional<std::string> PathLifecycle::restart() {
    constexpr const char* refusal = "The audio path cannot be restarted right now.";
    CapturePipeline& pipeline = parts_.pipeline;
    if (pipeline.isRebuildPending())
        return "An output change is still settling.";

    if (pipeline.isRunning()) {
        if (parts_.diagnostics.isRunning || !pipeline.restartManually())
            return refusal;
        parts_.refresh.refreshNotice();
        return std::nullopt;
    }
    if (start(false, false) == AudioStartResult::started)
        return std::nullopt;
    const std::optional<StudioNotice>& notice = parts_.board.notice();
    return notice && isAboutAudio(notice->kind) ? notice->detail : refusal;
}

std::optional<std::string> PathLifecycle::shutdown() {
    // Saved before the flag is looked at, so a repeated call still writes late changes, though it
    // takes nothing down again.
    parts_.settings.flush();
    parts_.mixer.flush();
    if (std::exchange(isShutDown_, true))
        return std::nullopt;

    // What could touch or revive the path is stopped first, then the routes go, and the pipeline
    // itself is released last. Its error text is the return value.
    heartbeat_.cancel();
    resumption_.cancel();
    parts_.access.cancelCheck();
    parts_.diagnosticsJob.cancel();
    parts_.sampler.setSource(nullptr);
    parts_.routes.releaseAll();
    return release();
}

std::optional<std::string> PathLifecycle::release() {
    try {
        parts_.pipeline.release();
        return std::nullopt;
    } catch (const CapturePipelineError& error) {
        return error.description();
    }
}

void PathLifecycle::willSleep() {
    // The battery may not last until the wake.
    parts_.settings.flush();
    parts_.mixer.flush();

    // The listener is suspended even if the pipeline does not follow the default output; only the
    // pause of the path depends on that. `didWake` makes the same distinction.
    parts_.pipeline.suspendListenerForSleep();
    if (!parts_.pipeline.followsDefaultOutput())
        return;
    try {
        parts_.pipeline.willSleep();
    } catch (const CapturePipelineError& error) {
        parts_.troubles.audioError = fmt::format("The equalizer could not pause for sleep. Details: {}.", error.detail);
    }
    parts_.refresh.refreshNotice();
}

void PathLifecycle::didWake() {
    parts_.pipeline.resumeListenerAfterWake();
    if (parts_.pipeline.followsDefaultOutput())
        parts_.pipeline.didWake();
    parts_.refresh.refreshNotice();
}

void PathLifecycle::noteDevicesChanged() {
    if (resumesWithDevices_)
        resumption_ = parts_.scheduler.after(resumeDelay, [this] { start(false, false); });
}

void PathLifecycle::scheduleHeartbeat() {
    heartbeat_ = parts_.scheduler.after(heartbeatInterval, [this] { heartbeat(); });
}

void PathLifecycle::heartbeat() {
    // Armed again before the work, so that a shutdown reached from one of the calls below would
    // cancel the next beat as well.
    scheduleHeartbeat();
    parts_.refresh.refreshSoundHealth();
    parts_.routes.check();
    parts_.refresh.refreshNotice();  // No event tells that a rebuild has become pending.
    if (settling_.tick(parts_.pipeline.snapshot(), parts_.pipeline.isRebuildPending()))
        parts_.onSoundSettled();
}

}  // namespace lq
