#pragma once

#include "Platform/Audio/AudioSystem.h"

#include <functional>
#include <optional>
#include <string>

namespace lq {

class ReleaseListenerLeftovers;

/// What the pipeline lends to a release listener and its sessions. All of it outlives them.
struct ReleaseListenerHost {
    AudioSystem& audio;
    ReleaseListenerLeftovers& leftovers;
    std::function<bool()> anotherProcessIsRunningOutput;
    /// Gets rid of a tap that turned out to mute, or else quarantines it and answers false.
    std::function<bool(AudioObjectID tap, const std::optional<std::string>& uid)> destroyMutedTap;
};

}  // namespace lq
