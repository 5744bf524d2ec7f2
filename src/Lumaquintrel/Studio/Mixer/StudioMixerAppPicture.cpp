/*
 * Looks up an app's icon when the key changes and keeps it, so that painting only scales the kept
 * icon. A key set before `classBegin` is just stored, and the lookup follows there.
 */
#include "Lumaquintrel/Studio/Mixer/StudioMixerAppPicture.h"

#include "Lumaquintrel/Services/Icons/AppIcons.h"
#include "Lumaquintrel/Studio/Shell/Presenting/StudioContext.h"

#include <QPainter>

namespace lq {

void StudioMixerAppPicture::classBegin() {
    PaintedItem::classBegin();
    hasContext_ = true;
    look();
}

void StudioMixerAppPicture::setKey(const QString& key) {
    if (key == key_)
        return;
    key_ = key;
    look();
}

void StudioMixerAppPicture::look() {
    if (hasContext_)
        icon_ = StudioContext::of(*this).services.appIcons.runningAppIcon(key_.toStdString());
    redraw();
    Q_EMIT keyChanged();
}

void StudioMixerAppPicture::paint(QPainter& painter) {
    if (icon_.isNull())
        return;
    const double scale = painter.device()->devicePixelRatio();
    const QSize pixels{qRound(width() * scale), qRound(height() * scale)};
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The pixmap can be smaller than asked for, so the source rectangle takes its real size and
    // the whole icon fills the item.
    painter.drawPixmap(boundingRect(), icon_.pixmap(pixels), QRectF({}, icon_.pixmap(pixels).size()));
}

}  // namespace lq
