#include "EQCore/Samples.h"

#include <algorithm>
#include <cassert>

namespace lq {
namespace {

/// Four samples at a time: the meters and the scope look at every sample that plays, tens of thousands a second.
using Lanes = float __attribute__((vector_size(4 * sizeof(float))));
constexpr std::size_t lanes = 4;

Lanes loaded(const float* from) {
    Lanes four;
    std::copy_n(from, lanes, reinterpret_cast<float*>(&four));
    return four;
}

/// As std::min and std::max, lane by lane: of a pair with something not a number, the first.
Lanes lesser(Lanes a, Lanes b) {
    return b < a ? b : a;
}

Lanes greater(Lanes a, Lanes b) {
    return a < b ? b : a;
}

Lanes magnitudeOf(Lanes four) {
    return greater(four, -four);
}

}  // namespace

float peakOf(std::span<const float> samples) noexcept {
    Lanes peaks{};
    std::size_t index = 0;
    for (; index + lanes <= samples.size(); index += lanes)
        peaks = greater(peaks, magnitudeOf(loaded(&samples[index])));
    float peak = std::max(std::max(peaks[0], peaks[1]), std::max(peaks[2], peaks[3]));
    for (; index < samples.size(); ++index)
        peak = std::max(peak, std::abs(samples[index]));
    return peak;
}

std::pair<float, float> extremesOf(std::span<const float> samples) noexcept {
    assert(!samples.empty());
    Lanes lows = Lanes{} + samples.front();
    Lanes highs = lows;
    std::size_t index = 0;
    for (; index + lanes <= samples.size(); index += lanes) {
        const Lanes four = loaded(&samples[index]);
        lows = lesser(lows, four);
        highs = greater(highs, four);
    }
    float low = std::min(std::min(lows[0], lows[1]), std::min(lows[2], lows[3]));
    float high = std::max(std::max(highs[0], highs[1]), std::max(highs[2], highs[3]));
    for (; index < samples.size(); ++index) {
        low = std::min(low, samples[index]);
        high = std::max(high, samples[index]);
    }
    return {low, high};
}

}  // namespace lq
