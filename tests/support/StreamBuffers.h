#pragma once

#include "Platform/Audio/IOProc.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace lq {

/// The input or the output of one IOProc call, made by hand.
class StreamBuffers {
public:
    struct Stream {
        std::vector<float> frame;    ///< One sample for each channel, which every frame repeats.
        std::size_t frameCount = 0;  ///< 0 for a buffer without data.
    };

    StreamBuffers(const std::vector<Stream>& streams = {}) {
        for (const Stream& stream : streams) {
            std::vector<float>& samples = samples_.emplace_back();
            for (std::size_t frame = 0; frame < stream.frameCount; ++frame) {
                samples.insert(samples.end(), stream.frame.begin(), stream.frame.end());
            }
            buffers_.push_back({static_cast<std::uint32_t>(stream.frame.size()), samples});
        }
    }
    StreamBuffers(StreamBuffers&&) = default;
    StreamBuffers& operator=(StreamBuffers&&) = default;

    [[nodiscard]] std::span<const AudioBuffer> buffers() const { return buffers_; }

    /// Interleaved.
    [[nodiscard]] const std::vector<float>& samples(std::size_t stream = 0) const { return samples_.at(stream); }

    [[nodiscard]] float& at(std::size_t stream, std::size_t frame, std::size_t channel) {
        return samples_.at(stream).at(frame * buffers_[stream].channelCount + channel);
    }

private:
    std::vector<std::vector<float>> samples_;
    std::vector<AudioBuffer> buffers_;
};

}  // namespace lq
