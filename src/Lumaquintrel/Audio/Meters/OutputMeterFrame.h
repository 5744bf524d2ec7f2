#pragma once

#include "Lumaquintrel/Audio/Meters/FrameFeed.h"

namespace lq {

/// One reading of the equalized output. Levels are dBFS within −60…0. A new frame is the silent one.
struct OutputMeterFrame {
    static constexpr float floorDB = -60;

    float levelDB = floorDB;        ///< The peak, falling smoothly.
    float readoutPeakDB = floorDB;  ///< The held peak, changing slowly enough to be read.
    float programRMSDB = floorDB;
    float ambienceRMSDB = floorDB;  ///< The same, averaged over a longer time.
    float roomEnergy = 0;           ///< 0…1.
    bool isLimiting = false;
    bool hasSignal = false;

    bool operator==(const OutputMeterFrame&) const = default;
};

using MeterFeed = FrameFeed<OutputMeterFrame>;

}  // namespace lq
