#pragma once

#include <algorithm>

namespace lq {

/// The values from `lowerBound` to `upperBound`, both included.
template <typename Value>
struct ClosedRange {
    Value lowerBound;
    Value upperBound;

    /// False for a NaN.
    [[nodiscard]] constexpr bool contains(Value value) const { return value >= lowerBound && value <= upperBound; }
    [[nodiscard]] constexpr Value clamp(Value value) const { return std::min(std::max(value, lowerBound), upperBound); }

    bool operator==(const ClosedRange&) const = default;
};

}  // namespace lq
