#pragma once

namespace lq::GraphGlow {

/// The knobs of the response graph's glow. A new tuning is the default one.
struct Tuning {
    // Percentages.
    int bright = 100;
    int line = 50;
    int fill = 26;
    int halo = 12;

    // Gains in dB.
    int top = 6;
    int bottom = -6;

    bool operator==(const Tuning&) const = default;
};

}  // namespace lq::GraphGlow
