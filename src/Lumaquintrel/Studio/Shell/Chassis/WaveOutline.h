#pragma once

#include <QColor>
#include <QPointF>
#include <QRect>
#include <QRectF>

#include <span>

class QImage;

namespace lq {

/// Premultiplied pixels painted on directly, without a painter, and where an item's points lie on them: the point
/// (x, y) covers the pixels from `origin` + (x, y) × `scale`. Painting on a small image 60 times a second, a painter
/// costs more to begin than the wave does to paint.
struct PixelCanvas {
    /// In `QImage::Format_ARGB32_Premultiplied`.
    QImage& image;
    QPointF origin;
    double scale = 1;
};

/// Lays `color` over the part of each pixel that `rect` (in points) covers.
void fillRect(const PixelCanvas& canvas, QRectF rect, QColor color);

/// Keeps of each pixel in `area` only as much as `mask` covers there. The mask lies over the canvas from its origin,
/// pixel for pixel, and `area` is in its pixels.
void cutToMask(const PixelCanvas& canvas, const QImage& mask, QRect area);

/// Paints the outline of the output panel's wave: the zigzag through every column, from the high value down to the
/// low one in even columns and back up in odd ones, `width` points thick with round joins. It is painted one device
/// pixel column at a time, as the span that the stroke covers there with its ends blended, which costs a small part of
/// what stroking the zigzag does, 60 times a second, and looks the same. Columns are one point wide and centred on
/// their half points; `y` maps a value to its height.
void paintWaveOutline(const PixelCanvas& canvas, std::span<const float> lows, std::span<const float> highs,
                      double width, double (*y)(float), QColor color);

/// Paints the area between the wave's middle, column by column, and the `baseline`, in the same way.
void paintWaveArea(const PixelCanvas& canvas, std::span<const float> lows, std::span<const float> highs,
                   double (*y)(float), double baseline, QColor color);

}  // namespace lq
