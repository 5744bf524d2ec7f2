#pragma once

#include "Platform/Audio/AudioObject.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace lq {

class AudioSystem;

/// One process, as the audio system reports it.
struct MixerAudioProcess {
    AudioObjectID objectID = noAudioObject;
    ProcessID processIdentifier = 0;
    std::optional<std::string> bundleIdentifier;
    bool isRunningOutput = false;
    std::vector<AudioObjectID> outputDevices;  ///< Empty unless they were asked for.

    bool operator==(const MixerAudioProcess&) const = default;
};

struct AudioProcessQuery {
    /// Reads the devices of the processes that play, and of those named below.
    bool includeOutputDevices = false;
    /// These processes in place of all, in ascending order.
    std::optional<std::set<AudioObjectID>> only;
    std::set<AudioObjectID> alsoReadDevicesOf;
};

// Main thread. Nothing here throws: what cannot be read is left empty.

/// This process is among them. One whose process ID cannot be read, as when it has just quit, is not.
[[nodiscard]] std::vector<MixerAudioProcess> readAudioProcesses(AudioSystem& audio,
                                                                const AudioProcessQuery& query = {});

[[nodiscard]] std::vector<AudioObjectID> readProcessOutputDevices(AudioSystem& audio, AudioObjectID process);

/// The app keys that are this application's own.
[[nodiscard]] std::set<std::string> ownBundleIdentifiers(const AudioSystem& audio);

}  // namespace lq
