#pragma once

#include "EQCore/PlanarBuffer.h"

#include <atomic>
#include <cstddef>

namespace lq {

/// The equalizer's last stage, which guards ears and speakers against whatever the filters might produce.
///
/// A buffer that is not finite, or far louder than the curve can make it, is silenced and trips a watchdog that keeps
/// every later buffer silent. All other buffers pass a soft-knee limiter. When a new curve lowers the limit, the old
/// filters may still ring: the limit then falls only as fast as they decay, and for a short grace a loud buffer is
/// silenced without tripping.
///
/// Real-time safe. One thread at a time, except for `isWatchdogTripped`.
class OutputSafety {
public:
    /// +18 dBFS. No curve has a lower limit.
    static constexpr float lowestPeakLimit = 8;
    /// −1 dBFS. Above it the limiter bends towards 0 dBFS, which it never exceeds.
    static constexpr float limiterThreshold = 0.891250908F;

    enum class Limit { current, target };

    /// `rampDecayPerFrame` is the pace of the coefficient glide, which no transition outruns. Does nothing for a rate
    /// that is not positive and finite.
    void configure(double sampleRate, float rampDecayPerFrame) noexcept;

    /// Takes a new curve's limit and the decay of its ringing. A higher limit applies at once.
    void retarget(float peakLimit, float designDecayPerFrame) noexcept;

    /// Call at the start of every buffer.
    void advanceTransition(std::size_t frameCount) noexcept;

    /// Validates and limits. False when the buffer was silenced.
    [[nodiscard]] bool process(PlanarBuffer buffer) noexcept;

    /// Only validates. False when the buffer was silenced. There is no grace against the target limit.
    [[nodiscard]] bool check(PlanarBuffer buffer, Limit against) noexcept;

    /// Clears the watchdog and ends a transition at its target.
    void reset() noexcept;

    /// Any thread.
    [[nodiscard]] bool isWatchdogTripped() const noexcept { return isWatchdogTripped_.load(std::memory_order_relaxed); }
    [[nodiscard]] float peakLimit() const noexcept { return peakLimit_; }
    /// Buffers silenced during transitions without tripping. Never reset.
    [[nodiscard]] std::size_t deEscalatedBufferCount() const noexcept { return deEscalatedBufferCount_; }

private:
    enum class Verdict { clean, tooLoud, broken };

    template <bool limits>
    [[nodiscard]] static Verdict inspect(PlanarBuffer buffer, float peakLimit) noexcept;

    /// Silences the buffer, and trips the watchdog, for a verdict that is not clean.
    bool answer(PlanarBuffer buffer, Limit against, Verdict verdict) noexcept;
    [[nodiscard]] bool isInTransition() const noexcept { return peakLimit_ > targetPeakLimit_; }
    void settle() noexcept;

    float peakLimit_ = lowestPeakLimit;
    float targetPeakLimit_ = lowestPeakLimit;
    std::atomic<bool> isWatchdogTripped_{false};
    std::size_t deEscalatedBufferCount_ = 0;
    std::size_t consecutiveInvalidFrames_ = 0;

    float designDecayPerFrame_ = 0;
    float rampFloorDecayPerFrame_ = 0;
    float railDecayPerFrame_ = 0;  ///< The pace at which `peakLimit_` is falling.
    std::size_t transitionFramesRemaining_ = 0;
    // Those of 48 kHz, until `configure`.
    std::size_t maximumTransitionFrames_ = 576'000;
    std::size_t transitionGraceFrames_ = 12'000;
};

}  // namespace lq
