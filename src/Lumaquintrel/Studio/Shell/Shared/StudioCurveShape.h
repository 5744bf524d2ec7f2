#pragma once

#include "AppState/Equalizer/Display/PresetCurve.h"

#include <QPainterPath>

#include <span>

/// Ways to draw a line through points that run from left to right. No points give an empty path.
namespace lq::StudioCurveShape {

[[nodiscard]] QPainterPath straightPath(std::span<const QPointF> points);

/// Level at every point, so it never overshoots between two.
[[nodiscard]] QPainterPath smoothPath(std::span<const QPointF> points);

/// A uniform spline through every point, whose end tangents come from the end points themselves.
[[nodiscard]] QPainterPath catmullRomPath(std::span<const QPointF> points);

/// Band points smooth, a sampled response straight: the points are already in place.
[[nodiscard]] QPainterPath path(std::span<const QPointF> points, PresetCurve::Kind kind);

}  // namespace lq::StudioCurveShape
