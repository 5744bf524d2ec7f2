/*
 * Scales a path's first frames along a straight line from 0. `apply` only reads the position, so
 * it can run once per channel before `advance` moves it for the whole buffer.
 */
#include "CaptureCore/Render/FadeIn.h"

#include "CaptureCore/Render/GainRamp.h"

#include <algorithm>
#include <cmath>

namespace lq {

FadeIn::FadeIn(double sampleRate) {
    // At 48000 Hz this is 960 frames, with frame 480 at half level. An unusable rate leaves the
    // defaults, which do not fade.
    const double frames = std::round(gainRampSeconds * sampleRate);
    if (std::isfinite(frames) && frames >= 1) {
        fadeFrames_ = static_cast<std::size_t>(frames);
        fadeStepPerFrame_ = static_cast<float>(1 / frames);
    }
}

void FadeIn::apply(std::span<float> channel) const noexcept {
    const std::size_t fading = std::min(channel.size(), fadeFrames_ - fadeFramesDone_);
    for (std::size_t frame = 0; frame < fading; ++frame) {
        channel[frame] *= static_cast<float>(fadeFramesDone_ + frame) * fadeStepPerFrame_;
    }
}

void FadeIn::advance(std::size_t frameCount) noexcept {
    fadeFramesDone_ = std::min(fadeFramesDone_ + frameCount, fadeFrames_);
}

}  // namespace lq
