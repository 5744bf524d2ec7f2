#pragma once

#include "CaptureCore/Diagnostics/CaptureDiagnosticsReport.h"
#include "CaptureCore/Diagnostics/MixerProbeSample.h"
#include "CaptureCore/Mixer/MixerEnergySnapshot.h"
#include "CaptureCore/Mixer/PolledMixerApp.h"
#include "CaptureCore/Render/CaptureRenderHook.h"
#include "CaptureEvents/CapturePipelineEvent.h"
#include "Platform/Audio/AudioSystem.h"
#include "Platform/Runtime/Scheduler.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace lq {

struct PipelineDuties;

/// Plays everything that the system plays through a render hook, on the default output, and keeps it that way: through
/// changes of device and format, sleep, stalls, faults and restarts of the sound server.
///
/// Main thread. Operations that can fail throw `CapturePipelineError`.
class CapturePipeline {
public:
    /// Makes the processor of each new path. What it throws fails the build, and reaches the caller of `start`.
    using RenderHookProvider = std::function<CaptureRenderHook(const CaptureRenderConfiguration&)>;
    /// Called at once, from inside the pipeline. It may use any operation, but must not destroy the pipeline.
    using EventHandler = std::function<void(const CapturePipelineEvent&)>;

    /// Either callback may be empty. The scheduler and the audio system must outlive the pipeline.
    CapturePipeline(Scheduler& scheduler, AudioSystem& audio, RenderHookProvider renderHookProvider,
                    EventHandler eventHandler, bool listensForServiceRestart = true);
    CapturePipeline(const CapturePipeline&) = delete;
    CapturePipeline& operator=(const CapturePipeline&) = delete;
    /// Every app is heard as before. No event is sent.
    ~CapturePipeline();

    // Starting and letting go.

    /// Follows the default output from now on and builds the path to it; does nothing while it runs. A start that
    /// throws usually keeps following, so that another output, another format or the server's return brings the path
    /// up.
    ///
    /// `soundWasHeard` says that taps are known to work, so that a silent path is not taken for a refused one.
    void start(bool soundWasHeard = false);

    /// Lets go of the path and stops following. Every step is taken even when it throws.
    void release();

    /// Asks for a rebuild. False unless the path runs with none pending.
    bool restartManually();

    /// While the path does not run: reports the next sound as `SoundHeardWhileReleased`, without touching it. False
    /// when the path runs, when it listens already, or when no listener can be made.
    bool listenForSound();

    // System sleep. The listener's two operations come first on either side.

    /// Takes the path down. Apps stay muted until the path is back, so that the wake brings no unprocessed sound.
    void willSleep();
    void didWake();
    void suspendListenerForSleep();
    void resumeListenerAfterWake();

    // State.

    [[nodiscard]] bool isRunning() const;
    [[nodiscard]] bool followsDefaultOutput() const;
    [[nodiscard]] bool isRebuildPending() const;
    [[nodiscard]] bool isListeningForSound() const;
    /// The last teardown left an audio object behind.
    [[nodiscard]] bool releaseIsIncomplete() const;
    [[nodiscard]] std::uint64_t abandonedRenderStorageCount() const;
    /// Apps that are left on their own output do not count.
    [[nodiscard]] bool anotherAppIsPlaying() const;
    [[nodiscard]] CaptureSnapshot snapshot() const;

    /// Starts the path if need be, watches it for `seconds`, and reports on every stage. A failure is in the report,
    /// not thrown. The task must end or be cancelled before the pipeline goes.
    Task<CaptureDiagnosticsReport> runDiagnostics(double seconds);

    // The per-app mixer. Gains lie within 0...1, and are kept from one path to the next.

    /// An app without a bus follows the other apps until `refreshMixerTopology` has given it one.
    void setAppGain(const std::string& key, float gain);
    void setEverythingElseGain(float gain);
    /// Also refreshes the topology.
    void replaceMixerGains(const std::map<std::string, float>& gains, const std::vector<std::string>& preferredOrder,
                           float everythingElseGain);
    /// Asks for a rebuild if an adjusted app lacks a bus that it could have.
    void refreshMixerTopology();

    /// The apps that use sound just now.
    [[nodiscard]] std::vector<PolledMixerApp> pollMixerApps();
    [[nodiscard]] AudioObjectList processObjects(const std::string& key) const;

    /// Bus 0 included; 0 without a path.
    [[nodiscard]] std::size_t mixerBusCount() const;
    [[nodiscard]] std::vector<std::string> mixerBusAppKeys() const;
    /// Most recently adjusted first.
    [[nodiscard]] std::vector<std::string> mixerRecencyOrder() const;
    /// The adjusted apps for which the last build had no bus left.
    [[nodiscard]] std::vector<std::string> lastEvictedAppKeys() const;
    [[nodiscard]] std::uint64_t mixerPublicationDropCount() const;

    /// The buses' energy is measured only while some consumer is active.
    void setMixerEnergyConsumer(bool active, MixerEnergyConsumer consumer);
    [[nodiscard]] MixerEnergySnapshot mixerEnergySnapshot() const;
    /// While the buses' energy is measured, the first buffer of a bus whose mean square is above `meanSquare` rings
    /// `mixerSoundBell` once; none stops waiting. It holds across rebuilds, so a meter that shows nothing can sleep.
    void awaitMixerEnergy(std::optional<double> meanSquare);
    [[nodiscard]] const std::shared_ptr<Doorbell>& mixerSoundBell() const;
    [[nodiscard]] MixerProbeSample readMixerProbeSample() const;
    [[nodiscard]] std::vector<std::uint64_t> mixerProbeNonZeroCounts() const;
    [[nodiscard]] std::uint64_t mixerRejectedGainCount() const;

private:
    /// Checks that the caller is on the main thread.
    [[nodiscard]] PipelineDuties& duties() const;

    std::unique_ptr<PipelineDuties> duties_;
};

}  // namespace lq
