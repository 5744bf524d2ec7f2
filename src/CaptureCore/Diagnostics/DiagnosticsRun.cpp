/*
 * Observes a pipeline over a window and writes one report about it. Construction records the setup
 * stages, a mixer probe sample and a snapshot as the baseline; the caller waits for the window and
 * then asks for the report, which reads the pipeline again and compares. The pipeline is held by
 * reference and must outlive the run, since the destructor still uses it. A start that failed has
 * no window, so a static method reports it from the pipeline and the error alone.
 */
#include "CaptureCore/Diagnostics/DiagnosticsRun.h"

#include "CaptureCore/Diagnostics/BuildReports.h"
#include "CaptureCore/Diagnostics/CaptureDiagnosticsVerdict.h"
#include "CaptureCore/Diagnostics/MixerSignatures.h"
#include "CaptureCore/Diagnostics/SnapshotText.h"
#include "CaptureCore/Pipeline/OutputClassification.h"
#include "CaptureCore/Pipeline/PipelineDuties.h"

#include <fmt/format.h>

#include <cmath>

namespace lq {

namespace {

/// Far beyond any use, and far enough within what the clocks can count.
constexpr double longestWindowSeconds = toSeconds(std::chrono::years(100));

// Infinity is not finite and so becomes 0, as NaN does, while a finite 1e300 is cut to the longest
// window. The result is thus a number that converts to a duration without overflow.
double clampedSeconds(double seconds) {
    return std::isfinite(seconds) && seconds > 0 ? std::min(seconds, longestWindowSeconds) : 0;
}

/// What a pipeline without a path is waiting for, if anything.
std::optional<std::string> describeWait(const CaptureSnapshot& snapshot, bool hasFailed) {
    // An unsupported output is named first, whether or not anything has failed, and hides the
    // second case.
    if (snapshot.unsupportedOutput) {
        return fmt::format("parked: {}; {}", unsupportedOutputDetail(snapshot.deviceName, *snapshot.unsupportedOutput),
                           snapshot.watchesOutputFormat ? "watching its format" : "not watching its format");
    }
    // Without a failure, or while the path runs, watching the format is no wait worth a line.
    if (hasFailed && !snapshot.isRunning && snapshot.watchesOutputFormat)
        return "watching the output's format after a failure";
    return std::nullopt;
}

}  // namespace

// The setup reports are copied here, so a rebuild during the window does not alter those that the
// report lists.
DiagnosticsRun::DiagnosticsRun(PipelineDuties& pipeline, double seconds)
    : pipeline_(pipeline), seconds_(clampedSeconds(seconds)), setupReports_(pipeline.path.setupReports()) {
    // The energy consumer is switched on before the baseline sample is read, so that measuring is
    // already requested when the window opens. Without requested keys neither happens, and the
    // report has no mixer stage.
    if (!pipeline_.path.buses().lastResolution().requestedKeys.empty()) {
        pipeline_.path.renderer().setMixerEnergyConsumer(true, MixerEnergyConsumer::diagnostics);
        probeBefore_ = pipeline_.readMixerProbeSample();
    }
    before_ = pipeline_.snapshot();
}

DiagnosticsRun::~DiagnosticsRun() {
    // A filled sample doubles as the record that this run switched the consumer on. A run that did
    // not must not switch it off.
    if (probeBefore_)
        pipeline_.path.renderer().setMixerEnergyConsumer(false, MixerEnergyConsumer::diagnostics);
}

CaptureDiagnosticsReport DiagnosticsRun::reportFailedStart(const PipelineDuties& pipeline,
                                                           const CapturePipelineError& error) {
    CaptureDiagnosticsReport report{pipeline.scheduler.wallTime(), pipeline.path.setupReports(), pipeline.snapshot()};
    // The failed stage goes after the setup reports, which keeps the list in the order of the
    // build.
    report.stages.push_back({error.stage, false, error.detail});
    // The wait is added as a passing stage: it explains what happens next, while the failure is
    // already told by the stage before it.
    if (const auto wait = describeWait(report.snapshot, true))
        report.stages.push_back({CaptureStage::deviceRebuild, true, *wait});
    return report;
}

CaptureDiagnosticsReport DiagnosticsRun::report() const {
    // One snapshot serves all the stages and is stored in the report too, so the figures in the
    // rows agree with it. The counters may go on rising while the rows are written.
    const CaptureSnapshot after = pipeline_.snapshot();
    const bool anotherAppIsPlaying = pipeline_.path.buses().anotherAppIsPlaying();

    CaptureDiagnosticsReport report{pipeline_.scheduler.wallTime(), setupReports_, after};
    report.stages.push_back(callbackReport(after, anotherAppIsPlaying));
    report.stages.push_back(inputReport(after, anotherAppIsPlaying));
    report.stages.push_back(CaptureDiagnosticsVerdict::dropoutReport(before_, after, secondsText()));
    report.stages.push_back(rebuildReport(after));
    // Asks for the sample and not for the requested keys, which may have changed since the
    // baseline was taken.
    if (probeBefore_)
        report.stages.push_back(mixerBusesReport());
    return report;
}

std::string DiagnosticsRun::secondsText() const {
    return fmt::format("{:.1f}", seconds_);
}

CaptureStageReport DiagnosticsRun::callbackReport(const CaptureSnapshot& after, bool anotherAppIsPlaying) const {
    // If a new path has started its counter again from a lower value, this is the new path's count
    // and not a difference.
    const std::uint64_t callbacks = CaptureDiagnosticsVerdict::windowCount(before_.callbackCount, after.callbackCount);
    std::string detail = fmt::format("{} callbacks in {} s ({} since this pipeline started)", callbacks, secondsText(),
                                     after.callbackCount);
    // This case passes by the delivery rule, so the text has to say that the check was not really
    // exercised. With another app playing, the same zero fails and gets no such hint.
    if (callbacks == 0 && !anotherAppIsPlaying) {
        detail += "; SIGNATURE capture-path-resting; nothing was playing, so the audio path was waiting for the next "
                  "sound, as it does after launch, after wake and after two quiet minutes. Play audio and run it again "
                  "to exercise this check.";
    }
    return {CaptureStage::ioProc, CaptureDiagnosticsVerdict::deliveryPassed(callbacks, anotherAppIsPlaying), detail};
}

CaptureStageReport DiagnosticsRun::inputReport(const CaptureSnapshot& after, bool anotherAppIsPlaying) const {
    std::string detail;
    // Unlike the callbacks, this looks at the total and not at the window. With 500 such buffers
    // from earlier, the stage passes even if the window itself was silent, and the text says since
    // when they count.
    if (after.nonZeroBufferCount > 0) {
        detail = fmt::format("{} buffers have contained audio since this pipeline started", after.nonZeroBufferCount);
    } else if (!anotherAppIsPlaying) {
        detail = "SIGNATURE capture-no-source-playing; nothing was playing during the observation window, so this "
                 "check could not run. Play audio and run it again to exercise it.";
    } else {
        // Reached only with no such buffer at all while another app plays, which is the one
        // combination that fails. The identity and the tap configuration are added as evidence.
        detail = fmt::format("SIGNATURE capture-zero-after-valid-geometry; {}; {}; another process is playing and we "
                             "received nothing, so system audio permission may be revoked",
                             BuildReports::launchIdentityDetail(pipeline_.audio.host()),
                             pipeline_.path.buses().tapConfigurationDetail());
    }
    return {CaptureStage::nonZeroInput,
            CaptureDiagnosticsVerdict::deliveryPassed(after.nonZeroBufferCount, anotherAppIsPlaying), detail};
}

CaptureStageReport DiagnosticsRun::rebuildReport(const CaptureSnapshot& after) const {
    // The parts after this one are optional and do not touch the verdict, which rests on the last
    // rebuild error alone.
    std::vector<std::string> parts{fmt::format("completed={}, lastError={}, stallRebuilds={}, idleRests={}",
                                               after.deviceRebuildCount, after.lastDeviceRebuildError.value_or("none"),
                                               after.silentStallRebuildCount, pipeline_.ledger.idleRestCount())};
    if (pipeline_.health.restingIsOff()) {
        parts.emplace_back("SIGNATURE idle-rest-off; after a rest the audio path ran again with nothing playing, so "
                           "resting is off until the audio path starts again");
    }
    // An empty value adds no part, so the row tells a registration that failed from one that has
    // no result.
    if (const auto isListening = pipeline_.serviceRestartListenerRegistrationSucceeded) {
        parts.emplace_back(*isListening ? "serviceRestartListener=active"
                                        : "SIGNATURE service-restart-listener-failed: a coreaudiod restart will not be "
                                          "heard; recovery then needs Restart Audio");
    }
    // Here a recorded rebuild error stands for the failure. After a later rebuild that cleared it,
    // only an unsupported output can still give a wait.
    if (const auto wait = describeWait(after, after.lastDeviceRebuildError.has_value()))
        parts.push_back(*wait);
    if (const auto settle = settleLine(after))
        parts.push_back(*settle);
    if (after.abandonedRenderStorageCount > 0) {
        parts.push_back(
            fmt::format("abandonedRenderStorage={} (daemon-restart teardowns; counted, non-latching leak, D-098)",
                        after.abandonedRenderStorageCount));
    }
    return {CaptureStage::deviceRebuild, CaptureDiagnosticsVerdict::rebuildPassed(after.lastDeviceRebuildError),
            fmt::to_string(fmt::join(parts, "; "))};
}

CaptureStageReport DiagnosticsRun::mixerBusesReport() const {
    const AudioPath& path = pipeline_.path;
    // Dereferences the baseline sample, so it may be called only when the constructor took one.
    // The bindings, the offset and the gains are those of this moment, not those of the start of
    // the window.
    const auto window =
        MixerObservationWindow::between(*probeBefore_, pipeline_.readMixerProbeSample(), path.buses().bindings(),
                                        path.attributedOffset(), pipeline_.mixerState);

    std::vector<std::string> lines{
        fmt::format("{} bus(es) over {} callback(s); play audio in ONE app: only its bus should show level; rms is "
                    "pre-gain, dBFS vs full-scale amplitude (a full-scale sine reads -3.0)",
                    window.observations.size(), window.callbacks)};
    // A drop adds a warning but does not fail the stage, since the verdict below looks only at
    // refused gains and samples that are not finite.
    if (const std::uint64_t drops = path.renderer().mixerPublicationDropCount(); drops > 0)
        lines.push_back(
            fmt::format("SIGNATURE mixer-gain-not-published={}: a printed gain may not be what is playing", drops));
    for (const MixerBusObservation& observation : window.observations)
        lines.push_back(observation.diagnosticRow(window.callbacks));
    std::ranges::move(mixerObservationSignatures(window.observations, window.rejectedGains, window.continues),
                      std::back_inserter(lines));
    // The indented separator keeps the rows of the buses visibly below the heading of their stage
    // in the copied text.
    return {CaptureStage::mixerBuses, mixerObservationsAreClean(window.observations, window.rejectedGains),
            fmt::to_string(fmt::join(lines, "\n  "))};
}

}  // namespace lq
