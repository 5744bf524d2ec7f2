#pragma once

#include <string_view>

namespace lq {

inline constexpr std::string_view pipelineAggregateUID = "com.quelvarin.Lumaquintrel.aggregate";
inline constexpr std::string_view routeAggregateUIDPrefix = "com.quelvarin.Lumaquintrel.aggregate.route.";
inline constexpr std::string_view listenerAggregateUID = "com.quelvarin.Lumaquintrel.listener";

/// Whether the UID is that of an aggregate that this application makes. The user never sees those.
[[nodiscard]] constexpr bool isOwnDeviceUID(std::string_view uid) {
    return uid == pipelineAggregateUID || uid.starts_with(routeAggregateUIDPrefix) || uid == listenerAggregateUID;
}

}  // namespace lq
