#pragma once

namespace lq::VerticalFaderTravel {

/// The knob is this tall; its centre stops half of that short of either end.
inline constexpr double knobHeight = 17;

/// Where the knob's centre lies for a gain in dB, clamped to the graphic range, in a fader `height` tall.
[[nodiscard]] double centreY(double gainDB, double height);

/// The graphic gain under a pointer at `y`, on the half-decibel grid.
[[nodiscard]] double valueAtY(double y, double height);

/// One arrow key's worth from `gainDB`, which need not lie on the grid: the sum is snapped, then clamped.
[[nodiscard]] double step(double gainDB, double delta);

}  // namespace lq::VerticalFaderTravel
