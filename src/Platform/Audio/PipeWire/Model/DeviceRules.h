#pragma once

#include "Platform/Audio/AudioProperty.h"
#include "Platform/Audio/PipeWire/Model/Graph.h"

// What a node's properties say about it as a device.

namespace lq::pipewire {

/// `output` for a node that the user can play to, `input` for one to record from, none for any other.
[[nodiscard]] std::optional<PropertyScope> deviceScope(const Node& node);

/// The device's channels, the front pair first.
[[nodiscard]] std::vector<const Port*> channelsOf(const Graph& graph, const Node& device);

[[nodiscard]] const Node* defaultDevice(const Graph& graph, PropertyScope scope);

[[nodiscard]] std::string displayName(const Node& device);
[[nodiscard]] std::uint32_t transportOf(const Graph& graph, const Node& device);
[[nodiscard]] std::optional<std::uint32_t> dataSourceOf(const Graph& graph, const Node& device);

/// The rate at which the server's clock runs when nothing forces another.
[[nodiscard]] std::uint32_t unforcedRate(const Graph& graph);

/// The rate at which sound is handed to the device. `observedRate` is what an aggregate last ran at, if one has.
[[nodiscard]] std::uint32_t nominalRate(const Graph& graph, const Node& device,
                                        std::optional<std::uint32_t> observedRate);
[[nodiscard]] std::vector<SampleRateRange> availableRates(const Node& device, std::uint32_t currentRate);

/// The hardware's volume where there is one, else the node's own.
[[nodiscard]] const Volume* volumeOf(const Graph& graph, const Node& device);
/// Where a desktop's slider stands: the cube root of the loudest channel's gain, at most 1.
[[nodiscard]] float sliderPosition(const Volume& volume);
/// The channel gains for a slider at `position`, with the balance of `volume`.
[[nodiscard]] std::vector<float> gainsAtSliderPosition(const Volume& volume, float position);

}  // namespace lq::pipewire
