#include "Lumaquintrel/Studio/Shell/Header/StudioHeaderDragRegion.h"

#include "Lumaquintrel/Studio/Shell/Presenting/StudioContext.h"
#include "Lumaquintrel/Studio/Shell/Window/StudioNativeWindow.h"

namespace lq {
namespace {

/// The desktop takes the pointer for a move, and would swallow a double click if it were asked at the press.
constexpr double leastDrag = 3;

}  // namespace

StudioHeaderDragRegion::StudioHeaderDragRegion(QQuickItem* parent) : QQuickItem(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
}

void StudioHeaderDragRegion::mousePressEvent(QMouseEvent* event) {
    pressedAt_ = event->position();
}

void StudioHeaderDragRegion::mouseMoveEvent(QMouseEvent* event) {
    if (!pressedAt_ || (event->position() - *pressedAt_).manhattanLength() < leastDrag)
        return;
    pressedAt_.reset();
    // The release goes to the desktop, so nothing else would end this item's grab.
    ungrabMouse();
    window()->startSystemMove();
}

void StudioHeaderDragRegion::mouseDoubleClickEvent(QMouseEvent*) {
    pressedAt_.reset();
    StudioContext::of(*this).window.zoom();
}

}  // namespace lq
