#pragma once

#include "Platform/Audio/IOProc.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace lq {

/// The IOProc that listens for sound while the path is released. It plays silence and only counts.
/// `process` runs on the audio thread; the counts may be read from any thread.
class ReleaseProbe {
public:
    static constexpr std::size_t maximumBufferCount = 16;

    /// Watches `channelCount` channels from `firstChannel` on, counted across input buffers of the given widths.
    /// Null for more than `maximumBufferCount` buffers.
    [[nodiscard]] static std::unique_ptr<ReleaseProbe> create(std::uint32_t firstChannel, std::uint32_t channelCount,
                                                              std::vector<std::uint32_t> bufferChannelCounts);

    void process(const IOCycle& cycle) noexcept;

    [[nodiscard]] std::uint64_t callbackCount() const { return callbackCount_; }
    /// Callbacks whose watched channels held a sample other than 0.
    [[nodiscard]] std::uint64_t soundCount() const { return soundCount_; }
    /// Callbacks whose input had the expected shape.
    [[nodiscard]] std::uint64_t validLayoutCount() const { return validLayoutCount_; }
    /// Whether any callback's input had another shape. Never cleared.
    [[nodiscard]] bool layoutMismatch() const { return layoutMismatch_.load(std::memory_order_relaxed); }

private:
    ReleaseProbe(std::uint32_t firstChannel, std::uint32_t channelCount,
                 std::vector<std::uint32_t> bufferChannelCounts);

    [[nodiscard]] bool hearsSound(std::span<const AudioBuffer> input) const noexcept;

    const std::uint32_t firstChannel_;
    const std::uint32_t channelCount_;
    const std::vector<std::uint32_t> bufferChannelCounts_;

    std::atomic<std::uint64_t> callbackCount_{0};
    std::atomic<std::uint64_t> soundCount_{0};
    std::atomic<std::uint64_t> validLayoutCount_{0};
    std::atomic<bool> layoutMismatch_{false};
};

}  // namespace lq
