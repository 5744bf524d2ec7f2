#pragma once

#include "CaptureEvents/CaptureSnapshot.h"
#include "Platform/Runtime/Scheduler.h"

#include <string>
#include <vector>

namespace lq {

class AudioSystem;
class CapturePipeline;

struct CaptureFormatSwitchTestReport {
    WallTime generatedAt;
    int requestedSwitches = 1;
    int completedSwitches = 0;
    double initialSampleRate = 0;
    double finalSampleRate = 0;
    std::uint64_t rebuildCount = 0;
    std::uint64_t observedDropouts = 0;
    std::uint64_t observedRenderFaults = 0;
    bool originalRateRestored = false;
    CaptureSnapshot finalSnapshot;
    std::vector<std::string> failures;

    /// It takes an even number of switches: setting the rate back after an odd one is a rebuild too many.
    [[nodiscard]] bool passed() const;
    [[nodiscard]] std::string text() const;

    bool operator==(const CaptureFormatSwitchTestReport&) const = default;
};

/// A self-test of a running pipeline: toggles its output between 44100 and 48000 Hz, at least once, expects exactly one
/// rebuild and sound again within `timeout` of each change, and sets the rate back.
///
/// Failures are in the report, not thrown. Something should be playing. Its three collaborators must outlive the task.
Task<CaptureFormatSwitchTestReport> runOutputFormatRebuildTest(Scheduler& scheduler, AudioSystem& audio,
                                                               const CapturePipeline& pipeline, int switches,
                                                               Duration timeout);

}  // namespace lq
