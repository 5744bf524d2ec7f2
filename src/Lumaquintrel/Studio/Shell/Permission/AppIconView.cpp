/*
 * Draws the icon at the device's pixel width: 20 units at a ratio of 1.5 ask for 30 pixels.
 */
#include "Lumaquintrel/Studio/Shell/Permission/AppIconView.h"

#include "Lumaquintrel/DivuduvoControls/Glyphs/Artwork.h"

#include <QPainter>

namespace lq {

void AppIconView::paint(QPainter& painter) {
    painter.drawImage(boundingRect(),
                      appIconImage("AppIconBlack", qRound(width() * painter.device()->devicePixelRatio())));
}

}  // namespace lq
