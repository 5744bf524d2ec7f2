#pragma once

#include <cstddef>
#include <span>

namespace lq {

/// Long enough that a change of level makes no click, short enough that it feels immediate.
inline constexpr double gainRampSeconds = 0.02;

/// A gain that moves to its target in a straight line, the whole range in `gainRampSeconds`. Audio thread.
class GainRamp {
public:
    /// At a rate that makes no sense, the gain jumps to its target after one frame.
    GainRamp(float gain, double sampleRate);

    void setTarget(float gain) noexcept { target_ = gain; }

    /// Adds `input`, mono or interleaved stereo, at this gain to `mix`, which is at least as long, and moves on by its
    /// frames. A gain that rests at 0 adds nothing, not even an input that is not a number.
    void addTo(std::span<float> mix, std::span<const float> input, std::size_t channelCount) noexcept;

private:
    template <int channelCount>
    void addRamped(std::span<float> mix, std::span<const float> input) noexcept;

    float current_;
    float target_;
    float stepPerFrame_;
};

}  // namespace lq
