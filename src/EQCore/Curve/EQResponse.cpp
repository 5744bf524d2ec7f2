/*
 * Computes what a curve does to the sound without running any: its level at given frequencies, its
 * change in loudness, its peak, its largest gain and how close its poles come to the unit circle.
 * Functions that take filters design their sections afresh and leave out those the rate cannot
 * realise; functions that take a coefficient block read the first channel's sections from it. Both
 * kinds evaluate frequencies through levelDB, over a logarithmic grid where a sum or maximum is
 * wanted. Nothing is kept between calls.
 */
#include "EQCore/Curve/EQResponse.h"

#include "EQCore/Curve/BiquadCoefficients.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace lq::EQResponse {
namespace {

using Sections = std::span<const BiquadCoefficients>;

constexpr double infinity = std::numeric_limits<double>::infinity();

/// Just below the Nyquist frequency, where a low pass has its zeros.
double highestReadableFrequency(double sampleRate) {
    // At 48 kHz this is 23976 Hz. At the Nyquist frequency itself a low pass's numerator vanishes,
    // and levelDB leaves out a section whose numerator is zero.
    return 0.999 * 0.5 * sampleRate;
}

// Neighbouring points differ by a constant ratio, and both ends are included. Needs positive
// bounds and at least two points, since the step divides by pointCount − 1.
std::vector<double> logarithmicGrid(double bottomHz, double topHz, std::size_t pointCount) {
    const double step = std::log(topHz / bottomHz) / static_cast<double>(pointCount - 1);
    std::vector<double> grid(pointCount);
    for (std::size_t point = 0; point < pointCount; ++point) {
        grid[point] = bottomHz * std::exp(step * static_cast<double>(point));
    }
    return grid;
}

/// The audible range; empty when the rate leaves none of it.
std::vector<double> loudnessGrid(double sampleRate) {
    constexpr double bottomHz = 20;
    constexpr std::size_t pointCount = 241;
    // At 48 kHz, 99 % of the Nyquist frequency is 23760 Hz, so 20 kHz is the limit; the 240 steps
    // are then about 2.9 % apart.
    const double topHz = std::min(0.5 * sampleRate * 0.99, 20000.0);
    return topHz > bottomHz ? logarithmicGrid(bottomHz, topHz, pointCount) : std::vector<double>{};
}

/// Fine enough not to step over the narrowest peak that a filter can have.
std::vector<double> gainSearchGrid(double sampleRate) {
    constexpr double bottomHz = 5;
    constexpr double pointsPerOctave = 84;
    constexpr double fewestPoints = 1024;
    // Keeps the top an octave above the bottom at the lowest rates, so that the grid still
    // ascends.
    const double topHz = std::max(highestReadableFrequency(sampleRate), 2 * bottomHz);
    // At 48 kHz the range spans 12.23 octaves, which makes 1028 points; lower rates fall back on
    // 1024.
    const double pointCount = std::max(fewestPoints, std::ceil(pointsPerOctave * std::log2(topHz / bottomHz)));
    return logarithmicGrid(bottomHz, topHz, static_cast<std::size_t>(pointCount));
}

std::vector<BiquadCoefficients> realisableSections(std::span<const ParametricEQFilter> filters, double sampleRate) {
    std::vector<BiquadCoefficients> sections;
    sections.reserve(filters.size());
    for (const ParametricEQFilter& filter : filters) {
        // Skips what BiquadCoefficients::cascade would refuse with an exception, so a curve can
        // still be evaluated at a rate too low for some of its filters.
        if (filter.isRealisableAt(sampleRate)) {
            sections.push_back(BiquadCoefficients::design(filter, sampleRate));
        }
    }
    return sections;
}

/// The head's +4 dB shelf at 1682 Hz and the high pass at 38 Hz.
std::array<BiquadCoefficients, 2> kWeighting(double sampleRate) {
    constexpr double shelfRadiansPerSecond = 10568.129191116848;
    constexpr double shelfAmplitude = 1.258913818247535;
    constexpr double shelfQ = 0.7071;
    constexpr double highPassRadiansPerSecond = 239.61222478638788;
    constexpr double highPassQ = 0.5;
    // Dividing radians per second by the rate gives the radians per sample that cookbook expects,
    // 0.2202 for the shelf at 48 kHz. The shelf amplitude is 10^(4 / 40), and the high pass
    // ignores its 1.
    return {
        BiquadCoefficients::cookbook(ParametricFilterType::highShelf, shelfRadiansPerSecond / sampleRate,
                                     shelfAmplitude, shelfQ),
        BiquadCoefficients::cookbook(ParametricFilterType::highPass, highPassRadiansPerSecond / sampleRate, 1,
                                     highPassQ),
    };
}

double levelDB(Sections sections, double frequencyHz, double sampleRate) {
    const double omega = angularFrequency(frequencyHz, sampleRate);
    const double cos1 = std::cos(omega);
    const double sin1 = std::sin(omega);
    // The double-angle identities spare two more trigonometric calls per frequency.
    const double cos2 = 2 * cos1 * cos1 - 1;
    const double sin2 = 2 * sin1 * cos1;
    // The squared magnitude of c0 + c1·z⁻¹ + c2·z⁻² on the unit circle. The imaginary part's sign
    // is left out because squaring removes it.
    const auto squaredMagnitude = [&](double c0, double c1, double c2) {
        const double real = c0 + c1 * cos1 + c2 * cos2;
        const double imaginary = c1 * sin1 + c2 * sin2;
        return real * real + imaginary * imaginary;
    };

    // The sections' power ratios multiply, so one logarithm serves many of them; it is taken early only before the
    // product could leave the range of a double.
    constexpr double largestKept = 1e100;
    double level = 0;
    double ratio = 1;
    for (const auto& [b0, b1, b2, a1, a2] : sections) {
        const double numerator = squaredMagnitude(b0, b1, b2);
        const double denominator = squaredMagnitude(1, a1, a2);
        // A section with a zero on either side, or a NaN, contributes 0 dB, which keeps infinities
        // out of the ratio.
        if (numerator > 0 && denominator > 0) {
            ratio *= numerator / denominator;
            // Moves the product into the decibel sum and starts again from 1: a ratio of 1e101
            // becomes 1010 dB. The factor is 10 because these are power ratios.
            if (ratio > largestKept || ratio < 1 / largestKept) {
                level += 10 * std::log10(ratio);
                ratio = 1;
            }
        }
    }
    return level + 10 * std::log10(ratio);
}

/// The exact level at DC (z = 1) or the Nyquist frequency (z = −1), which no logarithmic grid reaches.
double edgeLevelDB(Sections sections, double z) {
    double level = 0;
    for (const auto& [b0, b1, b2, a1, a2] : sections) {
        // At z = ±1 the inverse of z is z itself and its square is 1, so both polynomials are real
        // and need no trigonometry.
        const double numerator = b0 + z * b1 + b2;
        const double denominator = 1 + z * a1 + a2;
        // A high pass has a zero at DC and a low pass at the Nyquist frequency. One such zero
        // silences the whole cascade there, whatever the other sections add.
        if (numerator == 0) {
            return -infinity;
        }
        if (denominator == 0) {
            return infinity;
        }
        level += 20 * std::log10(std::abs(numerator / denominator));
    }
    return level;
}

/// At least 0.
double highestLevelDB(Sections sections, std::span<const double> grid, double sampleRate) {
    // Starting from 0 means that a curve that only cuts, or an empty grid, gives 0.
    double highest = 0;
    for (const double frequencyHz : grid) {
        highest = std::max(highest, levelDB(sections, frequencyHz, sampleRate));
    }
    return highest;
}

double powerRatio(double decibels) {
    return std::pow(10.0, decibels / 10);
}

double poleRadius(const BiquadCoefficients& section) {
    // The poles are the roots of z² + a1·z + a2. A complex pair has the product a2, hence the
    // radius √a2. For real roots this is the larger magnitude: a1 = −1.3 and a2 = 0.4 have the
    // discriminant 0.09, and (0.3 + 1.3) / 2 gives 0.8.
    const double discriminant = section.a1 * section.a1 - 4 * section.a2;
    return discriminant < 0 ? std::sqrt(section.a2) : (std::sqrt(discriminant) + std::abs(section.a1)) / 2;
}

}  // namespace

