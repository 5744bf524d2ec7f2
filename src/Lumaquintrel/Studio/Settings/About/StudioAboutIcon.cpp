#include "Lumaquintrel/Studio/Settings/About/StudioAboutIcon.h"

#include "Lumaquintrel/Services/Icons/DockIconController.h"
#include "Lumaquintrel/Studio/Shell/Presenting/StudioContext.h"

#include <QPainter>

namespace lq {
namespace {

/// The artwork leaves a tenth of its side clear on each side, which is an eighth of the icon inside it.
constexpr double marginOfIcon = 0.125;

}  // namespace

StudioAboutIcon::StudioAboutIcon(QQuickItem* parent) : PaintedItem(parent) {
    redrawOnChangesOf(this, staticMetaObject);
}

QMarginsF StudioAboutIcon::overhang() const {
    const double margin = width() * marginOfIcon;
    return {margin, margin, margin, margin};
}

void StudioAboutIcon::paint(QPainter& painter) {
    if (choice_ < 0)
        return;
    const auto& artwork = StudioContext::of(*this).services.dockIcon.artwork();
    const auto found = artwork.find(static_cast<DockIconChoice>(choice_));
    if (found == artwork.end())
        return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(boundingRect().marginsAdded(overhang()), found->second);
}

}  // namespace lq
