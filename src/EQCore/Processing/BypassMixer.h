#pragma once

#include "EQCore/PlanarBuffer.h"

#include <cstddef>
#include <vector>

namespace lq {

/// Crossfades between the processed and the dry signal. The fade is linear, since the two are strongly correlated.
///
/// One thread at a time. Everything `noexcept` is real-time safe.
class BypassMixer {
public:
    BypassMixer(bool isBypassed, float bypassStepPerFrame, std::size_t channelCount, std::size_t maximumFrameCount);

    void setBypassed(bool isBypassed) noexcept { targetBypassMix_ = isBypassed ? 1 : 0; }

    /// Whether any of the dry signal is heard, or about to be.
    [[nodiscard]] bool needsDrySignal() const noexcept { return currentBypassMix_ > 0 || targetBypassMix_ > 0; }
    [[nodiscard]] bool isFullyBypassed() const noexcept { return currentBypassMix_ == 1 && targetBypassMix_ == 1; }

    /// Call before `output` is written: copies those channels of `input` that it would overwrite. False when they are
    /// longer than the maximum frame count.
    [[nodiscard]] bool keepDrySignal(ConstPlanarBuffer input, PlanarBuffer output) noexcept;

    /// Blends the kept signal into the processed one and advances the fade. Fully bypassed, it is an exact copy.
    void mix(PlanarBuffer wet) noexcept;

    /// Forgets the kept signal, but not where the fade stands.
    void reset() noexcept;

private:
    float currentBypassMix_;  ///< 0 is all processed, 1 all dry.
    float targetBypassMix_;
    float bypassStepPerFrame_;
    std::size_t maximumFrameCount_;
    std::vector<float> dryStorage_;
    std::vector<const float*> dryPointers_;
};

}  // namespace lq
