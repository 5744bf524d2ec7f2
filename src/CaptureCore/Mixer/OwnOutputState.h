#pragma once

#include "CaptureCore/Mixer/MixerAudioProcess.h"
#include "Platform/Audio/AudioProperty.h"

#include <map>
#include <set>
#include <span>

namespace lq {

/// Which processes are left on their own output.
///
/// A tap mutes its processes wherever they play, and the path plays them on one device, the main output. So a process
/// that plays on another device has to be kept out of every tap, or its sound would move to the main output.
class OwnOutputState {
public:
    using Processes = std::span<const MixerAudioProcess>;

    /// This application, which is never left alone because it is never tapped.
    struct OwnProcess {
        AudioObjectID object = noAudioObject;
        ProcessID processIdentifier = 0;
    };

    /// Chooses the processes that a build on `mainOutput` leaves alone: none when that is `noAudioObject`. One that has
    /// played elsewhere stays chosen through its pauses, until it is seen playing on the main output only.
    [[nodiscard]] AudioObjectList leftAlone(Processes processes, AudioObjectID mainOutput, OwnProcess own);

    /// What the build did leave alone; nothing once the path is gone. It settles all asks.
    void noteBuilt(const AudioObjectList& leftAloneObjects);
    [[nodiscard]] const std::set<AudioObjectID>& built() const { return built_; }

    /// Leaves nothing alone until a build is made on another main output.
    void suppress() { suppressedMain_ = mainOutput_; }
    [[nodiscard]] bool isSuppressed() const { return mainOutput_ != noAudioObject && suppressedMain_ == mainOutput_; }

    /// Whether the process is tapped although it plays on another output.
    [[nodiscard]] bool needsLeavingAlone(const MixerAudioProcess& process, OwnProcess own) const;

    /// The processes to look at again, because they may need leaving alone.
    [[nodiscard]] const std::set<AudioObjectID>& asks() const { return asks_; }
    void addAsks(const std::set<AudioObjectID>& objects) { asks_.insert(objects.begin(), objects.end()); }
    /// Keeps the asks that do need it. True when any is left.
    [[nodiscard]] bool refreshAsks(Processes processes, OwnProcess own);

    /// Once a second. True when a left-alone process has played on the main output only for three calls in a row.
    [[nodiscard]] bool noteReturns(Processes processes);

private:
    /// IDs are used again, so a process is known by all three.
    struct Identity {
        AudioObjectID objectID;
        ProcessID processIdentifier;
        std::optional<std::string> bundleIdentifier;

        // NOLINTNEXTLINE(modernize-use-nullptr): reported inside the comparison that the compiler writes
        auto operator<=>(const Identity&) const = default;
    };

    [[nodiscard]] bool playsOnAnotherOutput(const MixerAudioProcess& process) const;
    [[nodiscard]] bool playsOnlyOnMain(const MixerAudioProcess& process) const;

    AudioObjectID mainOutput_ = noAudioObject;
    std::optional<AudioObjectID> suppressedMain_;
    std::set<Identity> remembered_;
    std::set<AudioObjectID> built_;
    std::set<AudioObjectID> asks_;
    std::map<AudioObjectID, int> returnCounts_;
};

}  // namespace lq
