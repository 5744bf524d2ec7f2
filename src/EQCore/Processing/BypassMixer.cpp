/*
 * Fades linearly between the processed signal and the untouched input. `keepDrySignal` notes where
 * each channel's dry samples can still be read once the output is written, and `mix` reads through
 * those pointers, so the two calls must be paired for the same buffer.
 */
#include "EQCore/Processing/BypassMixer.h"

#include "EQCore/Samples.h"

#include <algorithm>

namespace lq {

BypassMixer::BypassMixer(bool isBypassed, float bypassStepPerFrame, std::size_t channelCount,
                         std::size_t maximumFrameCount)
    : currentBypassMix_(isBypassed ? 1 : 0), targetBypassMix_(currentBypassMix_),
      bypassStepPerFrame_(bypassStepPerFrame), maximumFrameCount_(maximumFrameCount),
      dryStorage_(channelCount * maximumFrameCount), dryPointers_(channelCount) {}

bool BypassMixer::keepDrySignal(ConstPlanarBuffer input, PlanarBuffer output) noexcept {
    for (std::size_t channel = 0; channel < dryPointers_.size(); ++channel) {
        // Separate memory survives the processing, so a pointer is enough, and the length limit
        // applies only to channels processed in place.
        if (input.channels[channel] != output.channels[channel]) {
            dryPointers_[channel] = input.channels[channel];
            continue;
        }
        if (input.frameCount > maximumFrameCount_) {
            return false;
        }
        float* const copy = &dryStorage_[channel * maximumFrameCount_];
        std::ranges::copy(input.channel(channel), copy);
        dryPointers_[channel] = copy;
    }
    return true;
}

void BypassMixer::mix(PlanarBuffer wet) noexcept {
    if (isFullyBypassed()) {
        for (std::size_t channel = 0; channel < dryPointers_.size(); ++channel) {
            std::copy_n(dryPointers_[channel], wet.frameCount, wet.channels[channel]);
        }
        return;
    }

    const float step = targetBypassMix_ > 0 ? bypassStepPerFrame_ : -bypassStepPerFrame_;
    for (std::size_t frame = 0; frame < wet.frameCount && needsDrySignal(); ++frame) {
        for (std::size_t channel = 0; channel < dryPointers_.size(); ++channel) {
            const float dry = dryPointers_[channel][frame];
            float& sample = wet.channels[channel][frame];
            // The blend would carry a NaN in the processed sample along even at a mix of 1, hence
            // the separate case.
            sample = currentBypassMix_ == 1 ? dry : withoutDenormal(sample + (dry - sample) * currentBypassMix_);
        }
        // The clamp lands on exactly 0 or 1, which the equality tests rely on.
        currentBypassMix_ = std::clamp(currentBypassMix_ + step, 0.0F, 1.0F);
    }
}

void BypassMixer::reset() noexcept {
    std::ranges::fill(dryStorage_, 0.0F);
}

}  // namespace lq
