/*
 * Converts between gains and knob positions, with y growing downward; centreY leaves gains off the
 * grid as they are, while valueAtY and step snap them.
 */
#include "Lumaquintrel/Studio/Equalizer/Bands/VerticalFaderTravel.h"

#include "Lumaquintrel/DivuduvoControls/Look/StudioMetrics.h"

#include <algorithm>
#include <cmath>

namespace lq::VerticalFaderTravel {
namespace {

constexpr auto range = StudioMetrics::gainRange;
constexpr double gridStep = StudioMetrics::gainStep;

double trackHeight(double height) {
    // At least 1, because valueAtY divides by it and a fader may be shorter than its knob.
    return std::max(height - knobHeight, 1.0);
}

double snappedAndClamped(double gainDB) {
    // On a grid of 0.5, 1.3 gives round(2.6) × 0.5 = 1.5.
    return std::clamp(std::round(gainDB / gridStep) * gridStep, range.lowerBound, range.upperBound);
}

}  // namespace

double centreY(double gainDB, double height) {
    const double along = (std::clamp(gainDB, range.lowerBound, range.upperBound) - range.lowerBound) /
                         (range.upperBound - range.lowerBound);
    // For a height of 117 the track is 100, so the middle of the range lies at 50 + 8.5 = 58.5.
    return (1 - along) * trackHeight(height) + knobHeight / 2;
}

double valueAtY(double y, double height) {
    const double track = trackHeight(height);
    const double below = std::clamp(y - knobHeight / 2, 0.0, track);
    return snappedAndClamped(range.lowerBound + (range.upperBound - range.lowerBound) * (1 - below / track));
}

double step(double gainDB, double delta) {
    return snappedAndClamped(gainDB + delta);
}

}  // namespace lq::VerticalFaderTravel
