/*
 * Cuts the Dock icon's preview out of artwork that is requested with a margin on every side.
 */
#include "Lumaquintrel/Studio/Shell/Shared/DockIconPreview.h"

#include "Lumaquintrel/DivuduvoControls/Glyphs/Artwork.h"

namespace lq {

QImage dockIconPreviewImage(DockIconChoice choice, double scale) {
    const int side = qRound(16 * scale);
    const int margin = qRound(2 * scale);
    // At scale 2 the artwork is requested at 40 pixels, and the copy keeps the 32 that start 4 in.
    const QImage artwork =
        appIconImage(choice == DockIconChoice::black ? "AppIconBlack" : "AppIconNavy", side + 2 * margin);
    QImage preview = artwork.copy(margin, margin, side, side);
    preview.setDevicePixelRatio(scale);
    return preview;
}

}  // namespace lq
