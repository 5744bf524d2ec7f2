#pragma once

#include "Platform/Audio/AudioObject.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace lq {

/// One input stream of the aggregate, as the verification sees it.
struct MixerInputStream {
    int channelCount = 0;
    std::optional<int> startingChannelOffset;

    bool operator==(const MixerInputStream&) const = default;
};

/// Creates, reads and destroys the audio objects of a mixer topology. It owns at most one aggregate. Main thread.
class MixerTopologyHost {
public:
    virtual ~MixerTopologyHost() = default;

    // These throw `CapturePipelineError`.

    /// A muted tap of every process but the given ones.
    virtual AudioObjectID createSystemTap(const std::vector<AudioObjectID>& excludedProcessObjects) = 0;
    /// A muted tap of exactly the given processes.
    virtual AudioObjectID createIncludeTap(const std::vector<AudioObjectID>& processObjects,
                                           const std::string& label) = 0;
    virtual std::string tapUID(AudioObjectID tap) = 0;
    virtual void createAggregate(const std::vector<std::string>& tapUIDs) = 0;

    // These give nothing when they cannot be read.

    virtual std::optional<std::vector<std::string>> aggregateTapList() = 0;
    virtual std::optional<std::set<AudioObjectID>> tapProcessSet(AudioObjectID tap) = 0;
    virtual std::vector<MixerInputStream> aggregateInputStreams() = 0;

    // These tell whether the object is gone. The host keeps one that is not, for a later try.

    virtual bool destroyAggregate() = 0;
    virtual bool destroyProcessTap(AudioObjectID tap) = 0;
};

}  // namespace lq
