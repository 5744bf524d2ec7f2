#pragma once

#include "CaptureCore/Devices/CaptureOutputDevice.h"
#include "CaptureEvents/CaptureSnapshot.h"
#include "Platform/Runtime/Scheduler.h"

#include <string>
#include <vector>

namespace lq {

class AudioSystem;
class CapturePipeline;

struct CaptureDeviceSwitchTestReport {
    WallTime generatedAt;
    int requestedSwitches = 1;
    int completedSwitches = 0;
    bool usedRequiredAirPodsSpeakerPair = false;
    std::optional<CaptureOutputDevice> originalDevice;
    std::optional<CaptureOutputDevice> firstTestDevice;
    std::optional<CaptureOutputDevice> secondTestDevice;
    std::uint64_t rebuildCount = 0;
    /// The original device is the system's default again, and the pipeline runs on it.
    bool originalDeviceRestored = false;
    CaptureSnapshot finalSnapshot;
    std::vector<std::string> failures;

    [[nodiscard]] bool passed() const;
    [[nodiscard]] std::string text() const;

    bool operator==(const CaptureDeviceSwitchTestReport&) const = default;
};

/// A self-test of a running pipeline: switches the system's default output back and forth between two devices, at least
/// once, expects the pipeline to play on each within `timeoutPerSwitch`, and sets the default back.
///
/// It throws `CapturePipelineError` only when it cannot begin; later failures are in the report. Something should be
/// playing. Its three collaborators must outlive the task.
Task<CaptureDeviceSwitchTestReport> runDefaultOutputSwitchTest(Scheduler& scheduler, AudioSystem& audio,
                                                               const CapturePipeline& pipeline, int switches,
                                                               bool requireAirPodsSpeakerPair,
                                                               Duration timeoutPerSwitch);

}  // namespace lq
