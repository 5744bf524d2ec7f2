#pragma once

#include "CaptureCore/Diagnostics/CaptureDiagnosticsReport.h"
#include "CaptureCore/Diagnostics/MixerProbeSample.h"
#include "CaptureEvents/CapturePipelineError.h"

namespace lq {

struct PipelineDuties;

/// Watches a running pipeline from its construction to `report`. The path may be rebuilt meanwhile. While it lives, and
/// if any app has asked for a bus, the buses' energy is measured.
class DiagnosticsRun {
public:
    /// Seconds that are negative or not finite count as 0, and huge ones saturate.
    DiagnosticsRun(PipelineDuties& pipeline, double seconds);
    DiagnosticsRun(const DiagnosticsRun&) = delete;
    DiagnosticsRun& operator=(const DiagnosticsRun&) = delete;
    ~DiagnosticsRun();

    /// How long to wait before `report`.
    [[nodiscard]] Duration window() const { return fromSeconds(seconds_); }

    [[nodiscard]] CaptureDiagnosticsReport report() const;

    /// The stages that the build got through, and the one at which it failed.
    [[nodiscard]] static CaptureDiagnosticsReport reportFailedStart(const PipelineDuties& pipeline,
                                                                    const CapturePipelineError& error);

private:
    [[nodiscard]] std::string secondsText() const;
    [[nodiscard]] CaptureStageReport callbackReport(const CaptureSnapshot& after, bool anotherAppIsPlaying) const;
    [[nodiscard]] CaptureStageReport inputReport(const CaptureSnapshot& after, bool anotherAppIsPlaying) const;
    [[nodiscard]] CaptureStageReport rebuildReport(const CaptureSnapshot& after) const;
    [[nodiscard]] CaptureStageReport mixerBusesReport() const;

    PipelineDuties& pipeline_;
    const double seconds_;
    const std::vector<CaptureStageReport> setupReports_;
    std::optional<MixerProbeSample> probeBefore_;
    CaptureSnapshot before_;
};

}  // namespace lq
