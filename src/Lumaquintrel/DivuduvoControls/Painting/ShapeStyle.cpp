#include "Lumaquintrel/DivuduvoControls/Painting/ShapeStyle.h"

#include "Lumaquintrel/DivuduvoControls/Painting/Masks.h"

#include <QCache>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace lq {
namespace {

/// A blur has no detail finer than its radius, so a wide one is computed on a coarse grid of this many pixels a radius.
constexpr double pixelsPerBlurRadius = 2.5;
constexpr qsizetype blurCacheBytes = 8 << 20;

QCache<QList<double>, QImage>& blurCache() {
    static QCache<QList<double>, QImage> cache{blurCacheBytes};
    return cache;
}

/// The blurred outline of a shape, with `margin` pixels around it, at `scale` pixels a point.
QImage blurredOutline(QSizeF size, const CornerRadii& radii, double radius, double scale, int margin) {
    QCache<QList<double>, QImage>& cache = blurCache();
    const QList<double> key{size.width(),
                            size.height(),
                            radii.topLeft,
                            radii.topRight,
                            radii.bottomRight,
                            radii.bottomLeft,
                            radius,
                            scale,
                            static_cast<double>(margin)};
    if (const QImage* known = cache.object(key))
        return *known;

    QImage mask{qCeil(size.width() * scale) + 2 * margin, qCeil(size.height() * scale) + 2 * margin,
                QImage::Format_Alpha8};
    mask.fill(0);
    QPainter painter{&mask};
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(margin, margin);
    painter.scale(scale, scale);
    painter.fillPath(roundedRectangle({{}, size}, radii), Qt::black);
    painter.end();

    mask = blurred(mask, radius * scale);
    cache.insert(key, new QImage{mask}, mask.sizeInBytes());
    return mask;
}

void paintShadow(QPainter& painter, const QRectF& rect, const ShapeStyle& style, const Shadow& shadow) {
    if (shadow.color.alpha() == 0)
        return;
    const double deviceScale = painter.device()->devicePixelRatio();
    const double scale = shadow.radius > 0 ? std::min(deviceScale, pixelsPerBlurRadius / shadow.radius) : deviceScale;
    // An inner shadow must still cover the shape after it has been moved.
    const double slack = shadow.isInner ? shadow.offset.manhattanLength() : 0;
    const int margin = qCeil((blurReach * shadow.radius + slack) * scale);
    QImage mask = blurredOutline(rect.size(), style.radii, shadow.radius, scale, margin);
    const QPointF origin = rect.topLeft() + shadow.offset - QPointF(margin, margin) / scale;

    if (shadow.isInner) {
        mask.invertPixels(QImage::InvertRgba);
        QBrush brush{tinted(mask, shadow.color)};
        brush.setTransform(QTransform::fromTranslate(origin.x(), origin.y()).scale(1 / scale, 1 / scale));
        painter.fillPath(roundedRectangle(rect, style.radii), brush);
    } else {
        QColor color = shadow.color;
        if (style.fill.style() == Qt::SolidPattern)
            color.setAlphaF(color.alphaF() * style.fill.color().alphaF());
        painter.drawImage(QRectF{origin, QSizeF{mask.size()} / scale}, tinted(mask, color));
    }
}

void paintTopHighlight(QPainter& painter, const QRectF& rect, const ShapeStyle& style) {
    if (style.topHighlight.alpha() == 0)
        return;
    painter.save();
    painter.setClipRect(QRectF{rect.left() + 1, rect.top(), rect.width() - 2, 1}, Qt::IntersectClip);
    painter.fillPath(roundedRectangle(rect, style.radii), style.topHighlight);
    painter.restore();
}

void paintStroke(QPainter& painter, const QRectF& rect, const ShapeStyle& style) {
    if (style.stroke.style() == Qt::NoBrush || style.strokeWidth <= 0)
        return;
    QPen pen{style.stroke, style.strokeWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin};
    if (!style.dashes.isEmpty()) {
        QList<double> inPenWidths = style.dashes;
        for (double& length : inPenWidths)
            length /= style.strokeWidth;
        pen.setDashPattern(inPenWidths);
    }
    const double inset = style.isStrokeCentered ? 0 : style.strokeWidth / 2;
    const auto& [topLeft, topRight, bottomRight, bottomLeft] = style.radii;
    const QPainterPath line =
        roundedRectangle(rect.adjusted(inset, inset, -inset, -inset),
                         {topLeft - inset, topRight - inset, bottomRight - inset, bottomLeft - inset});
    // Filled, because the painter's shortcut for lines one pixel wide draws curves unevenly.
    painter.fillPath(QPainterPathStroker{pen}.createStroke(line), style.stroke);
}

}  // namespace

QMarginsF ShapeStyle::overhang() const {
    QMarginsF margins = QMarginsF{} + (isStrokeCentered ? strokeWidth / 2 : 0);
    for (const Shadow& shadow : shadows) {
        if (shadow.isInner || shadow.color.alpha() == 0)
            continue;
        const double reach = blurReach * shadow.radius;
        const double x = shadow.offset.x();
        const double y = shadow.offset.y();
        margins = margins | QMarginsF{reach - x, reach - y, reach + x, reach + y};
    }
    return margins;
}

void forgetCachedShadows() {
    blurCache().clear();
}

void paintShape(QPainter& painter, const QRectF& rect, const ShapeStyle& style) {
    if (rect.isEmpty())
        return;
    const auto paintShadows = [&](bool inner) {
        for (const Shadow& shadow : style.shadows) {
            if (shadow.isInner == inner)
                paintShadow(painter, rect, style, shadow);
        }
    };
    paintShadows(false);
    painter.fillPath(roundedRectangle(rect, style.radii), style.fill);
    paintShadows(true);
    paintTopHighlight(painter, rect, style);
    paintStroke(painter, rect, style);
}

}  // namespace lq
