#pragma once

#include <cmath>
#include <limits>
#include <span>
#include <utility>

namespace lq {

[[nodiscard]] inline float finiteOrZero(float sample) noexcept {
    return std::isfinite(sample) ? sample : 0.0F;
}

/// A denormal would slow down whatever processes the sound next.
[[nodiscard]] inline float withoutDenormal(float sample) noexcept {
    return std::abs(sample) < std::numeric_limits<float>::min() ? 0.0F : sample;
}

/// The largest magnitude; 0 for no samples. A sample that is not a number counts for nothing.
[[nodiscard]] float peakOf(std::span<const float> samples) noexcept;

/// The least and the greatest of samples that are all numbers, of which there must be at least one.
[[nodiscard]] std::pair<float, float> extremesOf(std::span<const float> samples) noexcept;

}  // namespace lq
