#pragma once

#include "Platform/Audio/IOProc.h"

#include <cstddef>
#include <span>

// Everything here is safe on the audio thread.

namespace lq {

/// One channel of an interleaved buffer. Without a buffer, or of a buffer without data, it has no frames.
struct BufferChannel {
    const AudioBuffer* buffer = nullptr;
    std::size_t index = 0;  ///< Among the buffer's own channels.

    [[nodiscard]] std::size_t frameCount() const { return buffer ? buffer->frameCount() : 0; }
    float& operator[](std::size_t frame) const { return buffer->samples[frame * buffer->channelCount + index]; }
};

/// The channel of that number, counted from 0 across all buffers in order.
[[nodiscard]] BufferChannel findChannel(std::span<const AudioBuffer> buffers, std::size_t number) noexcept;

void silence(std::span<const AudioBuffer> buffers) noexcept;

/// Whether any sample is other than 0. Not-a-number is; negative zero is not.
[[nodiscard]] bool hasNonZeroSample(std::span<const float> samples) noexcept;

/// The sum of the squares.
[[nodiscard]] double energyOf(std::span<const float> samples) noexcept;

}  // namespace lq
