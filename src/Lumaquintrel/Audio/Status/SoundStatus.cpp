/*
 * Passes most calls straight to the parts that it was given and keeps no state beside them.
 * Several user actions are offered to the preview run first, which can take them in place of the
 * real path. Setters that write a flag or an error here refresh the notice afterwards, because
 * `notice` gives what the board last published. Diagnostics are the one long operation: a
 * coroutine that checks whether it may run, marks itself as running, starts the path if need be,
 * measures, and stores the report.
 */
#include "Lumaquintrel/Audio/Status/SoundStatus.h"

#include "AppState/Rules/Health/SoundWords.h"
#include "CaptureCore/Pipeline/CapturePipeline.h"
#include "Lumaquintrel/Audio/AudioControllerOptions.h"
#include "Lumaquintrel/Audio/AudioControllerSignals.h"
#include "Lumaquintrel/Audio/Curve/SettingsKeeper.h"
#include "Lumaquintrel/Audio/Curve/SoundCurve.h"
#include "Lumaquintrel/Audio/Devices/SoundDevices.h"
#include "Lumaquintrel/Audio/Meters/SoundMeters.h"
#include "Lumaquintrel/Audio/PreviewRun.h"
#include "Lumaquintrel/Audio/Status/AudioAccess.h"
#include "Lumaquintrel/Audio/Status/DiagnosticsRecord.h"
#include "Lumaquintrel/Audio/Status/EventReactions.h"
#include "Lumaquintrel/Audio/Status/PathLifecycle.h"
#include "Lumaquintrel/Audio/Status/PathTroubles.h"
#include "Lumaquintrel/Audio/Status/SoundHealth.h"
#include "Lumaquintrel/Audio/Status/StatusBoard.h"
#include "Lumaquintrel/Audio/Status/StatusRefresh.h"
#include "Platform/Audio/AudioSystem.h"
#include "Platform/Runtime/Job.h"

#include <fmt/core.h>

