/*
 * Joins the streams that taps hear to one device through a filter node, with a runner that holds
 * the IOProc. `addWantedLinks` derives the links afresh from the graph on each call, and adds none
 * until the runner is started and the node has output ports in the graph. `findsSilent` asks for
 * the same two conditions before it believes what the runner has heard. `describe` publishes the
 * aggregate and its streams as properties.
 */
#include "Platform/Audio/PipeWire/Routing/Aggregate.h"

#include "Platform/Audio/PipeWire/Model/DeviceRules.h"
#include "Platform/Audio/PipeWire/Model/StreamRules.h"

#include <algorithm>

namespace lq::pipewire {
namespace {

bool hears(const Taps& taps, AudioObjectID tap, const Playback& playback) {
    return taps.contains(tap) && taps.at(tap).hears(playback);
}

// A channel that `sidesOf` puts on both sides gets two links, one to each input, and a channel on
// neither side gets none. PipeWire sums the links that meet at one input port, so this makes the
// stereo mixdown.
void addMixdown(const Graph& graph, const Node& stream, const Port* left, const Port* right,
                std::vector<WantedLink>& links) {
    const auto channels = graph.portsOf(stream.id, Direction::output);
    for (const Port* channel : channels) {
        const Sides sides = sidesOf(*channel);
        if (sides.left)
            links.push_back({channel, left});
        if (sides.right)
            links.push_back({channel, right});
    }
}

}  // namespace

// Members are initialised in the order of their declaration: `runner_` reads `description_` and
// `taps_`, not the parameters they were moved from, and `node_` needs a finished `runner_`. With
// two taps the aggregate takes the first ID, its output stream the second and its input streams
// the next two.
Aggregate::Aggregate(Connection& connection, ObjectIDSource& ids, AggregateDescription description,
                     AudioObjectList taps, const Device& device, DeferredCall& news)
    : id_(ids.next()), description_(std::move(description)), taps_(std::move(taps)),
      device_(device), outputStream_{ids.next(), device.channelCount, terminal::speaker},
      runner_(taps_.size(), device.channelCount, description_.tapAutoStart),
      node_(connection, description_, device.channelCount, runner_, news) {
    // One stereo stream for each tap, in the order of `taps_`.
    while (inputStreams_.size() < taps_.size())
        inputStreams_.push_back({.id = ids.next(), .channelCount = 2});
}

void Aggregate::installIOProc(IOProcID id, IOProc proc) {
    ioProc_ = id;
    runner_.exchangeIOProc(std::move(proc));
}

IOProc Aggregate::removeIOProc() {
    runner_.stop();
    ioProc_.reset();
    return runner_.exchangeIOProc({});
}

void Aggregate::addWantedLinks(const Graph& graph, const Taps& taps, const std::vector<Playback>& playbacks,
                               std::vector<WantedLink>& links) const {
    // Looked up by serial each time, because `device_` is only a copy and its node may have gone.
    const Node* device = graph.nodeWithSerial(device_.node);
    if (!device || !runner_.isStarted() || !isInGraph(graph))
        return;

    // Paired by position, and the longer side's rest stays unlinked: 2 outputs and 8 channels give
    // 2 links.
    const auto outputs = node_.outputs(graph);
    const auto channels = channelsOf(graph, *device);
    for (std::size_t index = 0; index < std::min(outputs.size(), channels.size()); ++index)
        links.push_back({outputs[index], channels[index], description_.tapAutoStart});

    const auto inputs = node_.inputs(graph);
    // Tap 0 owns input ports 0 and 1, tap 1 owns 2 and 3. A stream that two taps hear is linked to
    // both pairs.
    for (std::size_t index = 0; index < taps_.size(); ++index) {
        for (const Playback& playback : playbacks) {
            if (hears(taps, taps_[index], playback))
                addMixdown(graph, *playback.stream, inputs[2 * index], inputs[2 * index + 1], links);
        }
    }
}

bool Aggregate::findsSilent(const Graph& graph, const Taps& taps, const Playback& playback) const {
    // Without the link the zeros would be our own fault, which the caller must get to see.
    if (!runner_.isStarted() || !isInGraph(graph) ||
        !graph.areLinked(playback.stream->id, node_.outputs(graph).front()->node))
        return false;
    // One silent tap that hears the stream is enough.
    for (std::size_t index = 0; index < taps_.size(); ++index) {
        if (hears(taps, taps_[index], playback) && runner_.isSilent(index))
            return true;
    }
    return false;
}

void Aggregate::describe(const DeviceList& devices, ObjectTable& table) const {
    const Device* device = devices.withID(device_.id);
    // A device that has left the list keeps the rate it had when the aggregate was made.
    const double sampleRate = device ? device->sampleRate : device_.sampleRate;
    table.put(id_, property::objectClass, AudioObjectClass::aggregate);
    table.put(id_, property::name, description_.name);
    table.put(id_, property::deviceUID, description_.uid);
    table.put(id_, property::transportType, transport::aggregate);
    table.put(id_, property::isAlive, true);
    table.put(id_, property::isRunningSomewhere, runner_.isStarted());
    table.put(id_, property::nominalSampleRate, sampleRate);
    table.put(id_, property::availableNominalSampleRates, {{sampleRate, sampleRate}});
    table.put(id_, property::bufferFrameSize, maximumCycleFrames);
    table.put(id_, property::tapList, description_.tapUIDs);
    describeStreams(id_, PropertyScope::input, inputStreams_, sampleRate, table);
    describeStreams(id_, PropertyScope::output, {outputStream_}, sampleRate, table);
}

}  // namespace lq::pipewire
