#pragma once

#include <algorithm>
#include <cstddef>
#include <span>

namespace lq {

/// A view of one buffer of audio, each channel in memory of its own.
template <typename Sample>
struct PlanarView {
    std::span<Sample* const> channels;
    std::size_t frameCount = 0;

    [[nodiscard]] std::span<Sample> channel(std::size_t index) const noexcept { return {channels[index], frameCount}; }
};

using PlanarBuffer = PlanarView<float>;
using ConstPlanarBuffer = PlanarView<const float>;

[[nodiscard]] inline ConstPlanarBuffer readOnly(PlanarBuffer buffer) noexcept {
    return {buffer.channels, buffer.frameCount};
}

inline void silence(PlanarBuffer buffer) noexcept {
    for (float* const channel : buffer.channels) {
        std::fill_n(channel, buffer.frameCount, 0.0F);
    }
}

}  // namespace lq
