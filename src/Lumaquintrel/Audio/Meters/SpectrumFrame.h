#pragma once

#include "EQCore/Analysis/SpectrumDisplay.h"
#include "Lumaquintrel/Audio/Meters/FrameFeed.h"

#include <optional>
#include <vector>

namespace lq {

/// The sound before and after the equalizer: dBFS, tilted for display, one level for each of the bands that are evenly
/// spaced in pitch between the two frequencies. A new frame is the empty one.
struct SpectrumFrame {
    using Levels = std::vector<float>;

    Levels inputLevelsDB = Levels(SpectrumDisplay::bandCount, SpectrumDisplay::floorDB);
    Levels outputLevelsDB = inputLevelsDB;
    Levels inputPeaksDB = inputLevelsDB;  ///< Like the levels, but falling slowly.
    Levels outputPeaksDB = inputLevelsDB;
    double minFrequencyHz = 20;
    double maxFrequencyHz = 20000;
    std::optional<double> dominantFrequencyHz;  ///< The centre of the output's strongest band.
    bool hasSignal = false;

    bool operator==(const SpectrumFrame&) const = default;
};

using SpectrumFeed = FrameFeed<SpectrumFrame>;

}  // namespace lq
