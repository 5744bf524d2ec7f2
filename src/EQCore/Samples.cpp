/*
 * Scans samples a group of lanes at a time with a running result per lane, folds the lanes into
 * one value, then takes the leftover samples singly.
 */
#include "EQCore/Samples.h"

#include "Platform/Math/SampleLanes.h"

#include <algorithm>
#include <cassert>

namespace lq {

float peakOf(std::span<const float> samples) noexcept {
    SampleLanes peaks{};
    std::size_t index = 0;
    for (; index + sampleLanes <= samples.size(); index += sampleLanes)
        peaks = greater(peaks, magnitudeOf(loadedLanes(&samples[index])));
    float peak = greatestOf(peaks);
    // The running peak must stay the first argument: std::max returns it when a comparison with
    // NaN is false.
    for (; index < samples.size(); ++index)
        peak = std::max(peak, std::abs(samples[index]));
    return peak;
}

std::pair<float, float> extremesOf(std::span<const float> samples) noexcept {
    assert(!samples.empty());
    // Seeded from a real sample, since zeros would give 0 as the least of 2 and 3.
    SampleLanes lows = lanesOf(samples.front());
    SampleLanes highs = lows;
    std::size_t index = 0;
    for (; index + sampleLanes <= samples.size(); index += sampleLanes) {
        const SampleLanes four = loadedLanes(&samples[index]);
        lows = lesser(lows, four);
        highs = greater(highs, four);
    }
    float low = leastOf(lows);
    float high = greatestOf(highs);
    for (; index < samples.size(); ++index) {
        low = std::min(low, samples[index]);
        high = std::max(high, samples[index]);
    }
    return {low, high};
}

}  // namespace lq
