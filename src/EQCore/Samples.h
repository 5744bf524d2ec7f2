#pragma once

#include <cmath>
#include <limits>

namespace lq {

[[nodiscard]] inline float finiteOrZero(float sample) noexcept {
    return std::isfinite(sample) ? sample : 0.0F;
}

/// A denormal would slow down whatever processes the sound next.
[[nodiscard]] inline float withoutDenormal(float sample) noexcept {
    return std::abs(sample) < std::numeric_limits<float>::min() ? 0.0F : sample;
}

}  // namespace lq
