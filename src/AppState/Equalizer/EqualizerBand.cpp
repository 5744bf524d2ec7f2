/*
 * Checks a stored band against the equalizer's limits, and hashes it from all four of its fields.
 */
#include "AppState/Equalizer/EqualizerBand.h"

#include <algorithm>

namespace lq {

bool isPassFilter(EqualizerFilterType type) {
    return std::ranges::count(ParametricEQFilter::gainlessTypes, type) > 0;
}

bool EqualizerBand::isValid() const {
    return frequencyRangeHz.contains(freqHz) && gainRangeDb.contains(gainDb) && qRange.contains(q) &&
           (gainDb == 0 || !isPassFilter(type));
}

}  // namespace lq

std::size_t std::hash<lq::EqualizerBand>::operator()(const lq::EqualizerBand& band) const noexcept {
    auto combined = static_cast<std::size_t>(band.type);
    // The gain is widened so that the list has one type. Equal bands still hash alike, as
    // std::hash gives 0.0 and -0.0 the same value.
    for (const double value : {band.freqHz, static_cast<double>(band.gainDb), band.q})
        combined = combined * 31 + std::hash<double>{}(value);
    return combined;
}
