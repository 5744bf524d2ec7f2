#include "Platform/Audio/PipeWire/Routing/StreamMuter.h"

#include "Platform/Audio/PipeWire/Model/StreamRules.h"
#include "Platform/Runtime/ApplicationIdentity.h"

#include <fmt/core.h>

#include <algorithm>
#include <random>
#include <utility>

namespace lq::pipewire {
namespace {

/// Far longer than the session manager takes to set up a sink or a link, also on a busy machine.
constexpr Duration unusedSinkLife = 2s;

/// On the sink's entry in the session manager's metadata while it stands by, for other runs to see: a sink that only
/// outlives its last use would hand the streams that they give it straight back.
constexpr auto standingByKey = "com.quelvarin.Lumaquintrel.stands-by";

}  // namespace

StreamMuter::StreamMuter(ServerThread& thread, Connection& connection, GraphMirror& mirror, ProcessID ownProcess)
    : connection_(connection), mirror_(mirror), graph_(mirror.graph()), ownProcess_(ownProcess),
      dropUnusedSink_(thread, [this] { dropUnusedSink(); }) {}

void StreamMuter::update(const std::vector<Playback>& muted, bool standBy) {
    isStandingBy_ = standBy;
    if (standBy && !sink_)
        createSink();
    // Nothing moves without the session manager, and the sink is kept for when it is back.
    if (!mirror_.hasSessionManager()) {
        dropUnusedSink_.cancelDelayed();
        return;
    }
    const Node* sink = readySink();
    if (sink && sink->targets.has(standingByKey) != standBy)
        mirror_.setTarget(sink->id, standingByKey, standBy ? std::optional<std::string>("true") : std::nullopt);

    const bool canMute = sink != nullptr;
    bool hasMoved = false;
    for (const auto& [id, node] : graph_.nodes) {
        if (isMutedByAnotherRun(node))
            continue;
        const std::string_view target = node.targets.text(targetObjectKey);
        const auto playback = std::ranges::find(muted, &node, &Playback::stream);
        if (playback == muted.end() && target.starts_with(mutingSinkPrefix)) {
            release(node);
            hasMoved = true;
        } else if (playback != muted.end() && canMute && target != sinkName_) {
            mute(*playback);
            hasMoved = true;
        }
    }
    if (hasMoved)
        repeatChoices();
    // A stream that lost its sink before it had been moved would sound on the default output, wherever it belongs.
    if (standBy || isSinkInUse())
        dropUnusedSink_.cancelDelayed();
    else if (sink_)
        dropUnusedSink_.requestAfter(unusedSinkLife);
}

bool StreamMuter::hasSilenced(const std::vector<Playback>& muted) const {
    return readySink() && std::ranges::none_of(muted, [&](const Playback& playback) { return isStillHeard(playback); });
}

bool StreamMuter::isStillHeard(const Playback& playback) const {
    return playback.destination && !isOnSink(*playback.stream) &&
           graph_.areLinked(playback.stream->id, playback.destination->id);
}

std::vector<WantedLink> StreamMuter::introductions(const std::vector<Playback>& muted) const {
    std::vector<WantedLink> links;
    for (const Playback& playback : muted) {
        if (!playback.destination || !awaitsIntroduction(*playback.stream) || !isOnSink(*playback.stream))
            continue;
        const auto outputs = graph_.portsOf(playback.stream->id, Direction::output);
        const auto inputs = graph_.portsOf(playback.destination->id, Direction::input);
        if (!outputs.empty() && !inputs.empty())
            links.push_back({outputs.front(), inputs.front()});
    }
    return links;
}

const Node* StreamMuter::readySink() const {
    // It is the session manager that lays out the sink's ports, so by then it knows the sink: a stream sent to a sink
    // that it does not know yet goes to the default output instead, and is heard there. So the sink lays out none.
    const Node* sink = sinkNode();
    return sink && !graph_.portsOf(sink->id, Direction::input).empty() ? sink : nullptr;
}

const Node* StreamMuter::sinkNode() const {
    return sink_ ? graph_.nodeNamed(sinkName_) : nullptr;
}

bool StreamMuter::isOnSink(const Node& stream) const {
    const Node* sink = sinkNode();
    return sink && graph_.areLinked(stream.id, sink->id);
}

bool StreamMuter::isSinkInUse() const {
    const Node* sink = sinkNode();
    return sink &&
           std::ranges::any_of(graph_.links, [&](const auto& entry) { return entry.second.inputNode == sink->id; });
}

bool StreamMuter::isMutedByAnotherRun(const Node& stream) const {
    const std::string_view target = stream.targets.text(targetObjectKey);
    return target.starts_with(mutingSinkPrefix) && target != sinkName_ && graph_.nodeNamed(target);
}

const Node* StreamMuter::sinkOfAnotherRun() const {
    const Node* first = nullptr;
    for (const auto& [id, node] : graph_.nodes) {
        const auto process = graph_.clientOf(node).number("pipewire.sec.pid");
        if (node.name().starts_with(mutingSinkPrefix) && node.targets.has(standingByKey) && process &&
            std::cmp_not_equal(*process, ownProcess_) && (!first || node.serial < first->serial))
            first = &node;
    }
    return first;
}

void StreamMuter::createSink() {
    sinkName_ = fmt::format("{}{:08x}", mutingSinkPrefix, std::random_device{}());
    // An adapter, because the session manager sends a stream only to a node whose ports it can lay out: a bare null
    // sink is passed over, and the stream plays on the default output. So the server mixes what reaches each port and
    // copies it to the null sink behind, as for a device; two channels, since a stream takes the sink's layout and the
    // aggregate takes two from each.
    sink_ = connection_.create("adapter", PW_TYPE_INTERFACE_Node, PW_VERSION_NODE,
                               {{{"factory.name", "support.null-audio-sink"},
                                 {PW_KEY_NODE_NAME, sinkName_},
                                 {PW_KEY_NODE_DESCRIPTION, fmt::format("{} (unprocessed sound)", applicationName)},
                                 // The session manager files a node's volume under this, and not under each new name.
                                 {PW_KEY_MEDIA_NAME, "Unprocessed sound"},
                                 {PW_KEY_MEDIA_CLASS, "Audio/Sink/Internal"},
                                 {"audio.position", "FL,FR"},
                                 {PW_KEY_NODE_VIRTUAL, "true"},
                                 {PW_KEY_PRIORITY_SESSION, "-1"},
                                 {PW_KEY_PRIORITY_DRIVER, "0"},
                                 // What reaches it is thrown away, so it asks for no conversion of rate or layout.
                                 {"resample.disable", "true"},
                                 {"channelmix.disable", "true"}}});
}

void StreamMuter::dropUnusedSink() {
    // What the server has told since the last update may have linked a stream to it.
    if (!isStandingBy_ && !isSinkInUse())
        sink_.reset();
}

void StreamMuter::mute(const Playback& playback) {
    const Node& stream = *playback.stream;
    if (const Node* chosen = chosenDevice(stream)) {
        if (!stream.chosenTarget)
            mirror_.setTarget(stream.id, targetObjectKey, std::to_string(chosen->serial));
    } else if (stream.chosenTarget || (targetOf(graph_, stream) && !playback.isSentElsewhere)) {
        // As the session manager would have: asking for the default output by name means whichever is the default.
        mirror_.setTarget(stream.id, targetNodeKey, std::string(followDefault));
    }
    // By name, because it is a target given by number that the session manager remembers for later runs.
    mirror_.setTarget(stream.id, targetObjectKey, sinkName_);
}

void StreamMuter::release(const Node& stream) {
    // A copy that started at the same moment keeps the sound and mutes this stream too. Handed straight to its sink,
    // the stream makes one move: one through its device first can leave the session manager's link to the device
    // behind, where it is heard beside the equalized sound.
    if (const Node* other = sinkOfAnotherRun()) {
        mirror_.setTarget(stream.id, targetObjectKey, std::string(other->name()));
        return;
    }
    std::optional<std::string> target = stream.chosenTarget;
    if (const Node* chosen = chosenDevice(stream); chosen && !target)
        target = std::to_string(chosen->serial);
    mirror_.setTarget(stream.id, targetObjectKey, target);
}

const Node* StreamMuter::chosenDevice(const Node& stream) const {
    return stream.chosenTarget || stream.targets.has(targetNodeKey) ? targetOf(graph_, stream) : nullptr;
}

void StreamMuter::repeatChoices() {
    for (const auto& [id, node] : graph_.nodes) {
        const Node* chosen = isTappable(node) ? chosenDevice(node) : nullptr;
        if (!chosen)
            continue;
        if (!node.targets.has(targetObjectKey))
            mirror_.setTarget(id, targetObjectKey, std::to_string(chosen->serial));
        // This key is overruled by the other, so nothing moves. Only a change of it is noticed.
        mirror_.setTarget(id, targetNodeKey, std::nullopt);
        mirror_.setTarget(id, targetNodeKey, std::to_string(chosen->id));
    }
}

}  // namespace lq::pipewire
