#pragma once

#include "EQCore/Curve/ClosedRange.h"
#include "EQCore/Curve/ParametricEQFilter.h"

#include <cstddef>
#include <vector>

namespace lq {

/// A validated curve of ten free filters, applied in order. It has no auto gain.
class ParametricEQConfiguration {
public:
    static constexpr std::size_t filterCount = 10;
    static constexpr ClosedRange<float> preampRangeDB{-36.0F, 12.0F};

    /// Throws `GraphicEQError` for a wrong number of filters or a preamp out of range.
    ParametricEQConfiguration(std::vector<ParametricEQFilter> filters, float preampDB, bool isBypassed);

    [[nodiscard]] const std::vector<ParametricEQFilter>& filters() const { return filters_; }
    [[nodiscard]] float preampDB() const { return preampDB_; }
    [[nodiscard]] bool isBypassed() const { return isBypassed_; }

    bool operator==(const ParametricEQConfiguration&) const = default;

private:
    std::vector<ParametricEQFilter> filters_;
    float preampDB_;
    bool isBypassed_;
};

}  // namespace lq
