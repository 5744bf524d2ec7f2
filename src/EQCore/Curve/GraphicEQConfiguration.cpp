/*
 * Checks a curve of fixed bands once, in the constructor, and then derives everything else from
 * the stored gains. `peakingFilters` turns the bands into filters, and `autoGainDB` measures those
 * same filters, so the compensation always fits the curve that is played. Nothing is cached: each
 * call builds and measures the filters anew.
 */
#include "EQCore/Curve/GraphicEQConfiguration.h"

#include "EQCore/Curve/EQResponse.h"
#include "EQCore/GraphicEQError.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace lq {

GraphicEQConfiguration::GraphicEQConfiguration(std::vector<float> bandGainsDB, float preampDB, bool isBypassed,
                                               bool isAutoGainEnabled)
    : bandGainsDB_(std::move(bandGainsDB)), preampDB_(preampDB), isBypassed_(isBypassed),
      isAutoGainEnabled_(isAutoGainEnabled) {
    using enum GraphicEQError::Code;
    if (bandGainsDB_.size() != bandCount) {
        throw GraphicEQError(invalidBandCount, std::ssize(bandGainsDB_));
    }
    const auto isFinite = [](float gain) { return std::isfinite(gain); };
    // This must come before the range checks: a comparison with NaN is false, so NaN would pass
    // them.
    if (!std::ranges::all_of(bandGainsDB_, isFinite) || !isFinite(preampDB)) {
        throw GraphicEQError(nonFiniteGain);
    }
    if (std::ranges::any_of(bandGainsDB_, [](float gain) { return std::abs(gain) > maximumBandGainDB; })) {
        throw GraphicEQError(bandGainOutOfRange);
    }
    if (std::abs(preampDB) > maximumPreampDB) {
        throw GraphicEQError(preampGainOutOfRange);
    }
}

float GraphicEQConfiguration::snappedGain(float gainDB) {
    if (!std::isfinite(gainDB)) {
        return 0;
    }
    // 3.3 dB is 6.6 steps, rounds to 7 and becomes 3.5 dB; 13 dB is clamped to 12.
    return std::clamp(std::round(gainDB / gainStepDB) * gainStepDB, -maximumBandGainDB, maximumBandGainDB);
}

std::vector<ParametricEQFilter> GraphicEQConfiguration::peakingFilters() const {
    std::vector<ParametricEQFilter> filters;
    filters.reserve(bandCount);
    for (std::size_t band = 0; band < bandCount; ++band) {
        filters.emplace_back(ParametricFilterType::peak, bandFrequencies[band], bandGainsDB_[band], bandQ);
    }
    return filters;
}

float GraphicEQConfiguration::autoGainDB() const {
    if (!isAutoGainEnabled_) {
        return 0;
    }
    const std::vector<ParametricEQFilter> filters = peakingFilters();
    const auto loudnessDB = static_cast<float>(EQResponse::loudnessChangeDB(filters, EQResponse::referenceSampleRate));
    const auto peakDB = static_cast<float>(EQResponse::peakDB(filters, EQResponse::referenceSampleRate));
    // With a loudness change of 3 dB and a peak of 11 dB, the peak asks for 11 − 6 = 5 dB and
    // wins.
    const float change = std::max(loudnessDB, peakDB - autoGainHeadroomDB);
    return std::isfinite(change) ? autoGainRangeDB.clamp(change) : 0;
}

}  // namespace lq
