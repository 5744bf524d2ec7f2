#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>

#if defined(__SSE__)
#include <xmmintrin.h>
#endif

namespace lq {

/// Four floats at a time, in a vector of the compiler's own, so that a pass over many of them does four in each step on
/// any processor: samples of sound, or the points at which a pixel's coverage is sampled.
using SampleLanes = float __attribute__((vector_size(4 * sizeof(float))));
/// Four sums of squares beside them, each kept in the order of its own samples.
using SumLanes = double __attribute__((vector_size(4 * sizeof(double))));
inline constexpr std::size_t sampleLanes = 4;

/// `value` in every lane.
[[nodiscard]] inline SampleLanes lanesOf(float value) noexcept {
    return SampleLanes{} + value;
}

[[nodiscard]] inline SampleLanes loadedLanes(const float* from) noexcept {
    SampleLanes four;
    std::memcpy(&four, from, sizeof four);
    return four;
}

inline void storeLanes(SampleLanes four, float* to) noexcept {
    std::memcpy(to, &four, sizeof four);
}

/// As std::min and std::max, lane by lane: of a pair with something not a number, the first. A processor with lanes
/// has one instruction for each, which gives the same, but which the compiler does not always make of the comparison
/// once it lies among other work on lanes.
[[nodiscard]] inline SampleLanes lesser(SampleLanes a, SampleLanes b) noexcept {
#if defined(__SSE__)
    return _mm_min_ps(b, a);
#else
    return b < a ? b : a;
#endif
}

[[nodiscard]] inline SampleLanes greater(SampleLanes a, SampleLanes b) noexcept {
#if defined(__SSE__)
    return _mm_max_ps(b, a);
#else
    return a < b ? b : a;
#endif
}

[[nodiscard]] inline SampleLanes magnitudeOf(SampleLanes four) noexcept {
    return greater(four, -four);
}

[[nodiscard]] inline float greatestOf(SampleLanes four) noexcept {
    return std::max(std::max(four[0], four[1]), std::max(four[2], four[3]));
}

[[nodiscard]] inline float leastOf(SampleLanes four) noexcept {
    return std::min(std::min(four[0], four[1]), std::min(four[2], four[3]));
}

}  // namespace lq
