#pragma once

#include "EQCore/PlanarBuffer.h"

namespace lq {

/// A linear gain that glides to each new value, frame by frame. Real-time safe; one thread at a time.
class Preamp {
public:
    /// `retention` is the share of its distance to the target that the gain keeps per frame.
    Preamp(float scale, float retention) noexcept
        : currentPreampScale_(scale), targetPreampScale_(scale), retention_(retention) {}

    void setTarget(float scale) noexcept { targetPreampScale_ = scale; }
    void process(PlanarBuffer buffer) noexcept;

private:
    void advanceGlide() noexcept;

    float currentPreampScale_;
    float targetPreampScale_;
    float retention_;
};

}  // namespace lq
