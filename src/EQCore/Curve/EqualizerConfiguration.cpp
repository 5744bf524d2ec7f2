/*
 * Answers for whichever kind of curve the variant holds; when `graphic()` is null the other kind
 * must be there, so `std::get` cannot throw.
 */
#include "EQCore/Curve/EqualizerConfiguration.h"

namespace lq {

std::vector<ParametricEQFilter> EqualizerConfiguration::filters() const {
    if (const GraphicEQConfiguration* bands = graphic()) {
        return bands->peakingFilters();
    }
    return std::get<ParametricEQConfiguration>(curve_).filters();
}

bool EqualizerConfiguration::isBypassed() const {
    return std::visit([](const auto& curve) { return curve.isBypassed(); }, curve_);
}

float EqualizerConfiguration::effectivePreampDB() const {
    if (const GraphicEQConfiguration* bands = graphic()) {
        // A preamp of 12 dB less an auto gain of −12 dB would be 24 dB, and is clamped to 12.
        return ParametricEQConfiguration::preampRangeDB.clamp(bands->preampDB() - bands->autoGainDB());
    }
    return std::get<ParametricEQConfiguration>(curve_).preampDB();
}

}  // namespace lq
