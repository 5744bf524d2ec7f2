#include "Lumaquintrel/DivuduvoControls/Painting/RoundedRectangle.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lq {
namespace {

/// The share of a corner's quarter turn that is given to easing in and out, where the edges are long enough.
constexpr double fullEasing = 0.6;

/// Turns the corner at `apex`. `back` points along the edge that arrives there, `onward` along the one that leaves;
/// `room` is how much of either edge the corner may take.
void addCorner(QPainterPath& path, QPointF apex, QPointF back, QPointF onward, double wantedRadius, double room) {
    const double radius = std::clamp(wantedRadius, 0.0, room);
    const double easing = radius > 0 ? std::min(fullEasing, room / radius - 1) : 0;
    const auto arriving = [&](QPointF point) { return apex + radius * (point.x() * back + point.y() * onward); };
    const auto leaving = [&](QPointF point) { return arriving(point.transposed()); };

    // The first half of a corner of radius 1: x along the edge, y away from it. The second half is its mirror image.
    const double easedTurn = easing * std::numbers::pi / 4;
    const QPointF start{1 + easing, 0};
    const QPointF tangentFoot{1 - std::tan(easedTurn / 2), 0};
    const QPointF lead = (start + 2 * tangentFoot) / 3;
    const QPointF arcStart{1 - std::sin(easedTurn), 1 - std::cos(easedTurn)};
    const double handleLength = 4.0 / 3 * std::tan((std::numbers::pi / 2 - 2 * easedTurn) / 4);
    const QPointF arcHandle = arcStart + handleLength * QPointF{-std::cos(easedTurn), std::sin(easedTurn)};

    if (path.elementCount() == 0)
        path.moveTo(arriving(start));
    else
        path.lineTo(arriving(start));
    path.cubicTo(arriving(lead), arriving(tangentFoot), arriving(arcStart));
    path.cubicTo(arriving(arcHandle), leaving(arcHandle), leaving(arcStart));
    path.cubicTo(leaving(tangentFoot), leaving(lead), leaving(start));
}

}  // namespace

double cornerReach(double radius) {
    return std::max(radius, 0.0) * (1 + fullEasing);
}

QPainterPath roundedRectangle(const QRectF& rect, const CornerRadii& radii) {
    constexpr QPointF left{-1, 0};
    constexpr QPointF right{1, 0};
    constexpr QPointF up{0, -1};
    constexpr QPointF down{0, 1};
    QPainterPath path;
    if (rect.isEmpty())
        return path;
    const double room = std::min(rect.width(), rect.height()) / 2;
    addCorner(path, rect.topLeft(), down, right, radii.topLeft, room);
    addCorner(path, rect.topRight(), left, down, radii.topRight, room);
    addCorner(path, rect.bottomRight(), up, left, radii.bottomRight, room);
    addCorner(path, rect.bottomLeft(), right, up, radii.bottomLeft, room);
    path.closeSubpath();
    return path;
}

}  // namespace lq
