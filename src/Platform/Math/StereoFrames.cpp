#include "Platform/Math/StereoFrames.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace lq {
namespace {

/// Four samples at once: what the compiler keeps in one vector register wherever there is one.
using Four = float __attribute__((vector_size(4 * sizeof(float))));
using FourFlags = int __attribute__((vector_size(4 * sizeof(int))));
constexpr std::size_t lanes = 4;

Four loadFour(const float* from) {
    Four four;
    std::memcpy(&four, from, sizeof four);
    return four;
}

void storeFour(float* to, Four four) {
    std::memcpy(to, &four, sizeof four);
}

/// Enough silence for the longest run of frames that is handed on at once.
constexpr std::size_t silentRun = 256;
constexpr std::array<float, silentRun> silentSamples{};

}  // namespace

bool interleaveStereo(const float* left, const float* right, std::span<float> stereo) noexcept {
    const std::size_t frames = stereo.size() / 2;
    FourFlags sounding{};
    for (std::size_t start = 0; start < frames; start += silentRun) {
        // A missing channel is read from silence, a run at a time.
        const std::size_t run = std::min(silentRun, frames - start);
        const float* const from = left ? left + start : silentSamples.data();
        const float* const other = right ? right + start : silentSamples.data();
        float* const to = stereo.data() + 2 * start;
        std::size_t frame = 0;
        for (; frame + lanes <= run; frame += lanes) {
            const Four l = loadFour(from + frame);
            const Four r = loadFour(other + frame);
            sounding |= (l != 0) | (r != 0);
            storeFour(to + 2 * frame, __builtin_shufflevector(l, r, 0, 4, 1, 5));
            storeFour(to + 2 * frame + lanes, __builtin_shufflevector(l, r, 2, 6, 3, 7));
        }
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
    for (; frame + lanes <= frames; frame += lanes) {
        const Four low = loadFour(from + 2 * frame);
        const Four high = loadFour(from + 2 * frame + lanes);
        storeFour(left + frame, __builtin_shufflevector(low, high, 0, 2, 4, 6));
        storeFour(right + frame, __builtin_shufflevector(low, high, 1, 3, 5, 7));
    }
    for (; frame < frames; ++frame) {
        left[frame] = from[2 * frame];
        right[frame] = from[2 * frame + 1];
    }
}

}  // namespace lq
