#pragma once

#include <QPointF>
#include <QSizeF>

#include <optional>
#include <span>

/// Where the pointer meets the response graph, in the graph's own coordinates.
namespace lq::StudioEQGraph {

/// How near a point the pointer must come to take its band.
inline constexpr double pointReach = 30;

/// The index of the point nearest to `location`, within `pointReach`; of two as near, the first.
[[nodiscard]] std::optional<int> nearestBand(std::span<const QPointF> points, QPointF location);

/// The band whose column centre lies horizontally nearest to `x`, the lower on a tie; band 0 of fewer than two.
[[nodiscard]] int nearestColumn(double x, int bandCount, double width);

/// The top-left corner of the band readout: above the band's point, and never beyond the left, top or right edge.
[[nodiscard]] QPointF readoutOffset(int band, float gainDB, QSizeF size);

}  // namespace lq::StudioEQGraph
