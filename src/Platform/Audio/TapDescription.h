#pragma once

#include "Platform/Audio/AudioObject.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace lq {

/// A tap hears a set of processes, mixed down to stereo, whichever device they play to. It never hears an aggregate.
///
/// A muted tap silences its processes on their devices from its creation to its destruction, with or without an
/// aggregate. An unmuted tap changes nothing that the user hears. Taps may overlap: each hears all of its processes,
/// also those that another tap mutes.
///
/// A global tap may pass over sound that the user has sent to another device than the default output.
struct TapDescription {
    std::string name;
    std::vector<AudioObjectID> processes;
    bool isExclusive = false;  ///< Hears all processes but `processes`, also those that come later.
    bool isMixdown = true;
    bool isMono = false;
    bool isPrivate = true;
    bool isMuted = false;
    bool isProcessRestoreEnabled = false;  ///< Whether a process that quits and comes back would be heard again.

    /// An unmuted stereo tap of everything but `excluded`.
    [[nodiscard]] static TapDescription globalExcluding(std::vector<AudioObjectID> excluded) {
        return {.name = {}, .processes = std::move(excluded), .isExclusive = true};
    }

    /// An unmuted stereo tap of exactly `included`.
    [[nodiscard]] static TapDescription mixdownOf(std::vector<AudioObjectID> included) {
        return {.name = {}, .processes = std::move(included), .isExclusive = false};
    }

    [[nodiscard]] bool hears(AudioObjectID process) const {
        return (std::ranges::find(processes, process) != processes.end()) != isExclusive;
    }

    /// Whether a description that was read back is of the kind that was asked for, with as many processes.
    [[nodiscard]] bool hasFlagsOf(const TapDescription& wanted) const {
        return isExclusive == wanted.isExclusive && isMixdown == wanted.isMixdown && isMono == wanted.isMono &&
               isMuted == wanted.isMuted && isProcessRestoreEnabled == wanted.isProcessRestoreEnabled &&
               processes.size() == wanted.processes.size();
    }

    bool operator==(const TapDescription&) const = default;
};

}  // namespace lq
