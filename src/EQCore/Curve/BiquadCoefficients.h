#pragma once

#include "EQCore/Curve/ParametricFilterType.h"

#include <cstddef>
#include <span>
#include <vector>

namespace lq {

class EqualizerConfiguration;
class ParametricEQFilter;

/// One second-order section, already divided by a0:
/// y[n] = b0·x[n] + b1·x[n−1] + b2·x[n−2] − a1·y[n−1] − a2·y[n−2].
///
/// A *coefficient block* is a flat list of sections, each repeated for every channel: the five values of section s on
/// channel c begin at (s · channelCount + c) · 5.
struct BiquadCoefficients {
    static constexpr std::size_t valueCount = 5;

    double b0;
    double b1;
    double b2;
    double a1;
    double a2;

    /// The Audio EQ Cookbook's section at `omega` radians per sample. `amplitude` is its A, 10^(gain / 40).
    [[nodiscard]] static BiquadCoefficients cookbook(ParametricFilterType type, double omega, double amplitude,
                                                     double q);

    /// The section of one filter, unchecked.
    [[nodiscard]] static BiquadCoefficients design(const ParametricEQFilter& filter, double sampleRate);

    /// The coefficient block of a curve. Throws `GraphicEQError` for the first section that cannot be realised.
    [[nodiscard]] static std::vector<double> cascade(const EqualizerConfiguration& configuration, int channelCount,
                                                     double sampleRate);

    /// The first channel's sections of a coefficient block; none for a channel count below 1.
    [[nodiscard]] static std::vector<BiquadCoefficients> sectionsOf(std::span<const double> block, int channelCount);

    bool operator==(const BiquadCoefficients&) const = default;
};

/// Radians per sample.
[[nodiscard]] double angularFrequency(double frequencyHz, double sampleRate);

}  // namespace lq
