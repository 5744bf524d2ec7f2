#pragma once

#include <cstddef>
#include <vector>

namespace lq {

/// A stretch of sound with each channel in a list of its own.
struct PlanarSound {
    std::vector<std::vector<float>> channels;

    /// The same white noise on every run, different in each channel. It lies on the 16-bit grid, which other programs
    /// read without rounding.
    [[nodiscard]] static PlanarSound noise(std::size_t channelCount, std::size_t frameCount, float amplitude);
    [[nodiscard]] static PlanarSound constant(std::size_t channelCount, std::size_t frameCount, float value);
    [[nodiscard]] static PlanarSound sine(std::size_t channelCount, std::size_t frameCount, double cyclesPerFrame,
                                          float amplitude);

    [[nodiscard]] std::size_t frameCount() const { return channels.front().size(); }
    /// Where each channel's `frame` lies.
    [[nodiscard]] std::vector<float*> pointers(std::size_t frame = 0);

    bool operator==(const PlanarSound&) const = default;
};

}  // namespace lq
