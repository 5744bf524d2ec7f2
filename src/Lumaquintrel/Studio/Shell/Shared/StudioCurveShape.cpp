/*
 * Builds painter paths through a row of points. `pathThrough` starts at the first point and walks
 * the rest, and each public function only supplies the segment that leads to the next point.
 */
#include "Lumaquintrel/Studio/Shell/Shared/StudioCurveShape.h"

#include <algorithm>

namespace lq::StudioCurveShape {
namespace {

/// `addSegment(path, index)` leads the path on to the point of that index.
template <typename AddSegment>
QPainterPath pathThrough(std::span<const QPointF> points, AddSegment addSegment) {
    if (points.empty())
        return {};
    QPainterPath path{points.front()};
    for (std::size_t index = 1; index < points.size(); ++index)
        addSegment(path, index);
    return path;
}

}  // namespace

QPainterPath straightPath(std::span<const QPointF> points) {
    return pathThrough(points, [&](QPainterPath& path, std::size_t index) { path.lineTo(points[index]); });
}

QPainterPath smoothPath(std::span<const QPointF> points) {
    return pathThrough(points, [&](QPainterPath& path, std::size_t index) {
        const QPointF from = points[index - 1];
        const QPointF to = points[index];
        // Both control points sit halfway across, each at the height of its own end: from (0, 0)
        // to (10, 4) they are (5, 0) and (5, 4).
        const double middle = (from.x() + to.x()) / 2;
        path.cubicTo({middle, from.y()}, {middle, to.y()}, to);
    });
}

QPainterPath catmullRomPath(std::span<const QPointF> points) {
    return pathThrough(points, [&](QPainterPath& path, std::size_t index) {
        // The first segment has no point before it, and `index - 2` would wrap around, so its
        // start stands in; the last segment reuses its end in the same way.
        const QPointF before = points[index < 2 ? 0 : index - 2];
        const QPointF from = points[index - 1];
        const QPointF to = points[index];
        const QPointF after = points[std::min(index + 1, points.size() - 1)];
        // A tangent is half the chord between a point's neighbours, and a control point lies a
        // third of it away, hence the sixth. For x at 0, 10 and 20, the last segment has its
        // controls at about 13.3 and 18.3.
        path.cubicTo(from + (to - before) / 6, to - (after - from) / 6, to);
    });
}

QPainterPath path(std::span<const QPointF> points, PresetCurve::Kind kind) {
    return kind == PresetCurve::Kind::response ? straightPath(points) : smoothPath(points);
}

}  // namespace lq::StudioCurveShape
