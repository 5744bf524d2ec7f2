#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <vector>

namespace lq {

/// A biquad cascade as a textbook has it, one channel after the other. The equalizer's kernel must match it bit for
/// bit, and be faster.
class PlainCascade {
public:
    PlainCascade(std::span<const double> block, std::size_t channelCount);

    /// For the next `frameCount` frames each coefficient keeps `smoothing` of its distance to `block`; then it is
    /// there.
    void glideTo(std::span<const double> block, double smoothing, std::size_t frameCount);

    void process(const float* const* inputs, float* const* outputs, std::size_t frameCount);

private:
    struct Section {
        std::array<double, 5> coefficients;
        std::array<double, 5> targets;
        double x1, x2, y1, y2;
    };

    std::vector<std::vector<Section>> channels_;
    double smoothing_ = 0;
    std::size_t glideFrames_ = 0;
};

}  // namespace lq
