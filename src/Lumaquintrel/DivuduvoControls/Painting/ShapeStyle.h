#pragma once

#include "Lumaquintrel/DivuduvoControls/Painting/RoundedRectangle.h"

#include <QBrush>
#include <QList>
#include <QMarginsF>

class QPainter;

namespace lq {

struct Shadow {
    QColor color = Qt::transparent;
    double radius = 0;  ///< The standard deviation of the blur.
    QPointF offset;
    bool isInner = false;
};

/// How a rounded rectangle looks. An outer shadow is cast by the fill: a translucent fill casts a fainter one.
struct ShapeStyle {
    CornerRadii radii;
    QBrush fill;
    QBrush stroke;
    double strokeWidth = 1;
    bool isStrokeCentered = false;          ///< On the edge; otherwise wholly inside it.
    QList<double> dashes;                   ///< Lengths on and off; empty for a solid stroke.
    QColor topHighlight = Qt::transparent;  ///< A line one point high along the inside of the top edge.
    QList<Shadow> shadows;

    /// How far shadows and stroke reach beyond the shape.
    [[nodiscard]] QMarginsF overhang() const;
    /// How much narrower and lower than `size` the shape may be drawn, at `scale` pixels a point, for its middle row
    /// and column of pixels to be stretched back to that size with every pixel the same: whole pixels of the drawing
    /// and of each shadow's blur, and nothing along a gradient or dashes.
    [[nodiscard]] QSizeF stretchableMiddle(QSizeF size, double scale) const;
};

/// Main thread only: blurred outlines are cached, and shared by all shapes of one size.
void paintShape(QPainter& painter, const QRectF& rect, const ShapeStyle& style);
/// Lets go of the cached outlines, for when no window needs them. Main thread.
void forgetCachedShadows();

}  // namespace lq
