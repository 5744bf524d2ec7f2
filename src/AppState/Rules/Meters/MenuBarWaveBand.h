#pragma once

#include "AppState/Rules/Meters/WaveShaper.h"

#include <optional>
#include <span>
#include <vector>

namespace lq {

/// What the status item asks of the output scope for each frame of its wave. Times are in seconds.
namespace MenuBarWaveCadence {

inline constexpr int columns = 32;
inline constexpr double window = 0.05;
inline constexpr double delay = 0.06;
inline constexpr double pluckTime = OutputPluck::duration;
inline constexpr float pluckScale = 0.4375F;

}  // namespace MenuBarWaveCadence

using MenuBarWaveBandPluck = OutputPluck;

struct MenuBarWaveBandFrame {
    std::vector<float> lows;  ///< One shaped value in −1…1 for each column; none in silence.
    std::vector<float> highs;
    float loudness = 0;  ///< 0…1.
    std::optional<MenuBarWaveBandPluck> pluck;

    bool operator==(const MenuBarWaveBandFrame&) const = default;
};

/// The wave beside the menu bar icon, from one frame to the next.
class MenuBarWaveBand {
public:
    /// Samples beyond the wave's columns are ignored; those that are missing or not finite count as 0.
    MenuBarWaveBandFrame frame(std::span<const float> lows, std::span<const float> highs, double time);

    void reset() { *this = {}; }

    bool operator==(const MenuBarWaveBand&) const = default;

private:
    WaveShaper shaper_;
    bool hadWave_ = false;
    std::optional<double> pluckStart_;
};

}  // namespace lq
