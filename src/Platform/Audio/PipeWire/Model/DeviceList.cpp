/*
 * Keeps a lasting list of the graph's devices and writes it out as properties. `update` brings the
 * list in line with a graph: it drops devices whose node has gone, adds new ones, and refreshes
 * channels and rates. `describe` then fills an object table from the list and that same graph. A
 * rate reported through `noteObservedRate` shows only after the next update.
 */
#include "Platform/Audio/PipeWire/Model/DeviceList.h"

#include "Platform/Audio/PipeWire/Model/DeviceRules.h"

namespace lq::pipewire {

void DeviceList::update(const Graph& graph) {
    // Devices are keyed by serial, since the server gives a global ID again to later objects.
    // `describe` relies on this step: it looks up the node of each device without a check.
    std::erase_if(devices_, [&](const auto& entry) { return !graph.nodeWithSerial(entry.first); });

    const auto forcedRate = graph.settings.number("clock.force-rate");
    // True when a forced rate appears, changes or goes away.
    const bool clockWasSet = std::exchange(forcedRate_, forcedRate) != forcedRate;

    for (const auto& [id, node] : graph.nodes) {
        const auto scope = deviceScope(node);
        if (!scope || !node.isDescribed)
            continue;
        // A node has no ports before the session manager has set it up, nor for a moment when it does so again.
        const auto channelCount = static_cast<std::uint32_t>(channelsOf(graph, node).size());
        if (!devices_.contains(node.serial)) {
            if (channelCount == 0)
                continue;
            // IDs are drawn once, when the node first has ports, and stay the same until it goes.
            // A node that comes back has a new serial, and so gets new IDs.
            devices_[node.serial] = {.id = ids_.next(),
                                     .stream = ids_.next(),
                                     .node = node.serial,
                                     .scope = *scope,
                                     .uid = std::string(node.name())};
        }
        Device& device = devices_.at(node.serial);
        // A count of 0 keeps the last one: a stereo device whose ports go and return stays at 2
        // throughout.
        if (channelCount > 0)
            device.channelCount = channelCount;
        // It was observed under the former clock setting, and must not outlive it.
        if (clockWasSet)
            device.observedRate.reset();
        device.sampleRate = nominalRate(graph, node, device.observedRate);
    }
}

void DeviceList::noteObservedRate(AudioObjectID id, std::uint32_t rate) {
    // A report may come for a device that has since been removed, and is then dropped.
    if (const Device* device = withID(id))
        devices_.at(device->node).observedRate = rate;
}

// Searches through all devices, as the map is ordered by serial. The pointer holds until an update
// removes the device.
const Device* DeviceList::withID(AudioObjectID id) const {
    for (const auto& [serial, device] : devices_) {
        if (device.id == id)
            return &device;
    }
    return nullptr;
}

const Device* DeviceList::outputWithUID(std::string_view uid) const {
    for (const auto& [serial, device] : devices_) {
        // The UID is the node's name, which an input may share, so the scope is compared too.
        if (device.scope == PropertyScope::output && device.uid == uid)
            return &device;
    }
    return nullptr;
}

AudioObjectID DeviceList::idOf(const Node* node) const {
    // No node is treated like one that is not in the list.
    const auto found = node ? devices_.find(node->serial) : devices_.end();
    return found == devices_.end() ? noAudioObject : found->second.id;
}

AudioObjectList DeviceList::ids() const {
    AudioObjectList list;
    for (const auto& [serial, device] : devices_)
        list.push_back(device.id);
    return list;
}

void DeviceList::describe(const Graph& graph, ObjectTable& table) const {
    for (const auto& [serial, device] : devices_) {
        const Node& node = *graph.nodeWithSerial(serial);
        const AudioObjectID id = device.id;
        table.put(id, property::objectClass, AudioObjectClass::device);
        table.put(id, property::name, displayName(node));
        table.put(id, property::deviceUID, device.uid);
        table.put(id, property::transportType, transportOf(graph, node));
        table.put(id, property::isAlive, true);
        table.put(id, property::isRunningSomewhere, node.isRunning);
        table.put(id, property::nominalSampleRate, device.sampleRate);
        table.put(id, property::availableNominalSampleRates, availableRates(node, device.sampleRate));
        table.put(id, property::bufferFrameSize, maximumCycleFrames);
        // A device without a data source or a volume gets no such property, rather than an empty
        // value.
        if (const auto source = dataSourceOf(graph, node))
            table.put(id, property::dataSource(device.scope), *source);
        if (const Volume* volume = volumeOf(graph, node))
            table.put(id, property::volumeScalar(device.scope), sliderPosition(*volume));

        const bool plays = device.scope == PropertyScope::output;
        const StreamLayout stream{device.stream, device.channelCount, plays ? terminal::speaker : terminal::microphone};
        describeStreams(id, device.scope, {stream}, device.sampleRate, table);
        // The other direction is described as well, with no streams, so that a query for it finds
        // an empty list instead of a missing property.
        describeStreams(id, plays ? PropertyScope::input : PropertyScope::output, {}, device.sampleRate, table);
    }
}

void describeStreams(AudioObjectID owner, PropertyScope scope, const std::vector<StreamLayout>& streams,
                     double sampleRate, ObjectTable& table) {
    AudioObjectList ids;
    ChannelCounts channelCounts;
    // Channels are numbered from 1 across all of the owner's streams: streams of 2 and 6 channels
    // start at 1 and 3.
    std::uint32_t nextChannel = 1;
    for (const StreamLayout& stream : streams) {
        const auto format = StreamFormat::float32(sampleRate, stream.channelCount);
        // The owner's own format is that of its first stream; without streams it has none.
        if (ids.empty())
            table.put(owner, property::streamFormat(scope), format);
        table.put(stream.id, property::objectClass, AudioObjectClass::stream);
        table.put(stream.id, property::virtualFormat, format);
        table.put(stream.id, property::startingChannel, nextChannel);
        table.put(stream.id, property::terminalType, stream.terminalType);
        ids.push_back(stream.id);
        channelCounts.push_back(stream.channelCount);
        nextChannel += stream.channelCount;
    }
    // Put even when empty, which tells that the owner has nothing in this direction.
    table.put(owner, property::streams(scope), std::move(ids));
    table.put(owner, property::streamConfiguration(scope), std::move(channelCounts));
}

}  // namespace lq::pipewire
