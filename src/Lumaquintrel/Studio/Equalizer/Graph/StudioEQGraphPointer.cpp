/*
 * Maps a pointer position to a band in two ways, by distance to a drawn point or by column alone,
 * and places the readout for a band; it keeps no state.
 */
#include "Lumaquintrel/Studio/Equalizer/Graph/StudioEQGraphPointer.h"

#include "Lumaquintrel/Studio/Equalizer/Graph/StudioEQGraph.h"

#include <algorithm>
#include <cmath>

namespace lq::StudioEQGraph {
namespace {

constexpr double readoutLift = 34;
constexpr double readoutLead = 48;
constexpr double readoutRoom = 120;

}  // namespace

std::optional<int> nearestBand(std::span<const QPointF> points, QPointF location) {
    std::optional<int> nearest;
    double nearestDistance = pointReach;
    for (std::size_t index = 0; index < points.size(); ++index) {
        const QPointF offset = points[index] - location;
        const double distance = std::hypot(offset.x(), offset.y());
        // The test for an empty result lets in a first point exactly 30 away, which the strict
        // comparison alone would refuse.
        if (distance <= pointReach && (!nearest || distance < nearestDistance)) {
            nearest = static_cast<int>(index);
            nearestDistance = distance;
        }
    }
    return nearest;
}

int nearestColumn(double x, int bandCount, double width) {
    if (bandCount < 2)
        return 0;
    int nearest = 0;
    for (int band = 1; band < bandCount; ++band) {
        if (std::abs(bandCentreX(band, width) - x) < std::abs(bandCentreX(nearest, width) - x))
            nearest = band;
    }
    return nearest;
}

QPointF readoutOffset(int band, float gainDB, QSizeF size) {
    const double centre = bandCentreX(band, size.width());
    // With a width of 600, a centre at 30 gives x 0 and one at 570 gives min(480, 522) = 480.
    // Below a width of 120 the room counts as 0, so x stays 0.
    return {std::min(std::max(size.width() - readoutRoom, 0.0), std::max(centre - readoutLead, 0.0)),
            std::max(yForGain(gainDB, size.height()) - readoutLift, 0.0)};
}

}  // namespace lq::StudioEQGraph
