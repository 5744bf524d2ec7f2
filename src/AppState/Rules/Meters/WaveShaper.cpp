/*
 * Turns the columns of successive wave frames into heights for drawing. For each frame, `shape`
 * takes the peak, moves the clock on, and then updates the gain before the loudness, because the
 * loudness is measured on the peak after gain. When `advanceTo` gives no step, both followers jump
 * straight to their targets. `pluck` reads the loudness kept from the last frame that was not
 * silent.
 */
#include "AppState/Rules/Meters/WaveShaper.h"

#include "AppState/Rules/Meters/Silence.h"
#include "EQCore/Samples.h"

#include <algorithm>
#include <cmath>

namespace lq {
namespace {

constexpr float shapingExponent = 0.65F;
constexpr double longestSmoothedStep = 0.5;

constexpr float referenceHeight = 0.5F;
constexpr float largestBoost = 31.623F;  // 30 dB
constexpr double referenceFallSeconds = 2;

constexpr float loudnessRangeDB = 36;
constexpr double loudnessRiseSeconds = 0.018;
constexpr double loudnessFallSeconds = 0.13;

constexpr float pluckAtSilence = 3;
constexpr float pluckPerLoudness = 6;

float approach(float current, float target, double step, double timeConstant) {
    // The share covered depends on the time passed, not on the number of frames: a step as long as
    // the time constant goes about 63 % of the way.
    return current + (target - current) * static_cast<float>(1 - std::exp(-step / timeConstant));
}

void scaleAndShape(std::vector<float>& samples, float gain) {
    for (float& sample : samples)
        sample = shapedForDrawing(std::clamp(sample * gain, -1.0F, 1.0F));
}

}  // namespace

float shapedForDrawing(float value) {
    // The power is taken of the magnitude, since a negative base with this exponent would give
    // NaN; −0.25 becomes about −0.41.
    return std::copysign(std::pow(std::abs(value), shapingExponent), value);
}

WaveColumns WaveShaper::shape(WaveColumns columns, double time) {
    const float peak = std::max(peakOf(columns.lows), peakOf(columns.highs));
    const std::optional<double> step = advanceTo(time);
    const float gain = followPeak(peak, step);
    // Silent frames must get here too, so that the loudness falls through them, while
    // `lastSoundLoudness_` keeps its value for the pluck.
    followLoudness(gain * peak, step);
    if (isSilent(peak))
        return {};

    lastSoundLoudness_ = loudness_;
    scaleAndShape(columns.lows, gain);
    scaleAndShape(columns.highs, gain);
    return columns;
}

std::optional<OutputPluck> WaveShaper::pluck(double elapsed, float scale) const {
    if (elapsed < 0 || elapsed >= OutputPluck::duration)
        return std::nullopt;
    return OutputPluck{elapsed, (lastSoundLoudness_ * pluckPerLoudness + pluckAtSilence) * scale};
}

/// The seconds since the frame before, or nothing where this one starts afresh.
std::optional<double> WaveShaper::advanceTo(double time) {
    if (!std::isfinite(time))
        return std::nullopt;
    const std::optional<double> before = lastFrameTime_;
    // The clock never runs back: an earlier time leaves it alone and counts as a step of 0.
    lastFrameTime_ = std::max(time, before.value_or(time));
    if (!before || time - *before > longestSmoothedStep)
        return std::nullopt;
    return std::max(time - *before, 0.0);
}

/// Answers the gain. Its reference rises at once, so that nothing overshoots, and falls slowly, so that a quiet passage
/// looks quiet at first.
float WaveShaper::followPeak(float peak, std::optional<double> step) {
    if (isSilent(peak)) {
        gainReference_ = 0;
        return 1;
    }
    gainReference_ = step && peak < gainReference_ ? approach(gainReference_, peak, *step, referenceFallSeconds) : peak;
    // A reference of 0.25 gives a gain of 2; below about 0.032 the cap holds the gain near 15.8.
    return referenceHeight * std::min(1 / gainReference_, largestBoost);
}

void WaveShaper::followLoudness(float scaledPeak, std::optional<double> step) {
    // A scaled peak of 0.5 is about −6 dB, so the target is 1 − 6 / 36, or about 0.83.
    const float target = scaledPeak > 0 ? std::clamp(1 + 20 * std::log10(scaledPeak) / loudnessRangeDB, 0.0F, 1.0F) : 0;
    const double timeConstant = target > loudness_ ? loudnessRiseSeconds : loudnessFallSeconds;
    loudness_ = step ? approach(loudness_, target, *step, timeConstant) : target;
}

}  // namespace lq
