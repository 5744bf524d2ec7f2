/*
 * Mixes an input at a gain that may be on its way to a target. `addTo` ramps while `current_` and
 * `target_` differ, takes a plain scaled sum once they agree, and does nothing at rest on 0.
 * `addRamped` stores where the ramp got to, so the next buffer goes on from there.
 */
#include "CaptureCore/Render/GainRamp.h"

#include <algorithm>
#include <cmath>

namespace lq {
namespace {

// At 48000 Hz a step is 1/960, so going from 1 to 0.5 takes 480 frames.
float gainRampStepPerFrame(double sampleRate) {
    const double frames = gainRampSeconds * sampleRate;
    return std::isfinite(frames) && frames >= 1 ? static_cast<float>(1 / frames) : 1;
}

/// Where a gain stands after so many frames. It never passes its target.
float gainAfter(int frames, float start, float target, float stepPerFrame) noexcept {
    // Clamps the target to what is within reach: from 0 to 1 in steps of 0.25, frame 3 gets 0.75
    // and frame 4 the target itself. Because the target is hit exactly, `addTo` can compare with
    // `!=`.
    const float reach = static_cast<float>(frames) * stepPerFrame;
    return std::min(std::max(target, start - reach), start + reach);
}

void addScaled(std::span<float> mix, std::span<const float> input, float gain) noexcept {
#pragma omp simd
    for (std::size_t index = 0; index < input.size(); ++index) {
        mix[index] += input[index] * gain;
    }
}

}  // namespace

GainRamp::GainRamp(float gain, double sampleRate)
    : current_(gain), target_(gain), stepPerFrame_(gainRampStepPerFrame(sampleRate)) {}

void GainRamp::addTo(std::span<float> mix, std::span<const float> input, std::size_t channelCount) noexcept {
    if (current_ != target_) {
        channelCount == 1 ? addRamped<1>(mix, input) : addRamped<2>(mix, input);
    } else if (current_ != 0) {
        addScaled(mix, input, current_);
    }
}

template <int channelCount>
void GainRamp::addRamped(std::span<float> mix, std::span<const float> input) noexcept {
    // Copies, because for all the compiler knows a store to `mix` could change the members.
    const float start = current_;
    const float target = target_;
    const float step = stepPerFrame_;
    const auto sampleCount = static_cast<int>(input.size());
#pragma omp simd
    // The gain follows from the index, so no iteration depends on the one before. The division
    // gives both samples of a stereo frame the same gain: 6 and 7 belong to frame 3.
    for (int index = 0; index < sampleCount; ++index) {
        mix[index] += input[index] * gainAfter(index / channelCount, start, target, step);
    }
    current_ = gainAfter(sampleCount / channelCount, start, target, step);
}

}  // namespace lq
