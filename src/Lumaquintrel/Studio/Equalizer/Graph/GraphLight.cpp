/*
 * Works out the numbers behind the graph's light, with no drawing and no state of its own. `still`
 * and `moving` give the same two strengths from different inputs, and the remaining functions
 * place spectrum points, handle glow and gradient stops in the plot geometry of `StudioEQGraph`.
 */
#include "Lumaquintrel/Studio/Equalizer/Graph/GraphLight.h"

#include "Lumaquintrel/DivuduvoControls/Look/StudioPalette.h"
#include "Lumaquintrel/Studio/Equalizer/Graph/StudioEQGraph.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lq::GraphLight {
namespace {

constexpr double swellSeconds = 8;
constexpr float bottomDBFS = -78;
// −78 + 62 = −16 dBFS is the level at the plot's top.
constexpr float spanDB = 62;
/// The divisor of the spectrum's band spacing, whatever the count of levels.
constexpr double lastBand = 63;
constexpr double fadeHeight = 10;
constexpr int glowSteps = 48;
constexpr double glowPower = 1.3;

}  // namespace

Strength still(const StudioAtmosphere& atmosphere) {
    const double target = atmosphere.ambienceTarget;
    const double ambience = atmosphere.hasSignal && target > 0 ? std::min(target, 1.0) : 0;
    // The 0.015 is half of the 0.03 swell in `moving`, so a still frame rests at the middle of the
    // breath. Silence gives 0.465 and 0.8; full ambience is capped at 1 and gives 1.2.
    return {std::min(0.55 * ambience + 0.45 + 0.015, 1.0), 0.8 + 0.4 * ambience};
}

Strength moving(const StudioAtmosphere& atmosphere) {
    const double ambience = atmosphere.ambienceEnv;
    // Runs between 0 and 1 once in 8 s, which lifts the intensity in silence from 0.45 to 0.48.
    const double breath = 0.5 + 0.5 * std::sin(2 * std::numbers::pi * atmosphere.clock / swellSeconds);
    return {std::min(0.45 + 0.55 * ambience + 0.03 * breath, 1.0), 0.8 + 0.4 * ambience};
}

double floorLevel(const StudioFloorMode& mode, const RoomLight& light) {
    switch (mode.kind) {
    case StudioFloorMode::Kind::still:
    case StudioFloorMode::Kind::pinned: return mode.level;
    case StudioFloorMode::Kind::dark: return 0;
    case StudioFloorMode::Kind::live: return light.level();
    }
    return 0;
}

std::vector<QPointF> tracePoints(std::span<const float> levelsDB, double minHz, double maxHz, QSizeF size) {
    const double height = StudioEQGraph::plotHeight(size.height());
    std::vector<QPointF> points;
    points.reserve(levelsDB.size());
    for (std::size_t index = 0; index < levelsDB.size(); ++index) {
        // Not clamped: −47 dBFS gives 0.5, the middle of the plot, while a level under −78 gives a
        // point below its bottom.
        const float up = (levelsDB[index] - bottomDBFS) / spanDB;
        // With 64 levels the last lands on `maxHz`; fewer stop short of it. An empty or reversed
        // range puts the points at `minHz`.
        const double hertz =
            minHz < maxHz ? minHz * std::pow(maxHz / minHz, static_cast<double>(index) / lastBand) : minHz;
        points.emplace_back(StudioEQGraph::xForFrequency(hertz, size.width()),
                            StudioEQGraph::plotTop + (1 - up) * height);
    }
    return points;
}

// Selection wins over hovering, and a hovered band stands out only while the graph is interactive.
double handleEmphasis(int band, std::optional<int> selected, std::optional<int> hovered, bool isInteractive) {
    if (selected == band)
        return 1;
    if (isInteractive && hovered)
        return *hovered == band ? 0.8 : 0.5;
    return 0.5;
}

// A plot 200 high gives 1 − 10/200 = 0.95; one of 10 or less fades from its very top.
double fadeLocation(double height) {
    return 1 - std::min(fadeHeight / StudioEQGraph::plotHeight(height), 1.0);
}

QGradientStops glowStops(double height, const GraphGlow::Tuning& tuning) {
    const double plot = StudioEQGraph::plotHeight(height);
    const double bottom = StudioEQGraph::plotTop + plot;
    const double topLine = StudioEQGraph::yForGain(tuning.top, height);
    const double bottomLine = StudioEQGraph::yForGain(tuning.bottom, height);
    const double span = bottomLine - topLine;
    const double fadeTop = bottom - plot * std::min(fadeHeight / plot, 1.0);

    std::vector<double> locations;
    for (int step = 0; step <= glowSteps; ++step)
        locations.push_back(static_cast<double>(step) / glowSteps);
    // The extra stop makes the fade begin exactly at its edge instead of at the nearest of the
    // even steps. It is appended out of place, and gradient stops must ascend, hence the sort.
    locations.push_back(fadeLocation(height));
    std::ranges::sort(locations);

    QGradientStops stops;
    for (const double location : locations) {
        const double y = StudioEQGraph::plotTop + plot * location;
        const double fade = y <= fadeTop ? 1 : std::max((bottom - y) / std::max(bottom - fadeTop, 0.001), 0.0);
        // When the two lines are less than 1 apart, the ramp is 1 high above the bottom line,
        // which avoids dividing by a span near zero.
        const double base = std::clamp(span >= 1 ? (bottomLine - y) / span : bottomLine - y, 0.0, 1.0);
        stops.append({location, StudioPalette::faded(QColor{Qt::white}, std::pow(base, glowPower) * fade)});
    }
    return stops;
}

}  // namespace lq::GraphLight