double responseDB(std::span<const ParametricEQFilter> filters, double frequencyHz, double sampleRate) {
    // The list overload returns one level per frequency, even for a rate it cannot use, so front
    // always exists.
    return responseDB(filters, std::span{&frequencyHz, 1}, sampleRate).front();
}

std::vector<double> responseDB(std::span<const ParametricEQFilter> filters, std::span<const double> frequenciesHz,
                               double sampleRate) {
    std::vector<double> levels(frequenciesHz.size(), 0.0);
    // Written as a negation so that a NaN rate is caught too.
    if (!(sampleRate > 0)) {
        return levels;
    }
    const auto sections = realisableSections(filters, sampleRate);
    const double highestHz = highestReadableFrequency(sampleRate);
    for (std::size_t point = 0; point < frequenciesHz.size(); ++point) {
        // A frequency that is zero, negative or NaN keeps its 0 dB, and one above the readable
        // range takes the level at its top.
        if (frequenciesHz[point] > 0) {
            levels[point] = levelDB(sections, std::min(frequenciesHz[point], highestHz), sampleRate);
        }
    }
    return levels;
}

// Compares the K-weighted power of a spectrum before and after the curve. The grid is even in
// pitch, so each octave has the same share, as in pink noise. Raising every point by 6 dB
// multiplies both the terms and their sum by 3.98, and the change is 6 dB.
double loudnessChangeDB(std::span<const ParametricEQFilter> filters, double sampleRate) {
    const auto sections = realisableSections(filters, sampleRate);
    const auto weighting = kWeighting(sampleRate);
    double powerBefore = 0;
    double powerAfter = 0;
    for (const double frequencyHz : loudnessGrid(sampleRate)) {
        const double weight = powerRatio(levelDB(weighting, frequencyHz, sampleRate));
        powerBefore += weight;
        powerAfter += weight * powerRatio(levelDB(sections, frequencyHz, sampleRate));
    }
    // An empty grid leaves both sums at 0, and the test avoids dividing them.
    const double change = powerBefore > 0 ? 10 * std::log10(powerAfter / powerBefore) : 0;
    return std::isfinite(change) ? change : 0;
}

