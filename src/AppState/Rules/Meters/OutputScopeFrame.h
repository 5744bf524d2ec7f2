#pragma once

#include "AppState/Rules/Meters/WaveShaper.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace lq {

struct OutputScopeBar {
    float height = 0;              ///< 0…1, shaped.
    bool caughtByLimiter = false;  ///< Its peak reached the limiter's mark.

    bool operator==(const OutputScopeBar&) const = default;
};

/// What the output panel draws at one moment. A new frame is the empty one.
struct OutputScopeFrame {
    std::vector<float> waveLows;  ///< One shaped value in −1…1 for each of the panel's columns; none in silence.
    std::vector<float> waveHighs;
    float loudness = 0;                ///< 0…1.
    std::vector<OutputScopeBar> bars;  ///< At most 36, oldest first; the last one is being filled.
    float barShift = 0;                ///< How far the row has scrolled into the newest bar: 0 up to 3 points.
    std::int64_t newestBar = 0;        ///< Counted from when the scope was last cleared.
    std::optional<OutputPluck> pluck;

    [[nodiscard]] bool isEmpty() const { return *this == OutputScopeFrame{}; }

    bool operator==(const OutputScopeFrame&) const = default;
};

}  // namespace lq
