#pragma once

#include "EQCore/Curve/ParametricEQFilter.h"

#include <functional>

namespace lq {

/// A preset's filters have exactly the shapes that the equalizer can realise, under the same raw values.
using EqualizerFilterType = ParametricFilterType;

inline constexpr auto allEqualizerFilterTypes = allParametricFilterTypes;

/// Low and high passes, which have no gain.
[[nodiscard]] bool isPassFilter(EqualizerFilterType type);

/// One graphic band or parametric filter as it is stored and edited: unlike `ParametricEQFilter`, not yet checked.
struct EqualizerBand {
    static constexpr ClosedRange<double> frequencyRangeHz{10.0, 20000.0};
    static constexpr ClosedRange<float> gainRangeDb{-ParametricEQFilter::maximumGainDB,
                                                    ParametricEQFilter::maximumGainDB};
    static constexpr ClosedRange<double> qRange = ParametricEQFilter::qRange;

    EqualizerFilterType type = EqualizerFilterType::peak;
    double freqHz = 0;
    float gainDb = 0;
    double q = 0;

    /// Within the three ranges, and without gain where it is a pass filter.
    [[nodiscard]] bool isValid() const;

    /// Throws `GraphicEQError` when the equalizer has no such filter.
    [[nodiscard]] ParametricEQFilter filter() const { return {type, freqHz, gainDb, q}; }

    bool operator==(const EqualizerBand&) const = default;
};

}  // namespace lq

template <>
struct std::hash<lq::EqualizerBand> {
    std::size_t operator()(const lq::EqualizerBand& band) const noexcept;
};
