/*
 * Filters each channel through its sections in turn, in double precision, and moves the
 * coefficients towards their targets after each frame of a glide. The constructor fixes the number
 * of sections and sets the first coefficients at once; glideTo() only sets targets, and process()
 * does the moving, over as many calls as the glide lasts.
 */
#include "support/PlainCascade.h"

#include <algorithm>

namespace lq {

PlainCascade::PlainCascade(std::span<const double> block, std::size_t channelCount)
    : channels_(channelCount, std::vector<Section>(block.size() / 5 / channelCount)) {
    glideTo(block, 0, 0);
}

// The block holds five numbers per section, with the channels alternating: for two channels, slot
// 3 is section 1 of channel 1. It may not hold more slots than the constructor's block.
void PlainCascade::glideTo(std::span<const double> block, double smoothing, std::size_t frameCount) {
    for (std::size_t slot = 0; slot < block.size() / 5; ++slot) {
        Section& section = channels_[slot % channels_.size()][slot / channels_.size()];
        std::ranges::copy(block.subspan(slot * 5, 5), section.targets.begin());
        if (frameCount == 0) {
            section.coefficients = section.targets;
        }
    }
    smoothing_ = smoothing;
    glideFrames_ = frameCount;
}

void PlainCascade::process(const float* const* inputs, float* const* outputs, std::size_t frameCount) {
    for (std::size_t channel = 0; channel < channels_.size(); ++channel) {
        for (std::size_t frame = 0; frame < frameCount; ++frame) {
            double x = inputs[channel][frame];
            for (auto& [coefficients, targets, x1, x2, y1, y2] : channels_[channel]) {
                const auto& [b0, b1, b2, a1, a2] = coefficients;
                // Floating-point sums depend on their grouping, so other brackets could change the
                // last bits.
                const double y = b0 * x + (b1 * x1 - a1 * y1) + (b2 * x2 - a2 * y2);
                x2 = x1;
                x1 = x;
                y2 = y1;
                y1 = y;
                x = y;
            }
            outputs[channel][frame] = static_cast<float>(x);

            if (frame < glideFrames_) {
                // The last frame keeps nothing, which lands exactly on the target. From 0 to 1
                // with smoothing 0.5 over 3 frames, the values are 0.5, 0.75 and 1.
                const double kept = frame + 1 < glideFrames_ ? smoothing_ : 0;
                for (Section& section : channels_[channel]) {
                    std::ranges::transform(
                        section.coefficients, section.targets, section.coefficients.begin(),
                        [kept](double value, double target) { return (value - target) * kept + target; });
                }
            }
        }
    }
    // Only now, since every channel must see the same count; the minimum keeps the unsigned number
    // from wrapping.
    glideFrames_ -= std::min(glideFrames_, frameCount);
}

}  // namespace lq
