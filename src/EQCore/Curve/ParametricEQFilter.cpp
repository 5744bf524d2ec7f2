/*
 * Refuses a filter with any value out of range, so an instance that exists has passed every check
 * here; the first failing check decides the error.
 */
#include "EQCore/Curve/ParametricEQFilter.h"

#include "EQCore/GraphicEQError.h"

#include <algorithm>
#include <cmath>

namespace lq {

ParametricEQFilter::ParametricEQFilter(ParametricFilterType type, double frequencyHz, float gainDB, double q)
    : type_(type), frequencyHz_(frequencyHz), gainDB_(gainDB), q_(q) {
    using enum GraphicEQError::Code;
    if (!frequencyRangeHz.contains(frequencyHz)) {
        throw GraphicEQError(filterFrequencyOutOfRange, frequencyHz);
    }
    if (!std::isfinite(gainDB) || std::abs(gainDB) > maximumGainDB) {
        throw GraphicEQError(filterGainOutOfRange, gainDB);
    }
    // A pass filter has no use for a gain, so it must carry exactly 0.
    if (gainDB != 0 && std::ranges::find(gainlessTypes, type) != gainlessTypes.end()) {
        throw GraphicEQError(filterGainUnsupported, type);
    }
    if (!qRange.contains(q)) {
        throw GraphicEQError(filterQOutOfRange, q);
    }
}

}  // namespace lq
