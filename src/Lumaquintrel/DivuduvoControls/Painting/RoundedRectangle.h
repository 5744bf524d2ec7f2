#pragma once

#include <QPainterPath>

namespace lq {

struct CornerRadii {
    double topLeft = 0;
    double topRight = 0;
    double bottomRight = 0;
    double bottomLeft = 0;

    static constexpr CornerRadii all(double radius) { return {radius, radius, radius, radius}; }
};

/// A rectangle with continuous corners: each edge eases into its arc instead of meeting it abruptly. A radius of half
/// the shorter side, or more, gives a capsule or a circle.
[[nodiscard]] QPainterPath roundedRectangle(const QRectF& rect, const CornerRadii& radii);

/// How far along each of its edges a corner of `radius` reaches, where both halves of the rectangle's shorter side
/// are at least that long; a corner with less room is smaller.
[[nodiscard]] double cornerReach(double radius);

}  // namespace lq
