/*
 * Judges playback streams: whether they can be tapped or heard, where they are meant to go, and on
 * which side a channel belongs. A stream's destination is found by picking the one entry that
 * decides, resolving it as a number and then as a name, and dropping the result if that node takes
 * no sound.
 */
#include "Platform/Audio/PipeWire/Model/StreamRules.h"

#include "Platform/Audio/PipeWire/Model/DeviceRules.h"

#include <algorithm>

namespace lq::pipewire {
namespace {

const Node* sinkCalled(const Graph& graph, std::string_view target) {
    for (const auto& [id, node] : graph.nodes) {
        const bool isCalledSo = node.name() == target || node.properties.text("object.path") == target;
        // Nodes without an object path give empty text, so an empty target would otherwise match
        // one of them.
        if (isCalledSo && !target.empty() && deviceScope(node) != PropertyScope::input)
            return &node;
    }
    return nullptr;
}

const Node* resolveTargetObject(const Graph& graph, std::string_view target) {
    // A number is tried as a serial here, but as a global ID in resolveTargetNode(). "-1" is no
    // number for the parser, so unless a sink bears that name it resolves to null, the default
    // output.
    const Node* node = graph.nodeWithSerial(parseNumber(target));
    return node ? node : sinkCalled(graph, target);
}

const Node* resolveTargetNode(const Graph& graph, std::string_view target) {
    const Node* node = graph.nodeWithID(parseNumber(target));
    return node ? node : sinkCalled(graph, target);
}

const Node* resolveTarget(const Graph& graph, const Node& stream) {
    // The first entry present decides, even when it leads nowhere. A chosen target of "-1"
    // therefore hides the stream's own "target.object".
    if (stream.chosenTarget)
        return resolveTargetObject(graph, *stream.chosenTarget);
    if (stream.targets.has(targetNodeKey))
        return resolveTargetNode(graph, stream.targets.text(targetNodeKey));
    if (stream.properties.has("target.object"))
        return resolveTargetObject(graph, stream.properties.text("target.object"));
    return resolveTargetNode(graph, stream.properties.text("node.target"));
}

bool takesSound(const Node& node) {
    return node.mediaClass().starts_with("Audio/Sink") || node.mediaClass() == "Audio/Duplex" ||
           node.mediaClass() == "Stream/Input/Audio";
}

}  // namespace

bool isTappable(const Node& node) {
    const Properties& properties = node.properties;
    // The session manager destroys a stream that must not reconnect when the node that it plays to goes away.
    return node.isDescribed && node.mediaClass() == "Stream/Output/Audio" && properties.flag("node.autoconnect") &&
           !properties.flag("node.dont-reconnect") && !properties.flag("node.exclusive") &&
           !properties.has("node.link-group") && !node.name().starts_with(alertStandInPrefix);
}

const Node* targetOf(const Graph& graph, const Node& stream) {
    const Node* target = resolveTarget(graph, stream);
    return target && takesSound(*target) ? target : nullptr;
}

bool isAudible(const Node& stream) {
    // With no volume known, running is enough to count as audible.
    if (!stream.isRunning || !stream.volume)
        return stream.isRunning;
    return !stream.volume->isMuted &&
           std::ranges::any_of(stream.volume->channelGains, [](float gain) { return gain > 0; });
}

bool awaitsIntroduction(const Node& stream) {
    // The bridge publishes the buffer sizes as it answers the client.
    return stream.properties.text("client.api") == "pipewire-pulse" && !stream.properties.has("pulse.attr.tlength");
}

Sides sidesOf(const Port& port) {
    const std::string_view channel = port.channel;
    if (channel == "MONO" || channel.starts_with("LFE"))
        return {true, true};
    // The tests depend on their order. "FLC" and "FRC" end in C but belong to one side, so the
    // front prefixes are tested before the centre.
    if (channel.ends_with('L') || channel.starts_with("FL"))
        return {.left = true};
    if (channel.ends_with('R') || channel.starts_with("FR"))
        return {.right = true};
    if (channel.ends_with('C'))
        return {true, true};
    // Unknown channels alternate by index: "AUX3" at index 3 goes to the right.
    return {.left = port.index % 2 == 0, .right = port.index % 2 == 1};
}

}  // namespace lq::pipewire
