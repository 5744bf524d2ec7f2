#pragma once

#include "AppState/Rules/Appearance/GraphGlow.h"
#include "Lumaquintrel/Studio/Shell/Room/StudioAtmosphere.h"

#include <QGradientStops>
#include <QPointF>
#include <QSizeF>

#include <optional>
#include <span>
#include <vector>

/// How the response graph's light layer breathes with the music: pure rules of the atmosphere and the graph's size.
namespace lq::GraphLight {

struct Strength {
    double intensity = 0;  ///< 0…1: the spectrum traces' opacity.
    double scale = 0;      ///< 0.8…1.2: the band handles' glow.

    bool operator==(const Strength&) const = default;
};

/// Drawn still, when motion is reduced: from the atmosphere's targets, which nothing smooths.
[[nodiscard]] Strength still(const StudioAtmosphere& atmosphere);
/// On a moving frame: from the smoothed ambience, with a slow swell of 8 s.
[[nodiscard]] Strength moving(const StudioAtmosphere& atmosphere);

/// The room's floor light, 0…1 or above; what the output spectrum glows with.
[[nodiscard]] double floorLevel(const StudioFloorMode& mode, const RoomLight& light);

/// The levels, evenly spaced in pitch from `minHz`, as points: −78 dBFS on the plot's bottom, −16 dBFS on its top.
[[nodiscard]] std::vector<QPointF> tracePoints(std::span<const float> levelsDB, double minHz, double maxHz,
                                               QSizeF size);

/// How strongly a band's handle glows, before the scale.
[[nodiscard]] double handleEmphasis(int band, std::optional<int> selected, std::optional<int> hovered,
                                    bool isInteractive);

/// The vertical light of the room on the output spectrum, from the plot's top (0) to its bottom (1): full above the
/// tuning's top line, nothing below its bottom line, and fading out over the plot's lowest 10 pt.
[[nodiscard]] QGradientStops glowStops(double height, const GraphGlow::Tuning& tuning);

/// The location in the plot, 0 at the top and 1 at the bottom, where the bottom fade begins.
[[nodiscard]] double fadeLocation(double height);

}  // namespace lq::GraphLight
