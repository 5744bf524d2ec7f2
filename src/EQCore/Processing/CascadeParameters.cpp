/*
 * Turns a curve into one flat row of doubles and reads it back. `derive` appends three values to
 * the coefficient block and `of` splits them off by position, so their order and `extraValueCount`
 * must change in both together.
 */
#include "EQCore/Processing/CascadeParameters.h"

#include "EQCore/Curve/BiquadCoefficients.h"
#include "EQCore/Curve/EQResponse.h"
#include "EQCore/GraphicEQError.h"
#include "EQCore/Processing/OutputSafety.h"

#include <algorithm>
#include <cmath>

namespace lq {
namespace {

constexpr std::size_t extraValueCount = 3;

/// 12 dB above the curve's largest gain, for transients that overshoot it and for a mix that arrives above full scale.
constexpr double peakLimitHeadroom = 4;

}  // namespace

std::vector<double> CascadeParameters::derive(const EqualizerConfiguration& configuration, int channelCount,
                                              double sampleRate) {
    std::vector<double> values = BiquadCoefficients::cascade(configuration, channelCount, sampleRate);
    const double preampScale = std::pow(10.0, static_cast<double>(configuration.effectivePreampDB()) / 20);
    if (!std::isfinite(preampScale)) {
        throw GraphicEQError(GraphicEQError::Code::nonFiniteCoefficient);
    }
    const double largestGain = EQResponse::maximumLinearGain(values, channelCount, sampleRate);
    // A largest gain of 2 with a preamp scale of 0.5 gives 4 * 2 * 0.5 = 4, which is raised to the
    // floor of 8.
    const double peakLimit =
        std::max<double>(peakLimitHeadroom * largestGain * preampScale, OutputSafety::lowestPeakLimit);
    const double decay = EQResponse::largestPoleRadius(values, channelCount);
    // Appended last, because the calls above take `values` as a bare coefficient block.
    values.insert(values.end(), {preampScale, peakLimit, decay});
    return values;
}

CascadeParameters CascadeParameters::of(std::span<const double> values) noexcept {
    // Needs at least three values. The result's `coefficients` point into the caller's memory,
    // which must outlive it.
    const auto extras = values.last<extraValueCount>();
    return {
        .coefficients = values.first(values.size() - extraValueCount),
        .preampScale = static_cast<float>(extras[0]),
        .designPeakLimit = static_cast<float>(extras[1]),
        .designDecayPerFrame = static_cast<float>(extras[2]),
    };
}

}  // namespace lq
