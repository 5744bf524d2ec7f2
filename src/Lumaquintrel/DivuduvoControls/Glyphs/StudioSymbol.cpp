/*
 * Builds a `Symbol` from the properties whenever one is needed, and uses its extent for the
 * implicit size, the centring and the overhang.
 */
#include "Lumaquintrel/DivuduvoControls/Glyphs/StudioSymbol.h"

#include <QPainter>

#include <cmath>

namespace lq {

StudioSymbol::StudioSymbol(QQuickItem* parent) : PaintedItem(parent) {
    redrawOnChangesOf(this, staticMetaObject);
    // The extent depends on name and size but not on weight, so a new weight needs no new size.
    connect(this, &StudioSymbol::nameChanged, this, &StudioSymbol::takeNaturalSize);
    connect(this, &StudioSymbol::sizeChanged, this, &StudioSymbol::takeNaturalSize);
}

void StudioSymbol::takeNaturalSize() {
    const QSize extent = symbol().extent();
    setImplicitSize(extent.width(), extent.height());
}

void StudioSymbol::paint(QPainter& painter) {
    const double scale = painter.device()->devicePixelRatio();
    const QSizeF spare = size() - symbol().extent();
    // Rounds the offset to whole device pixels, so that the image is not blurred: a spare length
    // of 5 gives 3 at scale 1, and 2.5 at scale 2.
    const auto halfOnAPixel = [&](double length) { return std::round(length / 2 * scale) / scale; };
    painter.drawImage(QPointF{halfOnAPixel(spare.width()), halfOnAPixel(spare.height())},
                      symbol().image(color_, scale));
}

QMarginsF StudioSymbol::overhang() const {
    // An extent of 16 in an item 10 wide sticks out by 3 on each side; a roomier item has no
    // overhang.
    const QSizeF excess = (QSizeF{symbol().extent()} - size()).expandedTo({0, 0}) / 2;
    return {excess.width(), excess.height(), excess.width(), excess.height()};
}

}  // namespace lq
