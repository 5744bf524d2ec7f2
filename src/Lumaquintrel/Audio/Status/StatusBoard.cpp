/*
 * Chooses one notice from the troubles, the settings and the path, derives the power control and
 * the restart item, and publishes all of it as one summary. The notice that the getters give is
 * the published one, while the other inputs are read from the sources at each call. A changed
 * source therefore reaches the notice only through `refresh`, which compares the summaries from
 * before and after and signals the difference.
 */
#include "Lumaquintrel/Audio/Status/StatusBoard.h"

#include "AppState/Rules/Access/WaitingForSound.h"
#include "AppState/Rules/Status/StudioNoticeCopy.h"
#include "CaptureCore/Pipeline/CapturePipeline.h"
#include "Lumaquintrel/Audio/AudioControllerSignals.h"
#include "Lumaquintrel/Audio/Curve/Auditions.h"
#include "Lumaquintrel/Audio/Curve/EqualizerProcessor.h"
#include "Lumaquintrel/Audio/Curve/SettingsKeeper.h"
#include "Lumaquintrel/Audio/Status/AudioAccess.h"
#include "Lumaquintrel/Audio/Status/DiagnosticsRecord.h"
#include "Lumaquintrel/Audio/Status/PathTroubles.h"

namespace lq {

std::optional<StudioNotice::Kind> StatusBoard::noticeKind() const {
    return notice() ? std::optional(notice()->kind) : std::nullopt;
}

bool StatusBoard::isEqualizerPaused() const {
    return notice() && isPaused(notice()->kind);
}

bool StatusBoard::isWaitingForSound() const {
    // The type of the message decides, not its wording, so wording it again cannot change the
    // answer. The message also outlasts an audio error that has been cleared.
    const auto& release = sources_.troubles.releaseMessage;
    return WaitingForSound::isWaiting({
        .permissionRequired = sources_.access.isRequired(),
        .releaseIsSilentCapture =
            release && std::holds_alternative<PipelineEventPolicy::SilentCaptureReleased>(*release),
        .releaseIsIncomplete = sources_.pipeline.releaseIsIncomplete(),
        .isListeningForSound = sources_.pipeline.isListeningForSound(),
        .isEnabled = sources_.settings.state().enabled,
        .isAwaitingLicense = sources_.access.isAwaitingLicense,
        .isAwaitingFirstAsk = sources_.access.isAwaitingFirstAsk,
    });
}

PowerControl StatusBoard::powerControl() const {
    // The notice's kind and action date from the last `refresh`, while the flags are current.
    // Between a change and the next `refresh` the two can disagree.
    return PowerControl::from({
        .isEnabled = sources_.settings.state().enabled,
        .permissionRequired = sources_.access.isRequired(),
        .watchdogStopped = sources_.troubles.watchdogStopped.has_value(),
        .isAwaitingFirstAsk = sources_.access.isAwaitingFirstAsk,
        .isAwaitingLicense = sources_.access.isAwaitingLicense,
        .releaseIsIncomplete = sources_.pipeline.releaseIsIncomplete(),
        .isRunning = sources_.pipeline.isRunning(),
        .isWaitingForSound = isWaitingForSound(),
        .noticeKind = noticeKind(),
        .noticeAction = notice() ? notice()->action : std::nullopt,
    });
}

RestartAudioMenuItem StatusBoard::restartAudioMenuItem() const {
    // Whether the power control offers a restart is asked of `powerControl()`, so this item
    // depends on the published notice as well. `powerControl` must not ask for this item in turn,
    // or the two would call each other without end.
    return RestartAudioMenuItem::from({
        .permissionRequired = sources_.access.isRequired(),
        .isAwaitingLicense = sources_.access.isAwaitingLicense,
        .isRebuildPending = sources_.pipeline.isRebuildPending(),
        .isRunningDiagnostics = sources_.diagnostics.isRunning,
        .isRunning = sources_.pipeline.isRunning(),
        .isOutputParked = sources_.path.unsupportedOutput.has_value(),
        .powerOffersRestart = powerControl().press() == PowerControl::Press::restartAudio,
        .isWaitingForSound = isWaitingForSound(),
    });
}

std::optional<StudioNotice> StatusBoard::chooseNotice() const {
    const bool isEnabled = sources_.settings.state().enabled;
    const std::optional<UnsupportedOutput>& parked = sources_.path.unsupportedOutput;

    // All the troubles that stand are handed over together; the choice between them is left to
    // `StudioNotice::choose`.
    StudioNotice::Sources sources{.audioStopped = sources_.troubles.watchdogStopped,
                                  .audioFailure = sources_.troubles.audioError,
                                  .curveNotApplied = sources_.processor.curveNotAppliedMessage(),
                                  .recovering = sources_.troubles.faultNotice,
                                  .settingsNotSaved = sources_.settings.errorMessage(),
                                  .settingsUnreadable = sources_.settings.recoveryMessage(),
                                  .settingsChangedOutside = sources_.settings.changedOutsideMessage()};
    if (parked) {
        sources.parkedOutput = StudioNoticeCopy::unsupportedOutputDetail(sources_.path.deviceName, *parked, isEnabled);
    }
    // This reads the sources and not the published notice, so it can be asked while the new notice
    // is still being chosen.
    if (isWaitingForSound())
        sources.waitingForSound = StudioNoticeCopy::waitingForSoundDetail;

    const bool isAtRest = !sources_.pipeline.isRunning() && !sources_.pipeline.isRebuildPending();
    // A restart is offered only when the path neither runs nor awaits a rebuild, and neither a
    // parked output nor missing permission stands in the way. A stopped path with a parked output,
    // for example, gets no such offer.
    return StudioNotice::choose(sources, {.canShowSavedSettings = sources_.settings.quarantinedStateURL().has_value(),
                                          .isEqualizerOn = isEnabled,
                                          .canRestartAudio = isAtRest && !parked && !sources_.access.isRequired()});
}

StatusBoard::Summary StatusBoard::summary() const {
    // Carries the published notice over, so a newly chosen one must be stored before this is
    // called.
    return {.notice = notice(),
            .powerControl = powerControl(),
            .restartItem = restartAudioMenuItem(),
            .permission = sources_.access.permission,
            .permissionReleaseReason = sources_.troubles.permissionReleaseReason,
            .isAwaitingLicense = sources_.access.isAwaitingLicense,
            .isAwaitingFirstAsk = sources_.access.isAwaitingFirstAsk,
            .isEnabled = sources_.settings.state().enabled,
            .isAuditioningBypass = sources_.auditions.isBypassing,
            .isRunning = sources_.pipeline.isRunning()};
}

void StatusBoard::refresh() {
    // A copy, because `published_` is overwritten in two steps below.
    const Summary before = published_;
    published_.notice = chooseNotice();  // First, because the rest of the summary depends on it.
    published_ = summary();

    // Also a copy: if an observer calls `refresh` again, `published_` may change, but the second
    // comparison still concerns this refresh.
    const Summary after = published_;
    if (after.notice != before.notice)
        signals_.noticeChanged(after.notice);
    // The notice is part of the summary, so a new one sends both signals, `noticeChanged` first.
    // If only `isRunning` flips, `statusChanged` goes out alone.
    if (after != before)
        signals_.statusChanged();
}

}  // namespace lq
