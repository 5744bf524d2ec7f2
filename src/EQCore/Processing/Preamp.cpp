/*
 * Applies a gain that closes in on its target by a fixed ratio, giving all the channels of a frame
 * the same value, then finishes the buffer channel by channel at a constant gain.
 */
#include "EQCore/Processing/Preamp.h"

#include <cmath>

namespace lq {

void Preamp::process(PlanarBuffer buffer) noexcept {
    std::size_t frame = 0;
    for (; frame < buffer.frameCount && currentPreampScale_ != targetPreampScale_; ++frame) {
        for (float* const channel : buffer.channels) {
            channel[frame] *= currentPreampScale_;
        }
        advanceGlide();
    }

    const float scale = currentPreampScale_;
    for (std::size_t channel = 0; channel < buffer.channels.size(); ++channel) {
        for (float& sample : buffer.channel(channel).subspan(frame)) {
            sample *= scale;
        }
    }
}

void Preamp::advanceGlide() noexcept {
    constexpr float snapDistance = 1e-6F;
    const float distance = currentPreampScale_ - targetPreampScale_;
    // From 1 toward 0 with a retention of 0.5, the gain goes 0.5, 0.25, 0.125.
    const float next = targetPreampScale_ + distance * retention_;
    // Near unity gain a step is lost in a float's rounding well before the snap distance is reached.
    const bool hasStalled = next == currentPreampScale_;
    currentPreampScale_ = hasStalled || std::abs(distance) < snapDistance ? targetPreampScale_ : next;
}

}  // namespace lq
