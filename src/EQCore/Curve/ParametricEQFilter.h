#pragma once

#include "EQCore/Curve/ClosedRange.h"
#include "EQCore/Curve/ParametricFilterType.h"

#include <array>

namespace lq {

/// One filter of a curve. Whoever holds one may rely on its ranges.
class ParametricEQFilter {
public:
    static constexpr ClosedRange<double> frequencyRangeHz{10.0, 24000.0};
    static constexpr float maximumGainDB = 12.0F;
    static constexpr ClosedRange<double> qRange{0.1, 10.0};
    static constexpr std::array gainlessTypes{ParametricFilterType::lowPass, ParametricFilterType::highPass};

    /// Throws `GraphicEQError` for a value out of range, and for a gain on one of the `gainlessTypes`.
    ParametricEQFilter(ParametricFilterType type, double frequencyHz, float gainDB, double q);

    [[nodiscard]] ParametricFilterType type() const { return type_; }
    [[nodiscard]] double frequencyHz() const { return frequencyHz_; }  ///< The centre or the corner.
    [[nodiscard]] float gainDB() const { return gainDB_; }
    [[nodiscard]] double q() const { return q_; }

    /// Whether the filter lies below the Nyquist frequency of `sampleRate`.
    [[nodiscard]] bool isRealisableAt(double sampleRate) const { return frequencyHz_ < 0.5 * sampleRate; }

    bool operator==(const ParametricEQFilter&) const = default;

private:
    ParametricFilterType type_;
    double frequencyHz_;
    float gainDB_;
    double q_;
};

}  // namespace lq
