#pragma once

#include "Platform/Audio/PipeWire/Model/Graph.h"

// Where the session manager plays alerts and interface sounds, and how loud. It knows them by their role, and keeps one
// memory for all of them: the output that an alert was last sent to, and a volume.

namespace lq::pipewire {

/// The key of the alerts' volume in the session manager's "route-settings" metadata, whose value is JSON.
inline constexpr const char* alertSettingKey = "restore.stream.Output/Audio.media.role:Notification";

/// An alert or an interface sound: a PulseAudio client's "event" role arrives as this.
[[nodiscard]] bool isAlertStream(const Node& node);

/// The name of the node that the session manager remembers for alerts when one of them is given `value` under `key`:
/// none for "the default output" and for a node that it cannot find, as then it forgets the one it had.
[[nodiscard]] std::optional<std::string> rememberedTarget(const Graph& graph, std::string_view key, const char* value);

/// The output that the next alert plays on: the remembered one while it is there, else the default output.
[[nodiscard]] const Node* alertDestination(const Graph& graph);

/// The gain, 0...1, at which the next alert plays. A missing or unreadable setting means full volume, as it does to
/// the session manager.
[[nodiscard]] float alertLevel(std::string_view setting);

/// `setting` with the gain `level`, the rest kept. A per-channel balance is levelled, so that `level` is what plays.
[[nodiscard]] std::string alertSettingAt(std::string_view setting, float level);

}  // namespace lq::pipewire
