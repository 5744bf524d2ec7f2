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

/// The pixels a point at which a shadow's blur is computed.
double blurScale(const Shadow& shadow, double deviceScale) {
    return shadow.radius > 0 ? std::min(deviceScale, pixelsPerBlurRadius / shadow.radius) : deviceScale;
}

/// Whether a brush changes along a direction: a plain colour never, a linear gradient where its ramp runs, any other
/// gradient or pattern every way.
bool runsAlong(const QBrush& brush, Qt::Orientation orientation) {
    if (brush.style() == Qt::NoBrush || brush.style() == Qt::SolidPattern)
        return false;
    const QGradient* gradient = brush.gradient();
    if (!gradient || gradient->type() != QGradient::LinearGradient)
        return true;
    const auto* ramp = static_cast<const QLinearGradient*>(gradient);
    const QPointF run = ramp->finalStop() - ramp->start();
    return (orientation == Qt::Horizontal ? run.x() : run.y()) != 0;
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
    const double scale = blurScale(shadow, painter.device()->devicePixelRatio());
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

QSizeF ShapeStyle::stretchableMiddle(QSizeF size, double scale) const {
    const auto& [topLeft, topRight, bottomRight, bottomLeft] = radii;
    // Corners keep their shape while both halves of the shorter side hold the widest.
    const double cornersOnly = 2 * cornerReach(std::max({topLeft, topRight, bottomRight, bottomLeft}));
    if (!dashes.isEmpty() || std::min(size.width(), size.height()) < cornersOnly)
        return {0, 0};
    // What an edge's pixels depend on, beyond a corner; with a few whole pixels of each blur to spare, so that a
    // shadow's stretched middle is the same all along.
    double edge = strokeWidth + 3 / scale;
    for (const Shadow& shadow : shadows)
        edge =
            std::max(edge, blurReach * shadow.radius + shadow.offset.manhattanLength() + 3 / blurScale(shadow, scale));
    const auto stretchable = [&](Qt::Orientation orientation, double length, double startCorner, double endCorner) {
        if (runsAlong(fill, orientation) || runsAlong(stroke, orientation))
            return 0.0;
        const double least = std::max(cornersOnly, cornerReach(startCorner) + cornerReach(endCorner) + 2 * edge);
        // Each blur is computed on its own grid, which the cut must move by whole steps too.
        for (int pixels = qFloor((length - least) * scale); pixels > 0; --pixels) {
            const auto isWhole = [&](const Shadow& shadow) {
                const double steps = pixels / scale * blurScale(shadow, scale);
                return std::abs(steps - std::round(steps)) < 1e-6;
            };
            if (std::ranges::all_of(shadows, isWhole))
                return pixels / scale;
        }
        return 0.0;
    };
    return {stretchable(Qt::Horizontal, size.width(), std::max(topLeft, bottomLeft), std::max(topRight, bottomRight)),
            stretchable(Qt::Vertical, size.height(), std::max(topLeft, topRight), std::max(bottomLeft, bottomRight))};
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
