/*
 * Paints the artwork of one Dock icon choice, looked up in the Dock icon controller at each
 * painting. A preview fills the item with a ready image; otherwise the full artwork is scaled to
 * the item plus its overhang.
 */
#include "Lumaquintrel/Studio/Settings/General/StudioDockIconArtwork.h"

#include "Lumaquintrel/Services/Icons/DockIconController.h"
#include "Lumaquintrel/Studio/Settings/General/SettingsChoiceItem.h"
#include "Lumaquintrel/Studio/Shell/Presenting/StudioContext.h"
#include "Lumaquintrel/Studio/Shell/Shared/DockIconPreview.h"

#include <QPainter>

namespace lq {

StudioDockIconArtwork::StudioDockIconArtwork(QQuickItem* parent) : PaintedItem(parent) {
    redrawOnChangesOf(this, staticMetaObject);
}

void StudioDockIconArtwork::classBegin() {
    PaintedItem::classBegin();
    // Until this is set, `paint` returns before it asks for the studio context.
    hasContext_ = true;
}

QMarginsF StudioDockIconArtwork::overhang() const {
    return isPreview_ ? QMarginsF{} : QMarginsF{bleed_, bleed_, bleed_, bleed_};
}

void StudioDockIconArtwork::paint(QPainter& painter) {
    const auto choice = caseAt<DockIconChoice>(choice_);
    if (!hasContext_ || !choice)
        return;
    const auto& artwork = StudioContext::of(*this).services.dockIcon.artwork();
    // The lookup comes before the preview branch, so a choice without artwork draws nothing in
    // either form.
    const auto drawing = artwork.find(*choice);
    if (drawing == artwork.end())
        return;

    const double scale = painter.device()->devicePixelRatioF();
    if (isPreview_) {
        painter.drawImage(boundingRect(), dockIconPreviewImage(*choice, scale));
        return;
    }
    // Scaled once with care: a 512-pixel drawing shrunk while it is painted comes out ragged.
    const QRectF target = boundingRect().marginsAdded(overhang());
    // The size is in device pixels: an item of 18 by 18 with a bleed of 3 has a target of 24 by
    // 24, which at a scale of 2 makes 48 by 48 pixels.
    const QSize pixels{qRound(target.width() * scale), qRound(target.height() * scale)};
    painter.drawImage(target, drawing->second.scaled(pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

}  // namespace lq
