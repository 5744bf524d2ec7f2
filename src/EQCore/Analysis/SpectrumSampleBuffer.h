#pragma once

#include "EQCore/PlanarBuffer.h"
#include "Platform/Runtime/Doorbell.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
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

    /// Consumer. Also stops awaiting sound.
    void setEnabled(bool isEnabled) noexcept {
        state_.store(isEnabled ? State::enabled : State::disabled, std::memory_order_release);
    }
    [[nodiscard]] bool isEnabled() const noexcept { return state_.load(std::memory_order_relaxed) == State::enabled; }

    /// Consumer: keeps nothing until the audio thread is handed a buffer with an input or output sample louder than
    /// `threshold`. That buffer enables it again, is kept, and then rings `soundBell` once, so that a consumer that has
    /// only silence to show need not look at all.
    void awaitSound(float threshold) noexcept;
    [[nodiscard]] bool isAwaitingSound() const noexcept {
        return state_.load(std::memory_order_relaxed) == State::awaitingSound;
    }
    /// Made with the buffer and never replaced, so the audio thread may ring it at any time.
    [[nodiscard]] const std::shared_ptr<Doorbell>& soundBell() const noexcept { return soundBell_; }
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

    enum class State : std::uint8_t { disabled, enabled, awaitingSound };

    [[nodiscard]] bool hasAllChannels(ConstPlanarBuffer buffer) const noexcept;
    /// Audio thread: whether the staged `inputs` or `output` are the awaited sound, in which case the buffer is enabled
    /// again.
    [[nodiscard]] bool endsTheWait(std::span<const float> inputs, ConstPlanarBuffer output) noexcept;
    [[nodiscard]] Pair& slot(std::uint64_t index) noexcept { return pairs_[index & (capacity() - 1)]; }

    std::size_t channelCount_;
    std::vector<Pair> pairs_;
    std::vector<float> staging_;
    std::size_t stagedCount_ = 0;
    /// Audio thread: the staged buffer was taken while waiting for sound, and is kept only if it ends the wait.
    bool isAwaiting_ = false;

    // Both count pairs since the start, and so never wrap.
    std::atomic<std::uint64_t> writeIndex_{0};
    std::atomic<std::uint64_t> readIndex_{0};
    std::atomic<std::uint64_t> droppedCount_{0};
    std::atomic<State> state_{State::disabled};
    std::atomic<float> awaitedThreshold_{0};
    std::shared_ptr<Doorbell> soundBell_;
};

}  // namespace lq
