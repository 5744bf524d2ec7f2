#include "EQCore/Processing/OutputSafety.h"

#include "EQCore/Samples.h"
#include "Platform/Math/SampleLanes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace lq {
namespace {

constexpr double longestTransitionSeconds = 12;
constexpr double transitionGraceSeconds = 0.25;
constexpr double highestSampleRate = 768'000;

/// Leaves the threshold with slope 1 and approaches full scale.
float limited(float sample) {
    constexpr float threshold = OutputSafety::limiterThreshold;
    constexpr float knee = 1 - threshold;
    if (std::abs(sample) <= threshold) [[likely]] {
        return withoutDenormal(sample);
    }
    const float excess = std::abs(sample) - threshold;
    return std::copysign(std::min(threshold + excess * knee / (excess + knee), 1.0F), sample);
}

struct ChannelScan {
    float peak = 0;
    double sumOfSquares = 0;
};

/// The peak and the energy of a channel, four samples at a time, with denormals flushed on the way where `limits`: a
/// pass over every sample of the output, in which the limiter itself has nothing to do unless the peak passes its
/// threshold. Each lane sums its own samples in order, the tail in the first, so the energy does not depend on how the
/// processor adds.
template <bool limits>
ChannelScan scan(std::span<float> samples) {
    SampleLanes peaks{};
    SumLanes sums{};
    std::size_t index = 0;
    for (; index + sampleLanes <= samples.size(); index += sampleLanes) {
        SampleLanes four = loadedLanes(&samples[index]);
        const SampleLanes magnitudes = magnitudeOf(four);
        peaks = greater(peaks, magnitudes);
        const SumLanes wide = __builtin_convertvector(four, SumLanes);
        sums += wide * wide;
        if constexpr (limits) {
            four = magnitudes < std::numeric_limits<float>::min() ? SampleLanes{} : four;
            storeLanes(four, &samples[index]);
        }
    }
    ChannelScan result{.peak = greatestOf(peaks)};
    for (; index < samples.size(); ++index) {
        float& sample = samples[index];
        result.peak = std::max(result.peak, std::abs(sample));
        sums[0] += static_cast<double>(sample) * sample;
        if constexpr (limits) {
            sample = withoutDenormal(sample);
        }
    }
    result.sumOfSquares = (sums[0] + sums[1]) + (sums[2] + sums[3]);
    if (limits && result.peak > OutputSafety::limiterThreshold) {
        for (float& sample : samples) {
            sample = limited(sample);
        }
    }
    return result;
}

float decayOrZero(float factor) {
    return factor > 0 && factor < 1 ? factor : 0;
}

}  // namespace

void OutputSafety::configure(double sampleRate, float rampDecayPerFrame) noexcept {
    if (!std::isfinite(sampleRate) || sampleRate <= 0) {
        return;
    }
    const double rate = std::min(sampleRate, highestSampleRate);
    maximumTransitionFrames_ = static_cast<std::size_t>(longestTransitionSeconds * rate);
    transitionGraceFrames_ = static_cast<std::size_t>(transitionGraceSeconds * rate);
    rampFloorDecayPerFrame_ = decayOrZero(rampDecayPerFrame);
}

void OutputSafety::retarget(float peakLimit, float designDecayPerFrame) noexcept {
    const bool wasInTransition = isInTransition();
    const float previousDesignDecay = designDecayPerFrame_;
    designDecayPerFrame_ = decayOrZero(designDecayPerFrame);
    targetPeakLimit_ = std::max(finiteOrZero(peakLimit), lowestPeakLimit);

    if (!isInTransition()) {
        settle();
        return;
    }
    railDecayPerFrame_ =
        std::max({designDecayPerFrame_, previousDesignDecay, railDecayPerFrame_, rampFloorDecayPerFrame_});
    if (!wasInTransition) {
        transitionFramesRemaining_ = maximumTransitionFrames_;
    }
}

void OutputSafety::advanceTransition(std::size_t frameCount) noexcept {
    if (!isInTransition()) {
        return;
    }
    if (railDecayPerFrame_ <= 0 || frameCount >= transitionFramesRemaining_) {
        settle();
        return;
    }
    transitionFramesRemaining_ -= frameCount;
    peakLimit_ = static_cast<float>(peakLimit_ * std::pow(double{railDecayPerFrame_}, static_cast<double>(frameCount)));
    if (!isInTransition()) {
        settle();
    }
}

/// A buffer that is not clean is silenced afterwards, so what the limiter wrote into it meanwhile does not matter.
template <bool limits>
OutputSafety::Verdict OutputSafety::inspect(PlanarBuffer buffer, float peakLimit) noexcept {
    if (buffer.channels.empty() || buffer.frameCount == 0) {
        return Verdict::broken;
    }
    const double rmsLimit = peakLimit / 2;
    Verdict verdict = Verdict::clean;
    for (std::size_t channel = 0; channel < buffer.channels.size(); ++channel) {
        const auto [peak, sumOfSquares] = scan<limits>(buffer.channel(channel));
        // Squares of floats cannot overflow a double, so the sum is finite exactly when every sample is.
        if (!std::isfinite(sumOfSquares)) {
            return Verdict::broken;
        }
        if (peak > peakLimit || sumOfSquares / static_cast<double>(buffer.frameCount) > rmsLimit * rmsLimit) {
            verdict = Verdict::tooLoud;
        }
    }
    return verdict;
}

bool OutputSafety::process(PlanarBuffer buffer) noexcept {
    return answer(buffer, Limit::current, isWatchdogTripped() ? Verdict::broken : inspect<true>(buffer, peakLimit_));
}

bool OutputSafety::check(PlanarBuffer buffer, Limit against) noexcept {
    const float limit = against == Limit::current ? peakLimit_ : targetPeakLimit_;
    return answer(buffer, against, isWatchdogTripped() ? Verdict::broken : inspect<false>(buffer, limit));
}

bool OutputSafety::answer(PlanarBuffer buffer, Limit against, Verdict verdict) noexcept {
    if (verdict == Verdict::clean) {
        consecutiveInvalidFrames_ = 0;
        return true;
    }

    const bool hasGrace = against == Limit::current && isInTransition() &&
                          consecutiveInvalidFrames_ + buffer.frameCount <= transitionGraceFrames_;
    if (verdict == Verdict::tooLoud && hasGrace) {
        consecutiveInvalidFrames_ += buffer.frameCount;
        ++deEscalatedBufferCount_;
    } else {
        isWatchdogTripped_.store(true, std::memory_order_relaxed);
    }
    silence(buffer);
    return false;
}

void OutputSafety::reset() noexcept {
    settle();
    designDecayPerFrame_ = 0;
    consecutiveInvalidFrames_ = 0;
    isWatchdogTripped_.store(false, std::memory_order_relaxed);
}

void OutputSafety::settle() noexcept {
    peakLimit_ = targetPeakLimit_;
    railDecayPerFrame_ = 0;
    transitionFramesRemaining_ = 0;
}

}  // namespace lq
