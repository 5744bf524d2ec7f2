#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>

namespace lq {

/// The samples of one stream for one cycle, interleaved. Valid only during the call.
struct AudioBuffer {
    std::uint32_t channelCount = 0;
    std::span<float> samples;  ///< Empty when the buffer has no data, as for a stream that is switched off.

    [[nodiscard]] bool hasData() const { return samples.data() != nullptr; }
    [[nodiscard]] std::size_t frameCount() const { return channelCount == 0 ? 0 : samples.size() / channelCount; }
};

/// One turn of an aggregate: a buffer for each of its streams, in stream order.
struct IOCycle {
    std::span<const AudioBuffer> input;
    std::span<const AudioBuffer> output;  ///< Zeroed beforehand; played in this same cycle.
    /// The position of the first frame. It advances by the frames of each call, so a jump means that sound was lost.
    /// A pause while nothing played is not a jump.
    std::optional<double> sampleTime;
};

/// Runs on the audio thread: it must not allocate, lock, log or throw. It is destroyed on the main thread.
using IOProc = std::function<void(const IOCycle&)>;

/// Never 0 for an IOProc that exists.
using IOProcID = std::uint32_t;

}  // namespace lq
