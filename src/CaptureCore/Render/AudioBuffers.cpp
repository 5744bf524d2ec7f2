#include "CaptureCore/Render/AudioBuffers.h"

#include <algorithm>

namespace lq {

BufferChannel findChannel(std::span<const AudioBuffer> buffers, std::size_t number) noexcept {
    for (const AudioBuffer& buffer : buffers) {
        if (number < buffer.channelCount) {
            return {&buffer, number};
        }
        number -= buffer.channelCount;
    }
    return {};
}

void silence(std::span<const AudioBuffer> buffers) noexcept {
    for (const AudioBuffer& buffer : buffers) {
        std::ranges::fill(buffer.samples, 0.0F);
    }
}

// NOLINTBEGIN(modernize-loop-convert): `omp simd` needs a plain index.

bool hasNonZeroSample(std::span<const float> samples) noexcept {
    // Sound almost always shows in its first sample. Only silence is read to the end, which is fastest without a
    // branch.
    if (!samples.empty() && samples.front() != 0) {
        return true;
    }
    int found = 0;
#pragma omp simd reduction(| : found)
    for (std::size_t index = 0; index < samples.size(); ++index) {
        found |= samples[index] != 0 ? 1 : 0;
    }
    return found != 0;
}

double energyOf(std::span<const float> samples) noexcept {
    double energy = 0;
#pragma omp simd reduction(+ : energy)
    for (std::size_t index = 0; index < samples.size(); ++index) {
        const double sample = samples[index];
        energy += sample * sample;
    }
    return energy;
}

// NOLINTEND(modernize-loop-convert)

}  // namespace lq
