#pragma once

#include "Platform/Audio/PipeWire/Model/ProcessList.h"
#include "Platform/Audio/PipeWire/Routing/LinkSet.h"
#include "Platform/Audio/PipeWire/Server/GraphMirror.h"
#include "Platform/Audio/PipeWire/Server/ServerThread.h"

namespace lq::pipewire {

/// Silences streams by having the session manager move them to a sink that plays nothing.
///
/// The sink belongs to our connection, so if this process dies the session manager moves them back by itself. Its class
/// keeps it out of device lists and out of the election of a default output. It outlives its last use by two seconds:
/// the session manager may still be setting it up or linking a stream to it, and a sink taken away in the middle of
/// that leaves the session manager waiting for it, linking streams to no device or to two.
class StreamMuter {
public:
    StreamMuter(ServerThread& thread, Connection& connection, GraphMirror& mirror, ProcessID ownProcess);

    /// Mutes exactly `muted`, and sends every other stream back where it was meant to go, also one that an earlier run
    /// left behind; or, where another process's run stands by to mute too, straight to that one's sink. While `standBy`
    /// holds the sink is kept, so that the next stream can be caught before it sounds.
    void update(const std::vector<Playback>& muted, bool standBy);

    /// Whether the sink is there and none of `muted` reaches its destination any more.
    [[nodiscard]] bool hasSilenced(const std::vector<Playback>& muted) const;

    /// Whether a stream that is to be muted still sounds on its destination.
    [[nodiscard]] bool isStillHeard(const Playback& playback) const;

    /// The links that PulseAudio clients among `muted` need for a moment, before they send any sound.
    [[nodiscard]] std::vector<WantedLink> introductions(const std::vector<Playback>& muted) const;

private:
    [[nodiscard]] const Node* readySink() const;
    /// The sink as the graph shows it, ready or not.
    [[nodiscard]] const Node* sinkNode() const;
    [[nodiscard]] bool isOnSink(const Node& stream) const;
    /// Whether anything is linked to the sink.
    [[nodiscard]] bool isSinkInUse() const;
    [[nodiscard]] bool isMutedByAnotherRun(const Node& stream) const;
    /// The sink of another process's run that stands by to mute alongside this one, the first made if there are more.
    [[nodiscard]] const Node* sinkOfAnotherRun() const;
    void createSink();
    void dropUnusedSink();
    void mute(const Playback& playback);
    void release(const Node& stream);

    /// The device that the user has sent the stream to, as opposed to one that the application asked for.
    [[nodiscard]] const Node* chosenDevice(const Node& stream) const;
    /// Moving a stream erases the device that the session manager remembers for all streams of its application or role.
    /// This has it remember the user's choices again.
    void repeatChoices();

    Connection& connection_;
    GraphMirror& mirror_;
    const Graph& graph_;
    const ProcessID ownProcess_;
    std::string sinkName_;
    Proxy sink_;
    bool isStandingBy_ = false;
    DeferredCall dropUnusedSink_;
};

}  // namespace lq::pipewire
