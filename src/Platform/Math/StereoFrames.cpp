/*
 * Converts between two separate channels and interleaved stereo, four frames a step by shuffling
 * vector lanes, then one by one for the up to three frames left over. Interleaving also gathers,
 * without branching, whether a sample was nonzero.
 */
#include "Platform/Math/StereoFrames.h"

#include "Platform/Math/SampleLanes.h"

#include <algorithm>
#include <array>

namespace lq {
namespace {

/// What comparing four samples gives: a lane of all ones where it holds.
using LaneFlags = int __attribute__((vector_size(4 * sizeof(int))));

/// Enough silence for the longest run of frames that is handed on at once.
constexpr std::size_t silentRun = 256;
constexpr std::array<float, silentRun> silentSamples{};

}  // namespace

bool interleaveStereo(const float* left, const float* right, std::span<float> stereo) noexcept {
    // An odd last sample belongs to no frame and is left as it is: 5 samples make 2 frames.
    const std::size_t frames = stereo.size() / 2;
    LaneFlags sounding{};
    for (std::size_t start = 0; start < frames; start += silentRun) {
        // A missing channel is read from silence, a run at a time.
        const std::size_t run = std::min(silentRun, frames - start);
        // A given channel moves on with `start`, while silence is read from its beginning in every
        // run, so it is never read past its end.
        const float* const from = left ? left + start : silentSamples.data();
        const float* const other = right ? right + start : silentSamples.data();
        float* const to = stereo.data() + 2 * start;
        std::size_t frame = 0;
        for (; frame + sampleLanes <= run; frame += sampleLanes) {
            const SampleLanes l = loadedLanes(from + frame);
            const SampleLanes r = loadedLanes(other + frame);
            sounding |= (l != 0) | (r != 0);
            // Indices 0 to 3 pick from `l` and 4 to 7 from `r`: this stores l0 r0 l1 r1, the next
            // line l2 r2 l3 r3.
            storeLanes(__builtin_shufflevector(l, r, 0, 4, 1, 5), to + 2 * frame);
            storeLanes(__builtin_shufflevector(l, r, 2, 6, 3, 7), to + 2 * frame + sampleLanes);
        }
        // A full run of 256 divides by four, so only the last run can leave frames here: 258
        // frames make runs of 256 and 2.
        for (; frame < run; ++frame) {
            to[2 * frame] = from[frame];
            to[2 * frame + 1] = other[frame];
            sounding[0] |= static_cast<int>(from[frame] != 0) | static_cast<int>(other[frame] != 0);
        }
    }
    return (sounding[0] | sounding[1] | sounding[2] | sounding[3]) != 0;
}

void deinterleaveStereo(std::span<const float> stereo, float* left, float* right) noexcept {
    const std::size_t frames = stereo.size() / 2;
    const float* const from = stereo.data();
    std::size_t frame = 0;
    for (; frame + sampleLanes <= frames; frame += sampleLanes) {
        const SampleLanes low = loadedLanes(from + 2 * frame);
        const SampleLanes high = loadedLanes(from + 2 * frame + sampleLanes);
        // The even places of the eight samples are the left channel, the odd ones the right.
        storeLanes(__builtin_shufflevector(low, high, 0, 2, 4, 6), left + frame);
        storeLanes(__builtin_shufflevector(low, high, 1, 3, 5, 7), right + frame);
    }
    for (; frame < frames; ++frame) {
        left[frame] = from[2 * frame];
        right[frame] = from[2 * frame + 1];
    }
}

}  // namespace lq
