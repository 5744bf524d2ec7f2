#pragma once

#include "EQCore/PlanarBuffer.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace lq {

/// Carries the sound before and after the equalizer from the audio thread to the spectrum, as pairs of mono samples.
///
/// A ring with one producer and one consumer, neither of which waits. When the consumer falls behind, new pairs are
/// dropped and counted; unread ones are never overwritten.
class SpectrumSampleBuffer {
public:
    static constexpr std::size_t fallbackCapacity = 8192;

    /// Room for two of the spectrum's transforms at this rate.
    [[nodiscard]] static std::size_t defaultCapacity(double sampleRate);

    /// Starts disabled. Throws `GraphicEQError` unless `capacity` is a power of two from 2 on, the frame count is
    /// positive and there are one or two channels.
    SpectrumSampleBuffer(std::size_t capacity, std::size_t maximumFrameCount, std::size_t channelCount);

    /// Audio thread, before a buffer is processed: keeps its input, which processing in place overwrites. False when
    /// disabled, or when the buffer does not fit and is dropped.
    bool stage(ConstPlanarBuffer input) noexcept;
    /// Audio thread, afterwards: pairs the staged input, if there is one, with the output.
    void commit(ConstPlanarBuffer output) noexcept;

    /// Consumer: takes as many pairs, oldest first, as both destinations hold. Returns how many there were.
    std::size_t drain(std::span<float> inputs, std::span<float> outputs) noexcept;
    /// Producer or consumer: the unread pairs.
    [[nodiscard]] std::size_t availableCount() const noexcept;

    void setEnabled(bool isEnabled) noexcept { enabled_.store(isEnabled, std::memory_order_relaxed); }
    [[nodiscard]] bool isEnabled() const noexcept { return enabled_.load(std::memory_order_relaxed); }
    /// Pairs lost since creation or `reset`.
    [[nodiscard]] std::uint64_t droppedCount() const noexcept { return droppedCount_; }
    [[nodiscard]] std::size_t capacity() const noexcept { return pairs_.size(); }

    /// Not while the producer is active.
    void reset() noexcept;

private:
    struct Pair {
        float input;
        float output;
    };

    [[nodiscard]] bool hasAllChannels(ConstPlanarBuffer buffer) const noexcept;
    [[nodiscard]] Pair& slot(std::uint64_t index) noexcept { return pairs_[index & (capacity() - 1)]; }

    std::size_t channelCount_;
    std::vector<Pair> pairs_;
    std::vector<float> staging_;
    std::size_t stagedCount_ = 0;

    // Both count pairs since the start, and so never wrap.
    std::atomic<std::uint64_t> writeIndex_{0};
    std::atomic<std::uint64_t> readIndex_{0};
    std::atomic<std::uint64_t> droppedCount_{0};
    std::atomic<bool> enabled_{false};
};

}  // namespace lq
