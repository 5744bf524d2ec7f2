/*
 * Draws the mark at the device's own resolution: a `size` of 20 at a pixel ratio of 2 renders 40
 * pixels into a 20-point square. A new `size` also becomes the implicit size.
 */
#include "Lumaquintrel/DivuduvoControls/Glyphs/BrandMarkView.h"

#include "Lumaquintrel/DivuduvoControls/Glyphs/Artwork.h"

#include <QPainter>

namespace lq {

BrandMarkView::BrandMarkView(QQuickItem* parent) : PaintedItem(parent) {
    redrawOnChangesOf(this, staticMetaObject);
    connect(this, &BrandMarkView::sizeChanged, this, [this] { setImplicitSize(size_, size_); });
}

void BrandMarkView::paint(QPainter& painter) {
    const int side = qRound(size_ * painter.device()->devicePixelRatio());
    painter.drawImage(QRectF{0, 0, size_, size_}, brandMarkImage(side, tint_));
}

}  // namespace lq
