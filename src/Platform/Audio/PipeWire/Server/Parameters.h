#pragma once

#include "Platform/Audio/PipeWire/Model/Graph.h"

#include <spa/pod/builder.h>

#include <array>
#include <cstddef>

// The server's binary parameters, to and from plain values.

namespace lq::pipewire {

/// None when the parameter is about something else.
[[nodiscard]] std::optional<Volume> parseVolume(const spa_pod* props);
[[nodiscard]] std::optional<Route> parseRoute(const spa_pod* route);
[[nodiscard]] std::optional<std::uint32_t> parseHighestRate(const spa_pod* format);

/// Builds one parameter, which lives as long as the builder.
class ParameterBuilder {
public:
    ParameterBuilder();
    ParameterBuilder(const ParameterBuilder&) = delete;
    ParameterBuilder& operator=(const ParameterBuilder&) = delete;

    const spa_pod* nodeVolume(const std::vector<float>& channelGains);
    const spa_pod* routeVolume(const Route& route, const std::vector<float>& channelGains);

private:
    alignas(8) std::array<std::byte, 2048> storage_{};
    spa_pod_builder builder_{};
};

}  // namespace lq::pipewire
