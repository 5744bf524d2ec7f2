#pragma once

namespace lq {

/// Decides, tick by tick, whether meters are worth redrawing, so that silence costs nothing.
class MeterIdleRule {
public:
    enum class Verdict {
        active,        ///< Update the meters from this tick's reading.
        holding,       ///< Leave them as they are.
        oneShotEmpty,  ///< Publish one silent frame. Comes once in each silent stretch.
        parked,        ///< Do nothing until sound returns.
    };

    /// Ticks without a reading hold for `holdTicks`; silent readings are drawn for three times as long.
    Verdict advance(bool hasReading, int holdTicks, float outputPeak, float inputPeak);

    [[nodiscard]] bool isParked() const { return isParked_; }

    bool operator==(const MeterIdleRule&) const = default;

private:
    bool isParked_ = false;
    int consecutiveSilentTicks_ = 0;
};

}  // namespace lq
