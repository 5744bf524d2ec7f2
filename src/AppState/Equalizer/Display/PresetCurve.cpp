/*
 * Turns a preset into matching lists of frequencies and levels, either straight from the band
 * gains or by sampling the response of its filters. For the response, the bands become filters, a
 * logarithmic grid is laid out, and the level is computed at each grid point.
 */
#include "AppState/Equalizer/Display/PresetCurve.h"

#include "AppState/Equalizer/BuiltInPresets.h"
#include "EQCore/Curve/EQResponse.h"
#include "EQCore/GraphicEQError.h"

#include <cmath>

namespace lq {
namespace {

std::vector<double> logarithmicGrid(int density, double lowerHz, double upperHz) {
    const double first = std::isfinite(lowerHz) ? std::max(lowerHz, 1.0) : 1.0;
    // `last` is never below `first`, so the ratio is at least 1 and its logarithm is not negative.
    // Reversed bounds give the same point twice.
    const double last = std::isfinite(upperHz) ? std::max(upperHz, first) : first;
    const double ratio = last / first;
    // From 1000 to 4000 Hz at density 24 there are 2 octaves, so 48 intervals and 49 points.
    const long intervals = std::isfinite(lowerHz) ? std::lround(std::max(density, 1) * std::log2(ratio)) : 1;

    std::vector<double> grid{first};
    for (long index = 1; index < intervals; ++index)
        grid.push_back(first * std::pow(ratio, static_cast<double>(index) / static_cast<double>(intervals)));
    // Added as it is, so that rounding in the power cannot shift the upper bound.
    grid.push_back(last);
    return grid;
}

std::vector<ParametricEQFilter> audibleFilters(std::span<const EqualizerBand> bands) {
    std::vector<ParametricEQFilter> filters;
    for (const EqualizerBand& band : bands) {
        // A band at 0 dB changes nothing, except a pass filter, which cuts whatever its gain.
        if (band.gainDb == 0 && !isPassFilter(band.type))
            continue;
        try {
            filters.push_back(band.filter());
        } catch (const GraphicEQError&) {
            // What cannot be played is not drawn.
        }
    }
    return filters;
}

}  // namespace

PresetCurve PresetCurve::fromBandGains(std::span<const float> bandGains) {
    PresetCurve curve{.kind = Kind::bands};
    for (const EqualizerBand& band : BuiltInPresets::graphicBands(bandGains)) {
        curve.frequenciesHz.push_back(band.freqHz);
        curve.gainsDb.push_back(band.gainDb);
    }
    return curve;
}

PresetCurve PresetCurve::response(std::span<const EqualizerBand> bands, int density, double lowerHz, double upperHz,
                                  double sampleRate) {
    const std::vector<ParametricEQFilter> filters = audibleFilters(bands);
    // NaN fails this comparison as well and gets the reference rate.
    const double rate = sampleRate > 0 ? sampleRate : EQResponse::referenceSampleRate;

    PresetCurve curve{.kind = Kind::response, .frequenciesHz = logarithmicGrid(density, lowerHz, upperHz)};
    for (const double level : EQResponse::responseDB(filters, curve.frequenciesHz, rate))
        curve.gainsDb.push_back(static_cast<float>(level));
    return curve;
}

}  // namespace lq
