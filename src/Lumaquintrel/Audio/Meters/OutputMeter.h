#pragma once

#include "EQCore/Analysis/AtmosphereEnergy.h"
#include "Lumaquintrel/Audio/Meters/OutputMeterFrame.h"

#include <span>

namespace lq {

/// Turns blocks of the equalized output into meter frames.
class OutputMeter {
public:
    /// Just below the limiter's ceiling of −1 dBFS.
    static constexpr float limitingLevelDB = -1.05F;
    static constexpr float limitingHoldSeconds = 0.6F;
    static constexpr float fallDBPerSecond = 24;
    static constexpr float peakHoldSeconds = 1.5F;
    static constexpr float readoutIntervalSeconds = 0.25F;
    static constexpr float ambienceSeconds = 1;

    /// `elapsed` is the seconds since the previous block.
    const OutputMeterFrame& measure(std::span<const float> samples, double sampleRate, float elapsed);

private:
    void holdPeak(float peakDB, float elapsed);

    OutputMeterFrame frame_;
    AtmosphereEnergy energy_;
    float heldPeakDB_ = OutputMeterFrame::floorDB;

    // Seconds that are left.
    float peakHold_ = 0;
    float readoutHold_ = 0;
    float limitingHold_ = 0;
};

}  // namespace lq
