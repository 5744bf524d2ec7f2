#pragma once

#include "CaptureEvents/CapturePipelineError.h"
#include "Lumaquintrel/Audio/Status/AudioStartResult.h"
#include "Lumaquintrel/Audio/Status/SoundSettling.h"
#include "Platform/Runtime/Scheduler.h"
#include "Platform/Runtime/Signal.h"

namespace lq {

class AppMixer;
class AppRoutes;
class AudioAccess;
class AudioSystem;
class CapturePipeline;
class Job;
class MeterSampler;
class SettingsKeeper;
class SoundCurve;
class StatusBoard;
class StatusRefresh;
struct DiagnosticsRecord;
struct PathTroubles;

/// Starts and stops the audio path, and looks at it once a second in between.
class PathLifecycle {
public:
    static constexpr Duration heartbeatInterval = 1s;
    /// Devices arrive in bursts; a start waits for the end of one.
    static constexpr Duration resumeDelay = 750ms;

    /// What it starts, stops and tells. All must outlive it.
    struct Parts {
        Scheduler& scheduler;
        AudioSystem& audio;
        bool looksForAnotherCopy;
        CapturePipeline& pipeline;
        AudioAccess& access;
        PathTroubles& troubles;
        StatusRefresh& refresh;
        const StatusBoard& board;
        const DiagnosticsRecord& diagnostics;
        Job& diagnosticsJob;
        SettingsKeeper& settings;
        SoundCurve& curve;
        AppMixer& mixer;
        AppRoutes& routes;
        MeterSampler& sampler;
        Signal<>& onSoundSettled;
    };

    explicit PathLifecycle(Parts parts) : parts_(parts) {}

    AudioStartResult start(bool isUserRetry, bool accessIsProven);
    std::optional<std::string> restart();
    std::optional<std::string> shutdown();
    [[nodiscard]] bool isShutDown() const { return isShutDown_; }

    void willSleep();
    void didWake();

    /// The first-audio check found that access is refused. The policy words a release that was incomplete.
    void releaseAfterSilence() { release(); }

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

    Parts parts_;
    bool isShutDown_ = false;
    bool resumesWithDevices_ = false;
    SoundSettling settling_;
    Timer heartbeat_;
    Timer resumption_;
};

}  // namespace lq
