#pragma once

#include "Platform/Audio/PipeWire/Model/Graph.h"
#include "Platform/Audio/PipeWire/Model/ObjectTable.h"

namespace lq::pipewire {

/// A node that is listed as a device. It has one stream, of one direction.
struct Device {
    AudioObjectID id = noAudioObject;
    AudioObjectID stream = noAudioObject;
    Serial node = 0;
    PropertyScope scope = PropertyScope::output;
    std::string uid;
    std::uint32_t channelCount = 0;
    std::uint32_t sampleRate = 0;
    std::optional<std::uint32_t> observedRate;
};

/// The graph's devices under our own IDs.
class DeviceList {
public:
    explicit DeviceList(ObjectIDSource& ids) : ids_(ids) {}

    /// The graph must be settled, or a device might be listed with only some of its channels.
    void update(const Graph& graph);

    /// The server may change its rate to suit a stream, and says so only to the nodes that it runs.
    void noteObservedRate(AudioObjectID id, std::uint32_t rate);

    [[nodiscard]] const Device* withID(AudioObjectID id) const;
    [[nodiscard]] const Device* outputWithUID(std::string_view uid) const;
    /// `noAudioObject` for no node, and for one that is not listed.
    [[nodiscard]] AudioObjectID idOf(const Node* node) const;
    [[nodiscard]] AudioObjectList ids() const;

    /// For the graph of the last update.
    void describe(const Graph& graph, ObjectTable& table) const;

private:
    ObjectIDSource& ids_;
    std::map<Serial, Device> devices_;
    std::optional<std::uint64_t> forcedRate_;
};

/// One stream of a device or an aggregate.
struct StreamLayout {
    AudioObjectID id = noAudioObject;
    std::uint32_t channelCount = 0;
    std::uint32_t terminalType = terminal::unknown;
};

/// Puts the streams of one direction into the table, with what their owner says about them.
void describeStreams(AudioObjectID owner, PropertyScope scope, const std::vector<StreamLayout>& streams,
                     double sampleRate, ObjectTable& table);

/// The most frames that the server puts into a cycle.
inline constexpr std::uint32_t maximumCycleFrames = 8192;

}  // namespace lq::pipewire
