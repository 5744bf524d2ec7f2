/*
 * Reports how the sound is doing: dropout and fault counts, the verdict built from them and other
 * status, and the diagnostics run with its report. A run marks itself as under way, measures the
 * pipeline or makes up a preview report, adds the build and any settings failure, and stores the
 * result in duties_->diagnostics. The verdict, the stops and the copied text all read that stored
 * report or its last check, and a superseded report gives no stops.
 */
#include "AppState/Rules/Health/SoundWords.h"
#include "Lumaquintrel/Audio/AudioController.h"
#include "Lumaquintrel/Audio/ControllerDuties.h"

namespace lq {

namespace {

/// What the preview run shows in place of a measurement.
CaptureDiagnosticsReport previewReport(const ControllerDuties& duties) {
    // The snapshot is the real path; only the stages are filled in without a measurement.
    CaptureDiagnosticsReport report{.generatedAt = duties.scheduler.wallTime(), .snapshot = duties.path};
    for (const CaptureStage stage : allCaptureStages)
        report.stages.push_back({stage, true, "preview; not measured"});
    return report;
}

/// Marks a run as under way, until it ends or its task is cancelled.
Subscription markRunning(ControllerDuties& duties) {
    const auto setRunning = [&duties](bool isRunning) {
        duties.diagnostics.isRunning = isRunning;
        duties.signals.statusChanged();
    };
    setRunning(true);
    // The callback keeps a reference to duties, so the subscription must not outlive them.
    return Subscription([setRunning] { setRunning(false); });
}

// Drops the report, as nobody waits for it; it can still be read from diagnosticsReport. The
// controller must live as long as the task.
Task<> runUnattended(AudioController* controller, double seconds) {
    co_await controller->runDiagnostics(seconds);
}

}  // namespace

std::uint64_t AudioController::dropoutCount() const {
    return duties_->health.dropoutCount();
}

std::uint64_t AudioController::renderFaultCount() const {
    return duties_->health.renderFaultCount();
}

std::string AudioController::lastTransition() const {
    return SoundWords::transitionText(duties_->path);
}

std::string AudioController::lastTransitionDropouts() const {
    const std::optional<std::uint64_t>& dropouts = duties_->path.lastDeviceRebuildDropoutDelta;
    // No rebuild figure gives "None", whereas a rebuild without dropouts gives "0".
    return dropouts ? std::to_string(*dropouts) : "None";
}

const std::optional<SoundTrouble>& AudioController::soundTrouble() const {
    return duties_->health.trouble();
}

SoundVerdict AudioController::soundVerdict() const {
    // The qualifier is needed because the member of the same name hides the free function.
    return lq::soundVerdict({.isRunningDiagnostics = isRunningDiagnostics(),
                             .isEnabled = isEnabled(),
                             .hasDevice = !deviceUID().empty(),
                             .noticeKind = duties_->status.noticeKind(),
                             .lastCheck = duties_->diagnostics.lastCheck(),
                             .trouble = soundTrouble(),
                             .isDiagnosticsReportSuperseded = isDiagnosticsReportSuperseded()});
}

void AudioController::refreshSoundHealth() {
    duties_->refreshSoundHealth();
}

void AudioController::resetSoundHealth() {
    if (duties_->preview.isActive)
        return;
    duties_->health.reset();
    statusChanged();
}

const std::optional<CaptureDiagnosticsReport>& AudioController::diagnosticsReport() const {
    return duties_->diagnostics.report;
}

bool AudioController::isRunningDiagnostics() const {
    return duties_->diagnostics.isRunning;
}

bool AudioController::isDiagnosticsReportSuperseded() const {
    return duties_->diagnostics.isSuperseded;
}

std::optional<std::map<CapturePathStop, CaptureStopResult>> AudioController::lastDiagnosticsStops() const {
    // An empty result means that there is no check that still counts, which differs from a check
    // that found no failure.
    if (!diagnosticsReport() || isDiagnosticsReportSuperseded())
        return std::nullopt;
    return diagnosticsReport()->firstFailureByStop();
}

Task<std::optional<CaptureDiagnosticsReport>> AudioController::runDiagnostics(double seconds) {
    ControllerDuties& duties = *duties_;
    if (isAwaitingLicense() || duties.access.isRequired() || pipeline().isRebuildPending() ||
        duties.lifecycle.isShutDown())
        co_return std::nullopt;
    // A second call does not wait for the run under way. It gets the report of the run before, or
    // nothing if there was none.
    if (isRunningDiagnostics())
        co_return diagnosticsReport();

    // Nothing suspends between the question above and this mark, so two calls on the same thread
    // cannot both start a run. The object needs a name: a temporary would end the mark at once. It
    // is destroyed after the report is stored, so the last statusChanged finds the new report, and
    // it also ends the mark if the run throws.
    const Subscription running = markRunning(duties);
    CaptureDiagnosticsReport report;
    if (preview().intercepts({RecordedPreviewAction::Kind::runDiagnostics})) {
        report = previewReport(duties);
    } else {
        // The run would start the path too, but leave the notices as they were.
        if (!pipeline().isRunning())
            start();
        report = co_await pipeline().runDiagnostics(seconds);
    }

    report.buildIdentity = duties.buildIdentity;
    // A settings failure is added to the report even if the sound path itself had none.
    if (const auto& settingsStage = duties.settings.failedStage())
        report.stages.push_back(*settingsStage);
    duties.diagnostics.report = report;
    duties.diagnostics.isSuperseded = false;
    duties.refreshDevice();
    co_return report;
}

void AudioController::beginDiagnostics(double seconds) {
    // Assigning a new task while one is active would replace it, so a request made during a run is
    // ignored.
    if (!duties_->diagnosticsJob.isActive())
        duties_->diagnosticsJob = scheduler().spawn(runUnattended(this, seconds));
}

void AudioController::copyDiagnosticsReport() {
    // Without a report the preview is not even asked. The desktop's functions are optional:
    // without copyText nothing happens, while the two line functions just leave their line out.
    if (!diagnosticsReport() || preview().intercepts({RecordedPreviewAction::Kind::copyReport}) || !desktop().copyText)
        return;
    std::string text = diagnosticsReport()->text(duties_->audio.host().operatingSystemVersion);
    if (desktop().rendererLine)
        text += "\n" + desktop().rendererLine();
    if (desktop().crashReportLine)
        text += "\n" + desktop().crashReportLine();
    desktop().copyText(text);
}

}  // namespace lq
