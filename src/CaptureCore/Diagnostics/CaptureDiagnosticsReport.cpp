/*
 * Turns the stage list of a finished diagnostics run into an overall verdict, a summary per stop
 * and the text to copy. All of them read the same report and leave it unchanged. The summary
 * depends on the order of the stages, because the earliest failure of a stop is the one it names.
 */
#include "CaptureCore/Diagnostics/CaptureDiagnosticsReport.h"

#include "CaptureCore/Diagnostics/SnapshotText.h"
#include "Platform/Text/Iso8601.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace lq {

// A report without stages counts as passed.
bool CaptureDiagnosticsReport::allStagesPassed() const {
    return std::ranges::all_of(stages, &CaptureStageReport::passed);
}

std::map<CapturePathStop, CaptureStopResult> CaptureDiagnosticsReport::firstFailureByStop() const {
    std::map<CapturePathStop, CaptureStopResult> results;
    // Seeding each stop first gives the caller an entry even where no stage of the report maps to
    // it.
    for (const CapturePathStop pathStop : allCapturePathStops)
        results[pathStop] = {};
    for (const CaptureStageReport& report : stages) {
        CaptureStopResult& result = results[stop(report.stage)];
        // Once a stop has failed its entry is frozen, so a later pass cannot clear it and a later
        // failure cannot replace the stage.
        if (result.passed && !report.passed)
            result = {.passed = false, .firstFailure = report.stage};
    }
    return results;
}

std::string CaptureDiagnosticsReport::text(std::string_view operatingSystemVersion) const {
    std::vector<std::string> lines{"Lumaquintrel: Capture Diagnostics"};
    if (buildIdentity)
        lines.push_back("Build: " + *buildIdentity);
    lines.push_back(fmt::format("macOS: {}", operatingSystemVersion));
    lines.push_back("Generated: " + iso8601Text(generatedAt));
    for (const CaptureStageReport& report : stages)
        lines.push_back(fmt::format("{} {}: {}", report.passed ? "PASS" : "FAIL", title(report.stage), report.detail));

    // The rate is cut before formatting because the format alone would round: 44099.9 prints as
    // 44099, not 44100.
    lines.push_back(fmt::format("Device: {} | {:.0f} Hz | {} ch", snapshot.deviceName, std::trunc(snapshot.sampleRate),
                                snapshot.channelCount));
    lines.push_back("Counters: " + describeCounters(snapshot));
    lines.push_back(fmt::format("Output rebuilds: {} | lastError={}", snapshot.deviceRebuildCount,
                                snapshot.lastDeviceRebuildError.value_or("none")));
    lines.push_back("Last transition: " + describeLastTransition(snapshot));
    if (const auto settle = settleLine(snapshot))
        lines.push_back(*settle);
    return fmt::to_string(fmt::join(lines, "\n"));
}

}  // namespace lq
