#pragma once

#include "Platform/Audio/PipeWire/Model/ProcessList.h"
#include "Platform/Audio/TapDescription.h"

namespace lq::pipewire {

/// A tap is no object of the server's, only a rule for which streams are muted and which are linked to an aggregate.
struct Tap {
    std::string uid;
    TapDescription description;

    [[nodiscard]] bool hears(const Playback& playback) const {
        // A stream that the user sent to another device would sound on the wrong one until the tap was made again
        // without it, and would not find its way back after a crash.
        return description.hears(playback.process) && !(description.isExclusive && playback.isSentElsewhere);
    }
};

using Taps = std::map<AudioObjectID, Tap>;

}  // namespace lq::pipewire
