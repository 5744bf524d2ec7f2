#include "CaptureCore/Render/GainRamp.h"

#include <algorithm>
#include <cmath>

namespace lq {
namespace {

float gainRampStepPerFrame(double sampleRate) {
    const double frames = gainRampSeconds * sampleRate;
    return std::isfinite(frames) && frames >= 1 ? static_cast<float>(1 / frames) : 1;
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
    if (current_ == target_) {
        if (current_ != 0) {
            addScaled(mix, input, current_);
        }
        return;
    }
    const auto frameCount = static_cast<int>(input.size() / channelCount);
    for (int frame = 0; frame < frameCount; ++frame) {
        const float gain = gainAfter(frame);
        for (std::size_t index = frame * channelCount; index < (frame + 1) * channelCount; ++index) {
            mix[index] += input[index] * gain;
        }
    }
    current_ = gainAfter(frameCount);
}

float GainRamp::gainAfter(int frames) const noexcept {
    const float reach = static_cast<float>(frames) * stepPerFrame_;
    return std::min(std::max(target_, current_ - reach), current_ + reach);
}

}  // namespace lq
