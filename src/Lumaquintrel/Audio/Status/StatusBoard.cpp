#include "Lumaquintrel/Audio/Status/StatusBoard.h"

#include "AppState/Rules/Access/WaitingForSound.h"
#include "AppState/Rules/Status/StudioNoticeCopy.h"
#include "Lumaquintrel/Audio/ControllerDuties.h"

namespace lq {

std::optional<StudioNotice::Kind> StatusBoard::noticeKind() const {
    return notice() ? std::optional(notice()->kind) : std::nullopt;
}

bool StatusBoard::isEqualizerPaused() const {
    return notice() && isPaused(notice()->kind);
}

bool StatusBoard::isWaitingForSound() const {
    const auto& release = duties_.troubles.releaseMessage;
    return WaitingForSound::isWaiting({
        .permissionRequired = duties_.access.isRequired(),
        .releaseIsSilentCapture =
            release && std::holds_alternative<PipelineEventPolicy::SilentCaptureReleased>(*release),
        .releaseIsIncomplete = duties_.pipeline.releaseIsIncomplete(),
        .isListeningForSound = duties_.pipeline.isListeningForSound(),
        .isEnabled = duties_.settings.state().enabled,
        .isAwaitingLicense = duties_.access.isAwaitingLicense,
        .isAwaitingFirstAsk = duties_.access.isAwaitingFirstAsk,
    });
}

PowerControl StatusBoard::powerControl() const {
    return PowerControl::from({
        .isEnabled = duties_.settings.state().enabled,
        .permissionRequired = duties_.access.isRequired(),
        .watchdogStopped = duties_.troubles.watchdogStopped.has_value(),
        .isAwaitingFirstAsk = duties_.access.isAwaitingFirstAsk,
        .isAwaitingLicense = duties_.access.isAwaitingLicense,
        .releaseIsIncomplete = duties_.pipeline.releaseIsIncomplete(),
        .isRunning = duties_.pipeline.isRunning(),
        .isWaitingForSound = isWaitingForSound(),
        .noticeKind = noticeKind(),
        .noticeAction = notice() ? notice()->action : std::nullopt,
    });
}

RestartAudioMenuItem StatusBoard::restartAudioMenuItem() const {
    return RestartAudioMenuItem::from({
        .permissionRequired = duties_.access.isRequired(),
        .isAwaitingLicense = duties_.access.isAwaitingLicense,
        .isRebuildPending = duties_.pipeline.isRebuildPending(),
        .isRunningDiagnostics = duties_.diagnostics.isRunning,
        .isRunning = duties_.pipeline.isRunning(),
        .isOutputParked = duties_.path.unsupportedOutput.has_value(),
        .powerOffersRestart = powerControl().press() == PowerControl::Press::restartAudio,
        .isWaitingForSound = isWaitingForSound(),
    });
}

std::optional<StudioNotice> StatusBoard::chooseNotice() const {
    const bool isEnabled = duties_.settings.state().enabled;
    const std::optional<UnsupportedOutput>& parked = duties_.path.unsupportedOutput;

    StudioNotice::Sources sources{.audioStopped = duties_.troubles.watchdogStopped,
                                  .audioFailure = duties_.troubles.audioError,
                                  .curveNotApplied = duties_.processor.curveNotAppliedMessage(),
                                  .recovering = duties_.troubles.faultNotice,
                                  .settingsNotSaved = duties_.settings.errorMessage(),
                                  .settingsUnreadable = duties_.settings.recoveryMessage(),
                                  .settingsChangedOutside = duties_.settings.changedOutsideMessage()};
    if (parked) {
        sources.parkedOutput = StudioNoticeCopy::unsupportedOutputDetail(duties_.path.deviceName, *parked, isEnabled);
    }
    if (isWaitingForSound())
        sources.waitingForSound = StudioNoticeCopy::waitingForSoundDetail;

    const bool isAtRest = !duties_.pipeline.isRunning() && !duties_.pipeline.isRebuildPending();
    return StudioNotice::choose(sources, {.canShowSavedSettings = duties_.settings.quarantinedStateURL().has_value(),
                                          .isEqualizerOn = isEnabled,
                                          .canRestartAudio = isAtRest && !parked && !duties_.access.isRequired()});
}

StatusBoard::Summary StatusBoard::summary() const {
    return {.notice = notice(),
            .powerControl = powerControl(),
            .restartItem = restartAudioMenuItem(),
            .permission = duties_.access.permission,
            .permissionReleaseReason = duties_.troubles.permissionReleaseReason,
            .isAwaitingLicense = duties_.access.isAwaitingLicense,
            .isAwaitingFirstAsk = duties_.access.isAwaitingFirstAsk,
            .isEnabled = duties_.settings.state().enabled,
            .isAuditioningBypass = duties_.auditions.isBypassing,
            .isRunning = duties_.pipeline.isRunning()};
}

void StatusBoard::refresh() {
    const Summary before = published_;
    published_.notice = chooseNotice();  // First, because the rest of the summary depends on it.
    published_ = summary();

    const Summary after = published_;
    if (after.notice != before.notice)
        duties_.signals.noticeChanged(after.notice);
    if (after != before)
        duties_.signals.statusChanged();
}

}  // namespace lq
