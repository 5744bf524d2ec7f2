/*
 * Hands pairs of mono samples from the audio thread to one consumer through a ring. For each
 * buffer the producer calls stage, which mixes the input into scratch memory, and then commit,
 * which pairs it with the output and publishes the pairs by advancing the write index. The
 * consumer's drain copies pairs out and advances the read index, which gives their slots back. A
 * separate state decides whether stage takes anything; while sound is awaited, commit discards
 * quiet buffers until a loud one switches the state to enabled.
 */
#include "EQCore/Analysis/SpectrumSampleBuffer.h"

#include "EQCore/Analysis/SpectrumDisplay.h"
#include "EQCore/GraphicEQError.h"
#include "EQCore/Samples.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace lq {
namespace {

/// The mean of one or two channels: a single one is averaged with itself.
class MonoMix {
public:
    // Reads the channel pointers unchecked, so hasAllChannels must have accepted the buffer first.
    // With one channel both pointers are channel 0.
    MonoMix(ConstPlanarBuffer buffer, std::size_t channelCount)
        : left_(buffer.channels[0]), right_(buffer.channels[channelCount - 1]) {}

    float operator[](std::size_t frame) const { return finiteOrZero((left_[frame] + right_[frame]) * 0.5F); }

private:
    const float* left_;
    const float* right_;
};

}  // namespace

std::size_t SpectrumSampleBuffer::defaultCapacity(double sampleRate) {
    // Shifting keeps the capacity a power of two, which the constructor demands: a shift of 1
    // gives 16384.
    return fallbackCapacity << SpectrumDisplay::octaveShift(sampleRate);
}

SpectrumSampleBuffer::SpectrumSampleBuffer(std::size_t capacity, std::size_t maximumFrameCount,
                                           std::size_t channelCount)
    : channelCount_(channelCount) {
    using enum GraphicEQError::Code;
    if (capacity < 2 || !std::has_single_bit(capacity) || maximumFrameCount < 1 || channelCount < 1 ||
        channelCount > 2) {
        throw GraphicEQError(spectrumBufferAllocationFailed);
    }
    if constexpr (!decltype(writeIndex_)::is_always_lock_free) {
        throw GraphicEQError(spectrumBufferNotLockFree);
    }
    try {
        soundBell_ = std::make_shared<Doorbell>();
        // This also writes to every page, so that the audio thread takes no page fault on its first pass.
        pairs_.resize(capacity);
        staging_.resize(maximumFrameCount);
    } catch (const std::exception&) {
        throw GraphicEQError(spectrumBufferAllocationFailed);
    }
}

void SpectrumSampleBuffer::awaitSound(float threshold) noexcept {
    // The threshold goes first: the release store of the state publishes it, so a stage that sees
    // the wait also leads to a comparison with this threshold and not an older one.
    awaitedThreshold_.store(threshold, std::memory_order_relaxed);
    state_.store(State::awaitingSound, std::memory_order_release);
}

bool SpectrumSampleBuffer::stage(ConstPlanarBuffer input) noexcept {
    // Cleared before any early return, so that a commit after a refused buffer finds nothing to
    // pair.
    stagedCount_ = 0;
    const State state = state_.load(std::memory_order_acquire);
    if (state == State::disabled) {
        return false;
    }
    isAwaiting_ = state == State::awaitingSound;
    if (input.frameCount == 0 || input.frameCount > staging_.size() || !hasAllChannels(input)) {
        // While sound is awaited nothing is owed to the consumer, so a refused buffer does not
        // count as dropped.
        if (!isAwaiting_) {
            droppedCount_ += input.frameCount;
        }
        return false;
    }
    const MonoMix mono{input, channelCount_};
    for (std::size_t frame = 0; frame < input.frameCount; ++frame) {
        staging_[frame] = mono[frame];
    }
    stagedCount_ = input.frameCount;
    return true;
}

