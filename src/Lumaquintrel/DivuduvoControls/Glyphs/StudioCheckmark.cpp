/*
 * Strokes a three-point line laid out on a fixed grid, which the painter's transform fits to
 * `size`. A new `size` also becomes the implicit size.
 */
#include "Lumaquintrel/DivuduvoControls/Glyphs/StudioCheckmark.h"

#include <QPainter>

namespace lq {
namespace {

/// The mark on its design grid.
struct StudioCheckmarkShape {
    static constexpr double grid = 24;
    static constexpr double lineWidth = 2.6;
    static constexpr QPointF points[]{{4.5, 12.5}, {9.5, 17.5}, {19.5, 6.5}};
};

}  // namespace

StudioCheckmark::StudioCheckmark(QQuickItem* parent) : PaintedItem(parent) {
    redrawOnChangesOf(this, staticMetaObject);
    connect(this, &StudioCheckmark::sizeChanged, this, [this] { setImplicitSize(size_, size_); });
}

void StudioCheckmark::paint(QPainter& painter) {
    using Shape = StudioCheckmarkShape;
    // Centres the square in an item of another size. It must precede the scaling, or the offset
    // would be scaled too.
    painter.translate((width() - size_) / 2, (height() - size_) / 2);
    // The pen scales along with the points: at a `size` of 12 the factor is 0.5 and the line is
    // 1.3 wide.
    painter.scale(size_ / Shape::grid, size_ / Shape::grid);
    painter.setPen(QPen{color_, Shape::lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin});
    painter.drawPolyline(Shape::points, std::size(Shape::points));
}

}  // namespace lq
