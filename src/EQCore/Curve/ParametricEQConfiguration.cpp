/*
 * Admits a parametric curve only with the exact number of filters and a finite preamp in range;
 * the filters themselves were checked when they were constructed.
 */
#include "EQCore/Curve/ParametricEQConfiguration.h"

#include "EQCore/GraphicEQError.h"

#include <cmath>
#include <utility>

namespace lq {

ParametricEQConfiguration::ParametricEQConfiguration(std::vector<ParametricEQFilter> filters, float preampDB,
                                                     bool isBypassed)
    : filters_(std::move(filters)), preampDB_(preampDB), isBypassed_(isBypassed) {
    using enum GraphicEQError::Code;
    if (filters_.size() != filterCount) {
        throw GraphicEQError(invalidFilterCount, std::ssize(filters_));
    }
    // Tested apart from the range, so that NaN and infinity are reported as `nonFiniteGain`.
    if (!std::isfinite(preampDB)) {
        throw GraphicEQError(nonFiniteGain);
    }
    if (!preampRangeDB.contains(preampDB)) {
        throw GraphicEQError(preampGainOutOfRange);
    }
}

}  // namespace lq
