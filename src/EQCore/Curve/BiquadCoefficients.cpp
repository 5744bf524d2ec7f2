/*
 * Designs second-order filter sections and lays them out as coefficient blocks. A filter's
 * frequency, gain and Q pass through design into cookbook, which evaluates the formulas and
 * divides by a0. The checks are in cascade alone: it rejects a section that is out of reach, not
 * finite or unstable before copying it once per channel. In the other direction, sectionsOf
 * recovers one copy of each section from such a block.
 */
#include "EQCore/Curve/BiquadCoefficients.h"

#include "EQCore/Curve/EqualizerConfiguration.h"
#include "EQCore/GraphicEQError.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace lq {
namespace {

using Polynomial = std::array<double, 3>;

BiquadCoefficients normalised(const Polynomial& b, const Polynomial& a) {
    return {b[0] / a[0], b[1] / a[0], b[2] / a[0], a[1] / a[0], a[2] / a[0]};
}

/// Both poles lie strictly inside the unit circle.
bool isStable(const BiquadCoefficients& section) {
    // These are the conditions that z² + a1·z + a2 is positive at z = 1 and z = −1 and that the
    // product of its roots is below 1. With a1 = −1.8 and a2 = 0.81, a double pole at 0.9, they
    // read 0.01, 0.81 and 3.61, and pass. A NaN fails them.
    return section.a1 + 1 + section.a2 > 0 && section.a2 < 1 && 1 - section.a1 + section.a2 > 0;
}

}  // namespace

double angularFrequency(double frequencyHz, double sampleRate) {
    return frequencyHz * (2 * std::numbers::pi) / sampleRate;
}

// Needs a nonzero q and, for the peak and shelves, a positive amplitude. The two shelves mirror
// each other: exchanging plus and minus, which differ in the sign of the cosine term, turns one
// into the other. The low and high pass ignore the amplitude.
BiquadCoefficients BiquadCoefficients::cookbook(ParametricFilterType type, double omega, double amplitude, double q) {
    const double a = amplitude;
    const double cosine = std::cos(omega);
    const double alpha = std::sin(omega) / (2 * q);
    const double shelf = 2 * std::sqrt(a) * alpha;
    const double plus = (a + 1) + (a - 1) * cosine;
    const double minus = (a + 1) - (a - 1) * cosine;

    switch (type) {
    case ParametricFilterType::peak:
        return normalised({1 + alpha * a, -2 * cosine, 1 - alpha * a}, {1 + alpha / a, -2 * cosine, 1 - alpha / a});
    case ParametricFilterType::lowShelf:
        return normalised({a * (minus + shelf), 2 * a * ((a - 1) - (a + 1) * cosine), a * (minus - shelf)},
                          {plus + shelf, -2 * ((a - 1) + (a + 1) * cosine), plus - shelf});
    case ParametricFilterType::highShelf:
        return normalised({a * (plus + shelf), -2 * a * ((a - 1) + (a + 1) * cosine), a * (plus - shelf)},
                          {minus + shelf, 2 * ((a - 1) - (a + 1) * cosine), minus - shelf});
    case ParametricFilterType::lowPass:
        return normalised({(1 - cosine) / 2, 1 - cosine, (1 - cosine) / 2}, {1 + alpha, -2 * cosine, 1 - alpha});
    case ParametricFilterType::highPass:
        return normalised({(1 + cosine) / 2, -(1 + cosine), (1 + cosine) / 2}, {1 + alpha, -2 * cosine, 1 - alpha});
    }
    // Passes the signal through unchanged if the type is none of the enumerators.
    return {1, 0, 0, 0, 0};
}

BiquadCoefficients BiquadCoefficients::design(const ParametricEQFilter& filter, double sampleRate) {
    // Divided by 40 and not 20, because the amplitude enters numerator and denominator and so
    // counts twice: +6 dB gives 1.4125, and a peak's gain at its centre is the square of that,
    // 1.995.
    const double amplitude = std::pow(10.0, static_cast<double>(filter.gainDB()) / 40);
    return cookbook(filter.type(), angularFrequency(filter.frequencyHz(), sampleRate), amplitude, filter.q());
}

std::vector<double> BiquadCoefficients::cascade(const EqualizerConfiguration& configuration, int channelCount,
                                                double sampleRate) {
    using enum GraphicEQError::Code;
    const std::vector<ParametricEQFilter> filters = configuration.filters();
    std::vector<double> block;
    // A negative channel count would otherwise convert to an enormous size. It yields an empty
    // block, though the filters are still checked.
    block.reserve(filters.size() * static_cast<std::size_t>(std::max(channelCount, 0)) * valueCount);

    for (const ParametricEQFilter& filter : filters) {
        const GraphicEQError::Section place{filter.frequencyHz(), sampleRate};
        // The graphic bands lie below the Nyquist frequency of every rate that the equalizer accepts.
        if (configuration.parametric() != nullptr && !filter.isRealisableAt(sampleRate)) {
            throw GraphicEQError(filterAtOrAboveNyquist, place);
        }
        const BiquadCoefficients section = design(filter, sampleRate);
        const std::array values{section.b0, section.b1, section.b2, section.a1, section.a2};
        // Comes before the stability check, which a NaN would also fail, so that the error names
        // the real cause.
        if (!std::ranges::all_of(values, [](double value) { return std::isfinite(value); })) {
            throw GraphicEQError(nonFiniteCoefficient);
        }
        if (!isStable(section)) {
            throw GraphicEQError(unstableSection, place);
        }
        for (int channel = 0; channel < channelCount; ++channel) {
            block.insert(block.end(), values.begin(), values.end());
        }
    }
    return block;
}

std::vector<BiquadCoefficients> BiquadCoefficients::sectionsOf(std::span<const double> block, int channelCount) {
    std::vector<BiquadCoefficients> sections;
    if (channelCount < 1) {
        return sections;
    }
    // One row is a section for all channels, 10 values in stereo, so the loop reads the first
    // channel at 0, 10, 20 and so on. An incomplete row at the end is ignored.
    const std::size_t rowLength = valueCount * static_cast<std::size_t>(channelCount);
    for (; block.size() >= rowLength; block = block.subspan(rowLength)) {
        sections.push_back({block[0], block[1], block[2], block[3], block[4]});
    }
    return sections;
}

}  // namespace lq
