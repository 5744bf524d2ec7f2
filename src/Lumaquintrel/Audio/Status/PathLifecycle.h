#pragma once

#include "CaptureCore/Pipeline/CapturePipelineError.h"
#include "Lumaquintrel/Audio/Status/AudioStartResult.h"
#include "Lumaquintrel/Audio/Status/SoundSettling.h"
#include "Platform/Runtime/Scheduler.h"

namespace lq {

struct ControllerDuties;

/// Starts and stops the audio path, and looks at it once a second in between.
class PathLifecycle {
public:
    static constexpr Duration heartbeatInterval = 1s;
    /// Devices arrive in bursts; a start waits for the end of one.
    static constexpr Duration resumeDelay = 750ms;

    explicit PathLifecycle(ControllerDuties& duties) : duties_(duties) {}

    AudioStartResult start(bool isUserRetry, bool accessIsProven);
    std::optional<std::string> restart();
    std::optional<std::string> shutdown();
    [[nodiscard]] bool isShutDown() const { return isShutDown_; }

    void willSleep();
    void didWake();

    /// The first-audio check found that access is refused.
    void releaseAfterSilence(int seconds);

    /// The pipeline gave up on a sound server that came back too slowly, or without an output. It no longer follows
    /// the system, so the next change of devices is answered with a start from here.
    void resumeWhenDevicesChange() { resumesWithDevices_ = true; }
    void noteDevicesChanged();

private:
    /// Two copies would each equalize what the other already had; the later one gives way, and takes down the path
    /// that it has built already.
    bool leavesTheSoundToAnotherCopy();
    AudioStartResult startPipeline(bool accessIsProven);
    AudioStartResult noteFailedStart(const CapturePipelineError& error);
    std::optional<std::string> release();
    void scheduleHeartbeat();
    void heartbeat();

    ControllerDuties& duties_;
    bool isShutDown_ = false;
    bool resumesWithDevices_ = false;
    SoundSettling settling_;
    Timer heartbeat_;
    Timer resumption_;
};

}  // namespace lq
