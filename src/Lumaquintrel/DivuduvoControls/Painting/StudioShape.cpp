#include "Lumaquintrel/DivuduvoControls/Painting/StudioShape.h"

#include <QLinearGradient>
#include <QQuickWindow>

namespace lq {

StudioShape::StudioShape(QQuickItem* parent) : PaintedItem(parent) {
    redrawOnChangesOf(this, staticMetaObject);
}

void StudioShape::componentComplete() {
    PaintedItem::componentComplete();
    for (const StudioShadow* shadow : std::as_const(shadows_))
        redrawOnChangesOf(shadow, StudioShadow::staticMetaObject);
}

void StudioShape::paint(QPainter& painter) {
    paintShape(painter, paintedRect(), style());
}

QSizeF StudioShape::paintedSize() const {
    if (!window())
        return size();
    const QSizeF middle = style().stretchableMiddle(size(), window()->effectiveDevicePixelRatio());
    // A stretch spares painting its pixels once, but the window then draws and follows each corner and edge as a
    // patch of its own in every frame that shows the shape: a page of small stretched buttons and tracks cost its
    // showing frame more than painting them whole ever did.
    constexpr double leastSpared = 128 * 128;
    const QSizeF painted = size() - middle;
    if (size().width() * size().height() - painted.width() * painted.height() < leastSpared)
        return size();
    return painted;
}

QMarginsF StudioShape::overhang() const {
    return style().overhang();
}

bool StudioShape::isBlank() const {
    const auto isClear = [](const QColor& color, const QVariantList& gradient) {
        return color.alpha() == 0 && gradient.size() < 2;
    };
    return isClear(color_, gradient_) && isClear(strokeColor_, strokeGradient_) && topHighlight_.alpha() == 0 &&
           shadows_.isEmpty();
}

ShapeStyle StudioShape::style() const {
    const auto corner = [&](int index) { return radii_.value(index, radius_).toDouble(); };
    ShapeStyle style{.radii = {corner(0), corner(1), corner(2), corner(3)},
                     .fill = brush(color_, gradient_, gradientStops_),
                     .stroke = brush(strokeColor_, strokeGradient_, {}),
                     .strokeWidth = strokeWidth_,
                     .isStrokeCentered = isStrokeCentered_,
                     .topHighlight = topHighlight_};
    for (const QVariant& length : dashes_)
        style.dashes.append(length.toDouble());
    for (const StudioShadow* shadow : shadows_)
        style.shadows.append(shadow->value());
    return style;
}

QBrush StudioShape::brush(const QColor& color, const QVariantList& gradient, const QVariantList& stops) const {
    if (gradient.size() < 2)
        return color;
    QLinearGradient ramp{{}, isGradientHorizontal_ ? QPointF{width(), 0} : QPointF{0, height()}};
    for (int index = 0; index < gradient.size(); ++index) {
        const double evenlySpread = index / static_cast<double>(gradient.size() - 1);
        ramp.setColorAt(stops.value(index, evenlySpread).toDouble(), gradient[index].value<QColor>());
    }
    return ramp;
}

}  // namespace lq
