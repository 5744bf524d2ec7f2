#pragma once

#include "CaptureCore/Devices/AudioQueries.h"
#include "CaptureCore/Mixer/MixerControlState.h"
#include "CaptureCore/Mixer/MixerTopologyLatch.h"
#include "CaptureCore/Mixer/MixerTopologyOutcome.h"
#include "CaptureCore/Mixer/OwnOutputState.h"
#include "CaptureCore/Mixer/SystemProcessIdentity.h"
#include "CaptureCore/Pipeline/Path/PathObjects.h"

namespace lq {

/// What a build made of the apps that the user has adjusted.
struct AppBusResolution {
    std::vector<MixerAppBus> buses;
    std::vector<std::string> requestedKeys;
    std::vector<std::string> evictedKeys;      ///< Over the ceiling.
    std::vector<std::string> unresolvedKeys;   ///< Requested, but without a process that may be tapped.
    std::vector<std::string> onOwnOutputKeys;  ///< Those of the unresolved that play on another output.
    std::map<std::string, MixerProcessResolution::Identity::Source> groupingSources;
};

/// Which process is on which of the path's buses, and which on none.
class PathBuses {
public:
    /// A build reads the wanted apps from `mixerState`, and notes there which of them cannot have a bus.
    PathBuses(AudioSystem& audio, PathObjects& objects, MixerControlState& mixerState);

    /// Makes the taps and the aggregate. Throws.
    MixerTopologyOutcome buildMixerBuses(const OutputDevice& output);

    /// Gives the taps away alive. The path must be torn down next.
    [[nodiscard]] std::vector<QuarantinedTap> surrenderTaps();

    /// Buses whose taps will not go stay, for the next call to try again.
    [[nodiscard]] std::optional<CapturePipelineError> destroyBuses();

    /// Bus 0 first.
    [[nodiscard]] const std::vector<MixerBusBinding>& bindings() const { return bindings_; }
    [[nodiscard]] const AppBusResolution& lastResolution() const { return lastResolution_; }
    [[nodiscard]] const std::string& tapConfigurationDetail() const { return tapConfigurationDetail_; }
    [[nodiscard]] OwnOutputState& ownOutput() { return ownOutput_; }

    /// Whether the apps that are wanted now have failed too often on this output.
    [[nodiscard]] bool isLatched(const std::string& outputUID) const;
    void resetLatch() { latch_ = {}; }

    /// Whether a wanted app has gained or lost a process, so that a rebuild would give it a better bus.
    [[nodiscard]] bool areStale(const std::string& outputUID) const;

    /// The apps of all processes.
    [[nodiscard]] std::vector<MixerProcessResolution::ProcessGroup> allApps() const;
    /// The processes that are not left on their own output, and their apps.
    [[nodiscard]] std::vector<MixerAudioProcess> captureVisibleProcesses() const;
    [[nodiscard]] std::vector<MixerProcessResolution::ProcessGroup> captureVisibleApps() const;
    [[nodiscard]] bool anotherAppIsPlaying() const;

private:
    [[nodiscard]] std::vector<std::string> requestedKeys() const;
    [[nodiscard]] AppBusResolution resolveAppBuses(std::span<const MixerAudioProcess> processes,
                                                   const AudioObjectList& leftAlone) const;

    AudioSystem& audio_;
    PathObjects& objects_;
    MixerControlState& mixerState_;
    SystemProcessIdentity processIdentity_;

    std::vector<MixerBusBinding> bindings_;
    std::vector<MixerAppBus> builtAppBuses_;
    AppBusResolution lastResolution_;
    std::string tapConfigurationDetail_;
    MixerTopologyLatch latch_;
    OwnOutputState ownOutput_;
};

}  // namespace lq
