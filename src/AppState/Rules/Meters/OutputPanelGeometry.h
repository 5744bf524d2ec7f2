#pragma once

#include <cmath>

/// The measures of the Studio's output panel, in points, with y from the top.
namespace lq::OutputPanelGeometry {

inline constexpr double width = 104;
inline constexpr double height = 44;

inline constexpr int waveColumns = 104;
inline constexpr double waveCentre = 21.5;
inline constexpr double waveHalfHeight = 19.5;
inline constexpr float pluckScale = 1.21875F;

inline constexpr double barCentre = 21;
inline constexpr double barHalfHeight = 19;
inline constexpr double barPitch = 3;
inline constexpr double newestBarX = 102;
inline constexpr double leftmostBarX = -2;  ///< A bar further left is not drawn.

/// The left edge of the bar `index` places before the newest, on a device pixel at the display's `scale`.
[[nodiscard]] inline double barX(int index, float shift, double scale) {
    const double pixelsPerPoint = std::isfinite(scale) && scale > 0 ? scale : 1;
    return std::round((newestBarX - shift - barPitch * index) * pixelsPerPoint) / pixelsPerPoint;
}

}  // namespace lq::OutputPanelGeometry