bool SpectrumSampleBuffer::endsTheWait(std::span<const float> inputs, ConstPlanarBuffer output) noexcept {
    // Either side may be the one that would show: bands and preamp can lift a quiet input above the threshold.
    const float threshold = awaitedThreshold_.load(std::memory_order_relaxed);
    const MonoMix mono{output, channelCount_};
    bool isLoud = false;
    for (std::size_t frame = 0; frame < inputs.size() && !isLoud; ++frame) {
        isLoud = std::abs(inputs[frame]) > threshold || std::abs(mono[frame]) > threshold;
    }
    // The consumer may have given up meanwhile, and then it stays disabled.
    State awaiting = State::awaitingSound;
    return isLoud && state_.compare_exchange_strong(awaiting, State::enabled, std::memory_order_acq_rel);
}

void SpectrumSampleBuffer::commit(ConstPlanarBuffer output) noexcept {
    const std::size_t staged = std::exchange(stagedCount_, 0);
    const bool wasAwaiting = std::exchange(isAwaiting_, false);
    if (staged == 0) {
        return;
    }
    if (output.frameCount != staged || !hasAllChannels(output)) {
        if (!wasAwaiting) {
            droppedCount_ += staged;
        }
        return;
    }
    if (wasAwaiting && !endsTheWait(std::span<const float>(staging_).first(staged), output)) {
        return;
    }
    const std::uint64_t start = writeIndex_.load(std::memory_order_relaxed);
    // The consumer can only free more room meanwhile, so this count never reaches an unread pair.
    // With 8000 of 8192 slots unread and 512 frames staged, 192 are written and the newest 320 are
    // counted as dropped.
    const std::size_t count = std::min(staged, capacity() - availableCount());
    const MonoMix mono{output, channelCount_};
    for (std::size_t frame = 0; frame < count; ++frame) {
        slot(start + frame) = {staging_[frame], mono[frame]};
    }
    // Release order makes the pairs visible before the index that announces them.
    writeIndex_.store(start + count, std::memory_order_release);
    if (count < staged) {
        droppedCount_ += staged - count;
    }
    // Only now, so that the consumer that it wakes finds the sound that woke it.
    if (wasAwaiting) {
        soundBell_->ring();
    }
}

std::size_t SpectrumSampleBuffer::drain(std::span<float> inputs, std::span<float> outputs) noexcept {
    const std::uint64_t start = readIndex_.load(std::memory_order_relaxed);
    const std::size_t count = std::min({availableCount(), inputs.size(), outputs.size()});
    for (std::size_t frame = 0; frame < count; ++frame) {
        const Pair pair = slot(start + frame);
        inputs[frame] = pair.input;
        outputs[frame] = pair.output;
    }
    // Only after the copy, since from here on the producer may overwrite these slots.
    readIndex_.store(start + count, std::memory_order_release);
    return count;
}

std::size_t SpectrumSampleBuffer::availableCount() const noexcept {
    // Each side moves only its own index, and a stale view of the other's errs on the cautious
    // side: the producer sees too little room, the consumer too few pairs.
    return static_cast<std::size_t>(writeIndex_.load(std::memory_order_acquire) -
                                    readIndex_.load(std::memory_order_acquire));
}

void SpectrumSampleBuffer::reset() noexcept {
    std::ranges::fill(pairs_, Pair{});
    std::ranges::fill(staging_, 0.0F);
    stagedCount_ = 0;
    isAwaiting_ = false;
    // The state, the threshold and the bell stay as they are, so an enabled buffer remains
    // enabled.
    writeIndex_ = 0;
    readIndex_ = 0;
    droppedCount_ = 0;
}

bool SpectrumSampleBuffer::hasAllChannels(ConstPlanarBuffer buffer) const noexcept {
    return buffer.channels.size() >= channelCount_ && buffer.channels[0] != nullptr &&
           buffer.channels[channelCount_ - 1] != nullptr;
}

}  // namespace lq
