#pragma once

#include <cstddef>
#include <vector>

namespace lq {

/// All that a path's render callback must know before it starts.
struct RenderLayout {
    static constexpr int minimumCapacityFrames = 4096;
    static constexpr int maximumChannelCount = 2;

    int capacityFrames = minimumCapacityFrames;  ///< A longer buffer is silenced.
    int channelCapacity = maximumChannelCount;   ///< The width of each bus's window of input channels: 1 or 2.
    double sampleRate = 0;
    std::vector<int> busChannelOffsets;  ///< The first input channel of each bus's window, bus 0 first.
    std::vector<float> busGains;         ///< The gain that each bus starts at.
    bool fadeIn = false;

    /// One to sixteen buses whose windows do not overlap, each with a gain within 0...1.
    [[nodiscard]] bool isValid() const;
};

}  // namespace lq
