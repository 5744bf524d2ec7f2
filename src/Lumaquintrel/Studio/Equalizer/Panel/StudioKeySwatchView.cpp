/*
 * Paints the swatch in the middle of its item, whatever size that has: first the plate, then, in
 * coordinates that start at the drawing's corner, either one line stroked twice or a fading patch
 * with a line along its top.
 */
#include "Lumaquintrel/Studio/Equalizer/Panel/StudioKeySwatchView.h"

#include "Lumaquintrel/DivuduvoControls/Look/StudioPalette.h"
#include "Lumaquintrel/DivuduvoControls/Painting/RoundedRectangle.h"

#include <QPainter>

namespace lq {
namespace {

constexpr QSizeF plateSize{26, 14};
constexpr QSizeF drawingSize{18, 8};
constexpr double plateRadius = 3;
constexpr double curveWidth = 2;
constexpr double highlightWidth = 0.7;

QColor clear(QColor color) {
    color.setAlpha(0);
    return color;
}

}  // namespace

StudioKeySwatchView::StudioKeySwatchView(QQuickItem* parent) : PaintedItem(parent) {
    setImplicitSize(plateSize.width(), plateSize.height());
    redrawOnChangesOf(this, staticMetaObject);
}

void StudioKeySwatchView::paint(QPainter& painter) {
    const QRectF plate{QPointF{(width() - plateSize.width()) / 2, (height() - plateSize.height()) / 2}, plateSize};
    painter.fillPath(roundedRectangle(plate, CornerRadii::all(plateRadius)), StudioPalette::recessedFill);
    // The inset of half the pen's width keeps the 1 pt stroke inside the plate, and the radius
    // shrinks by as much to stay parallel to the corner.
    painter.strokePath(roundedRectangle(plate.adjusted(0.5, 0.5, -0.5, -0.5), CornerRadii::all(plateRadius - 0.5)),
                       QPen{StudioPalette::swatchStroke, 1});

    // In an item of 26 × 14 the origin moves to (4, 3): the centre (13, 7) less half of 18 × 8.
    painter.translate(plate.center() - QPointF{drawingSize.width(), drawingSize.height()} / 2);
    const double w = drawingSize.width();
    const double h = drawingSize.height();
    if (!isVeil_) {
        // The line stops 1 short of each side, which is what the round cap of a 2 pt pen adds.
        const QLineF line{1, h / 2, w - 1, h / 2};
        painter.setPen(QPen{color_, curveWidth, Qt::SolidLine, Qt::RoundCap});
        painter.drawLine(line);
        painter.setPen(QPen{highlight_, highlightWidth, Qt::SolidLine, Qt::RoundCap});
        painter.drawLine(line);
        return;
    }
    const double edge = edgeWidth_;
    QLinearGradient veil{QPointF{0, edge}, QPointF{0, h}};
    veil.setStops({{0, edgeColor_}, {0.5, color_}, {1, clear(color_)}});
    painter.fillRect(QRectF{QPointF{1, edge}, QPointF{w - 1, h}}, veil);
    painter.setPen(QPen{edgeColor_, edge, Qt::SolidLine, Qt::RoundCap});
    painter.drawLine(QLineF{1, edge, w - 1, edge});
}

}  // namespace lq
