#pragma once

#include <QPainterPath>

#include <span>

/// Ways to draw a line through points that run from left to right. No points give an empty path.
namespace lq::StudioCurveShape {

[[nodiscard]] QPainterPath straightPath(std::span<const QPointF> points);

/// Level at every point, so it never overshoots between two.
[[nodiscard]] QPainterPath smoothPath(std::span<const QPointF> points);

[[nodiscard]] QPainterPath catmullRomPath(std::span<const QPointF> points);

}  // namespace lq::StudioCurveShape