double peakDB(std::span<const ParametricEQFilter> filters, double sampleRate) {
    // Looks only at the audible grid, so a boost below 20 Hz shows only as far as its skirt
    // reaches into it.
    const double peak = highestLevelDB(realisableSections(filters, sampleRate), loudnessGrid(sampleRate), sampleRate);
    return std::isfinite(peak) ? peak : 0;
}

double maximumLinearGain(std::span<const double> block, int channelCount, double sampleRate) {
    if (!std::isfinite(sampleRate) || sampleRate <= 0) {
        return 1;
    }
    const auto sections = BiquadCoefficients::sectionsOf(block, channelCount);
    // The edges are evaluated separately because a shelf can be highest at DC or the Nyquist
    // frequency, both outside the grid. The grid's maximum is at least 0 dB, so a curve that only
    // cuts has a gain of 1; +6 dB gives 1.995.
    const double highestDB = std::max({highestLevelDB(sections, gainSearchGrid(sampleRate), sampleRate),
                                       edgeLevelDB(sections, 1), edgeLevelDB(sections, -1)});
    const double gain = std::pow(10.0, highestDB / 20);
    return std::isfinite(gain) ? gain : 1;
}

double largestPoleRadius(std::span<const double> block, int channelCount) {
    double largest = 0;
    for (const BiquadCoefficients& section : BiquadCoefficients::sectionsOf(block, channelCount)) {
        // A radius that is not finite is passed over, and an empty block gives 0. The result is
        // capped at 1 below, so it stays within 0 to 1.
        if (const double radius = poleRadius(section); std::isfinite(radius)) {
            largest = std::max(largest, radius);
        }
    }
    return std::min(largest, 1.0);
}

}  // namespace lq::EQResponse
