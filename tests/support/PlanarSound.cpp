/*
 * Makes test signals as one list of samples per channel, and hands out raw pointers into them for
 * code that takes planar buffers.
 */
#include "support/PlanarSound.h"

#include <cmath>
#include <numbers>
#include <random>

namespace lq {

PlanarSound PlanarSound::noise(std::size_t channelCount, std::size_t frameCount, float amplitude) {
    constexpr float steps = 32768;
    // The fixed seed makes runs repeatable. One generator serves all the channels in turn, so each
    // gets the next part of its sequence.
    std::minstd_rand random{1};
    std::uniform_real_distribution<float> distribution{-amplitude, amplitude};
    PlanarSound sound = constant(channelCount, frameCount, 0);
    for (auto& channel : sound.channels) {
        for (float& sample : channel) {
            // Rounds to a multiple of 1/32768: 0.1 becomes 3277/32768.
            sample = std::round(distribution(random) * steps) / steps;
        }
    }
    return sound;
}

PlanarSound PlanarSound::constant(std::size_t channelCount, std::size_t frameCount, float value) {
    return {std::vector(channelCount, std::vector(frameCount, value))};
}

// All channels get the same samples. A 1 kHz tone at 48 kHz needs 1000.0 / 48000 cycles per frame.
// The phase is computed from the frame number, so rounding errors do not add up.
PlanarSound PlanarSound::sine(std::size_t channelCount, std::size_t frameCount, double cyclesPerFrame,
                              float amplitude) {
    std::vector<float> samples(frameCount);
    for (std::size_t frame = 0; frame < frameCount; ++frame) {
        samples[frame] = static_cast<float>(
            amplitude * std::sin(2 * std::numbers::pi * cyclesPerFrame * static_cast<double>(frame)));
    }
    return {std::vector(channelCount, samples)};
}

// The pointers lead into this sound, so writes through them change it, and they last only until a
// channel's list is resized or destroyed.
std::vector<float*> PlanarSound::pointers(std::size_t frame) {
    std::vector<float*> result;
    for (auto& channel : channels) {
        result.push_back(channel.data() + frame);
    }
    return result;
}

}  // namespace lq
