#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>

#include <span>

namespace lq {

/// Draws a line of `width` pixels through points that run from left to right, in the image's own pixels, one column
/// of pixels at a time: each pixel is shaded by how much of it the line covers, sampled across the column. A stroked
/// path to the eye, with bevelled corners, at a small part of what the stroker costs.
///
/// The image is of `QImage::Format_ARGB32_Premultiplied`; points outside it are clipped.
void strokeColumns(QImage& image, std::span<const QPointF> points, QColor color, double width);

}  // namespace lq