namespace lq {

namespace {

/// What the preview run shows in place of a measurement.
CaptureDiagnosticsReport previewReport(Scheduler& scheduler, const CaptureSnapshot& path) {
    CaptureDiagnosticsReport report{.generatedAt = scheduler.wallTime(), .snapshot = path};
    // Every stage gets an entry, whose text says that nothing was measured.
    for (const CaptureStage stage : allCaptureStages)
        report.stages.push_back({stage, true, "preview; not measured"});
    return report;
}

/// Marks a run as under way, until it ends or its task is cancelled.
Subscription markRunning(DiagnosticsRecord& diagnostics, AudioControllerSignals& signals) {
    const auto setRunning = [&diagnostics, &signals](bool isRunning) {
        diagnostics.isRunning = isRunning;
        signals.statusChanged();
    };
    setRunning(true);
    // The subscription keeps a copy of the lambda, but the lambda holds references, so the record
    // and the signals must outlive it.
    return Subscription([setRunning] { setRunning(false); });
}

// Drops the result, which `runDiagnostics` has stored in the record by then. The pointer is kept
// in the coroutine, so the status must live until the job has ended.
Task<> runUnattended(SoundStatus* status, double seconds) {
    co_await status->runDiagnostics(seconds);
}

}  // namespace

AudioStartResult SoundStatus::start(bool isUserRetry, bool accessIsProven) {
    return parts_.lifecycle.start(isUserRetry, accessIsProven);
}

void SoundStatus::checkAgain() {
    if (!parts_.preview.intercepts({RecordedPreviewAction::Kind::checkAgain}))
        start(true, false);
}

std::optional<std::string> SoundStatus::restartAudio() {
    // An empty result means success, so a restart that the preview took gives no reason for
    // failure.
    if (parts_.preview.intercepts({RecordedPreviewAction::Kind::restartAudio}))
        return std::nullopt;
    return parts_.lifecycle.restart();
}

std::optional<std::string> SoundStatus::shutdown() {
    return parts_.lifecycle.shutdown();
}

void SoundStatus::systemWillSleep() {
    parts_.lifecycle.willSleep();
}

void SoundStatus::systemDidWake() {
    parts_.lifecycle.didWake();
}

bool SoundStatus::isAwaitingLicense() const {
    return parts_.access.isAwaitingLicense;
}

void SoundStatus::setAwaitingLicense(bool isAwaiting) {
    parts_.access.isAwaitingLicense = isAwaiting;
    // The board reads this flag when it decides whether the path waits for sound, so the notice
    // can change with it.
    parts_.refresh.refreshNotice();
}

bool SoundStatus::isAwaitingFirstAsk() const {
    return parts_.access.isAwaitingFirstAsk;
}

void SoundStatus::setAwaitingFirstAsk(bool isAwaiting) {
    parts_.access.isAwaitingFirstAsk = isAwaiting;
    // Ending the wait does not undo this: permission stays required until something else sets it.
    if (isAwaiting)
        parts_.access.permission = SystemAudioPermissionState::required;
    parts_.refresh.refreshNotice();
}

void SoundStatus::markPermissionNeeded() {
    // While the first ask is awaited, `needsSystemAudioAccess` answers false, so the wait has to
    // end for the need to show.
    parts_.access.isAwaitingFirstAsk = false;
    parts_.refresh.markPermissionNeeded();
}

void SoundStatus::reportPreflightFailure(const CapturePipelineError& error) {
    // Written directly, because this text has no `Message` behind it. The stored release message
    // is left as it was, and `rerenderReleaseMessage` passes over this text because it differs
    // from the release's wording.
    parts_.troubles.audioError = fmt::format("The permission check could not be ended. Details: {}.", error.detail);
    parts_.refresh.refreshNotice();
}

const std::optional<StudioNotice>& SoundStatus::notice() const {
    return parts_.board.notice();
}

SystemAudioPermissionState SoundStatus::systemAudioPermissionState() const {
    return parts_.access.permission;
}

bool SoundStatus::needsSystemAudioAccess() const {
    // `setAwaitingFirstAsk(true)` also sets permission to required. Without the second condition,
    // the need would be reported before the user has been asked at all.
    return parts_.access.isRequired() && !isAwaitingFirstAsk() && !isWaitingForSound();
}

bool SoundStatus::isWaitingForSound() const {
    return parts_.board.isWaitingForSound();
}

bool SoundStatus::isEqualizerInactive() const {
    return !parts_.curve.canCompare() || isAwaitingFirstAsk() || isAwaitingLicense();
}

bool SoundStatus::isLimiterEngaged() const {
    return parts_.meters.meterFeed().frame().isLimiting;
}

PowerControl SoundStatus::powerControl() const {
    return parts_.board.powerControl();
}

RestartAudioMenuItem SoundStatus::restartAudioMenuItem() const {
    return parts_.board.restartAudioMenuItem();
}

const std::optional<std::string>& SoundStatus::permissionReleaseReason() const {
    return parts_.troubles.permissionReleaseReason;
}

const std::optional<std::string>& SoundStatus::watchdogStoppedMessage() const {
    return parts_.troubles.watchdogStopped;
}

const std::optional<std::string>& SoundStatus::persistenceErrorMessage() const {
    return parts_.settings.errorMessage();
}

const std::optional<std::filesystem::path>& SoundStatus::quarantinedStateURL() const {
    return parts_.settings.quarantinedStateURL();
}

bool SoundStatus::isShowingProfileAppliedIndicator() const {
    return parts_.reactions.isShowingProfileAppliedIndicator();
}

std::uint64_t SoundStatus::dropoutCount() const {
    return parts_.health.dropoutCount();
}

std::uint64_t SoundStatus::renderFaultCount() const {
    return parts_.health.renderFaultCount();
}

std::string SoundStatus::lastTransition() const {
    return SoundWords::transitionText(parts_.path);
}

std::string SoundStatus::lastTransitionDropouts() const {
    const std::optional<std::uint64_t>& dropouts = parts_.path.lastDeviceRebuildDropoutDelta;
    // A rebuild that lost nothing gives "0"; "None" means that no count is there.
    return dropouts ? std::to_string(*dropouts) : "None";
}

const std::optional<SoundTrouble>& SoundStatus::soundTrouble() const {
    return parts_.health.trouble();
}

SoundVerdict SoundStatus::soundVerdict() const {
    // The `lq::` is needed because the member of the same name hides the free function here.
    return lq::soundVerdict({.isRunningDiagnostics = isRunningDiagnostics(),
                             .isEnabled = parts_.curve.isEnabled(),
                             .hasDevice = !parts_.devices.deviceUID().empty(),
                             .noticeKind = parts_.board.noticeKind(),
                             .lastCheck = parts_.diagnostics.lastCheck(),
                             .trouble = soundTrouble(),
                             .isDiagnosticsReportSuperseded = isDiagnosticsReportSuperseded()});
}

void SoundStatus::refreshSoundHealth() {
    parts_.refresh.refreshSoundHealth();
}

void SoundStatus::resetSoundHealth() {
    if (parts_.preview.isActive)
        return;
    // Clears the tracker and the trouble but not the two counts, which keep their last readings
    // for the next `record` to compare with.
    parts_.health.reset();
    signals_.statusChanged();
}

const std::optional<CaptureDiagnosticsReport>& SoundStatus::diagnosticsReport() const {
    return parts_.diagnostics.report;
}

bool SoundStatus::isRunningDiagnostics() const {
    return parts_.diagnostics.isRunning;
}

bool SoundStatus::isDiagnosticsReportSuperseded() const {
    return parts_.diagnostics.isSuperseded;
}

std::optional<std::map<CapturePathStop, CaptureStopResult>> SoundStatus::lastDiagnosticsStops() const {
    // A superseded report is treated like none, so that its failures are not shown as current.
    if (!diagnosticsReport() || isDiagnosticsReportSuperseded())
        return std::nullopt;
    return diagnosticsReport()->firstFailureByStop();
}

Task<std::optional<CaptureDiagnosticsReport>> SoundStatus::runDiagnostics(double seconds) {
    // These checks come before the running flag is set, so a refused run sends no signal from here
    // and leaves the stored report alone.
    if (isAwaitingLicense() || parts_.access.isRequired() || parts_.pipeline.isRebuildPending() ||
        parts_.lifecycle.isShutDown())
        co_return std::nullopt;
    // A second caller does not wait for the run under way. It gets the report stored before, or
    // nothing if there is none yet.
    if (isRunningDiagnostics())
        co_return diagnosticsReport();

    // Has to stay a named local: it lives across the wait below and clears the flag when the
    // coroutine's body ends. By then the new report is stored, so observers told of the end find
    // it in place.
    const Subscription running = markRunning(parts_.diagnostics, signals_);
    CaptureDiagnosticsReport report;
    if (parts_.preview.intercepts({RecordedPreviewAction::Kind::runDiagnostics})) {
        report = previewReport(parts_.scheduler, parts_.path);
    } else {
        // The run would start the path too, but leave the notices as they were.
        if (!parts_.pipeline.isRunning())
            start();
        // Goes ahead whatever the start gave, since its result is not looked at.
        report = co_await parts_.pipeline.runDiagnostics(seconds);
    }

    report.buildIdentity = parts_.buildIdentity;
    // A settings failure joins as one more stage after those of the audio path, in a preview
    // report too.
    if (const auto& settingsStage = parts_.settings.failedStage())
        report.stages.push_back(*settingsStage);
    // The record is brought up to date before the device is refreshed, so whatever reads it during
    // the refresh finds this run's report.
    parts_.diagnostics.report = report;
    parts_.diagnostics.isSuperseded = false;
    parts_.refresh.refreshDevice();
    co_return report;
}

void SoundStatus::beginDiagnostics(double seconds) {
    // While a job is active, a further call does nothing and its `seconds` are ignored.
    if (!parts_.diagnosticsJob.isActive())
        parts_.diagnosticsJob = parts_.scheduler.spawn(runUnattended(this, seconds));
}

void SoundStatus::copyDiagnosticsReport() {
    // The report is checked first, so a copy request without one never reaches the preview.
    // Without a `copyText` service, nothing happens either.
    if (!diagnosticsReport() || parts_.preview.intercepts({RecordedPreviewAction::Kind::copyReport}) ||
        !parts_.desktop.copyText)
        return;
    std::string text = diagnosticsReport()->text(parts_.audio.host().operatingSystemVersion);
    // Both of these services are optional, and each adds its text on a new line after the report.
    if (parts_.desktop.rendererLine)
        text += "\n" + parts_.desktop.rendererLine();
    if (parts_.desktop.crashReportLine)
        text += "\n" + parts_.desktop.crashReportLine();
    parts_.desktop.copyText(text);
}

}  // namespace lq
