#pragma once

#include "Platform/Audio/PipeWire/Model/Graph.h"

// What a node's properties say about it as an application's playback stream.

namespace lq::pipewire {

/// How the name of every muting sink begins, also one of another run of this program.
inline constexpr std::string_view mutingSinkPrefix = "lumaquintrel.muted.";

/// How the name of the stream begins through which this program learns and sets where alerts play. It never sounds.
inline constexpr std::string_view alertStandInPrefix = "lumaquintrel.alerts.";

/// The two metadata keys that send a stream somewhere. The first wins; the second holds a global ID.
inline constexpr const char* targetObjectKey = "target.object";
inline constexpr const char* targetNodeKey = "target.node";
/// Their value for "the default output, whatever the stream itself asked for".
inline constexpr std::string_view followDefault = "-1";

/// Whether the node is an application's sound that the session manager will move for us, and move back. Not so the
/// inside of a loopback, filter or combined sink, whose sound has been tapped on its way in.
[[nodiscard]] bool isTappable(const Node& node);

/// Where the user or the application has sent the stream, found as the session manager would if we had not moved it.
/// Null when it goes to the default output for want of such a place.
[[nodiscard]] const Node* targetOf(const Graph& graph, const Node& stream);

/// Neither paused nor turned down to nothing.
[[nodiscard]] bool isAudible(const Node& stream);

/// A PulseAudio client is told that its stream is ready only when the bridge has seen it linked to a public output.
[[nodiscard]] bool awaitsIntroduction(const Node& stream);

struct Sides {
    bool left = false;
    bool right = false;
    bool operator==(const Sides&) const = default;
};

/// Where a channel belongs in a stereo mix.
[[nodiscard]] Sides sidesOf(const Port& port);

}  // namespace lq::pipewire
