#pragma once

#include "EQCore/Curve/ClosedRange.h"
#include "EQCore/Curve/ParametricEQFilter.h"

#include <array>
#include <cstddef>
#include <vector>

namespace lq {

/// A validated curve of ten fixed octave bands.
class GraphicEQConfiguration {
public:
    static constexpr std::size_t bandCount = 10;
    static constexpr std::array<double, bandCount> bandFrequencies{31.5, 63,   125,  250,  500,
                                                                   1000, 2000, 4000, 8000, 16000};
    static constexpr double bandQ = 1.41;
    static constexpr float maximumBandGainDB = 12.0F;
    static constexpr float gainStepDB = 0.5F;
    static constexpr float maximumPreampDB = 12.0F;
    static constexpr ClosedRange<int> channelCountRange{1, 2};
    /// How far auto gain lets the curve's peak stand above unity.
    static constexpr float autoGainHeadroomDB = 6.0F;
    static constexpr ClosedRange<float> autoGainRangeDB{-12.0F, 12.0F};

    /// Throws `GraphicEQError` for a wrong number of bands or a gain out of range. Gains are kept as given, unsnapped.
    GraphicEQConfiguration(std::vector<float> bandGainsDB, float preampDB, bool isBypassed, bool isAutoGainEnabled);

    /// The nearest fader step within range; 0 for a gain that is not finite.
    [[nodiscard]] static float snappedGain(float gainDB);

    [[nodiscard]] const std::vector<float>& bandGainsDB() const { return bandGainsDB_; }
    [[nodiscard]] float preampDB() const { return preampDB_; }
    [[nodiscard]] bool isBypassed() const { return isBypassed_; }
    [[nodiscard]] bool isAutoGainEnabled() const { return isAutoGainEnabled_; }

    /// The bands as the peak filters that realise them.
    [[nodiscard]] std::vector<ParametricEQFilter> peakingFilters() const;

    /// What auto gain takes off the preamp: the curve's rise in loudness, or more where its peak would exceed the
    /// headroom. Negative for a curve that mostly cuts; 0 while auto gain is off.
    [[nodiscard]] float autoGainDB() const;

    bool operator==(const GraphicEQConfiguration&) const = default;

private:
    std::vector<float> bandGainsDB_;
    float preampDB_;
    bool isBypassed_;
    bool isAutoGainEnabled_;
};

}  // namespace lq
