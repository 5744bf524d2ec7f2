#include "Lumaquintrel/Studio/Shell/Window/StudioResizeEdges.h"

#include "Lumaquintrel/Studio/Shell/Presenting/StudioContext.h"
#include "Lumaquintrel/Studio/Shell/Window/StudioNativeWindow.h"

#include <QCursor>

namespace lq {
namespace {

constexpr double edgeReach = 4;
/// A round corner is cut off, so it is taken from further in.
constexpr double cornerReach = 16;

Qt::Edges edgesWithin(double reach, QPointF point, QSizeF size) {
    Qt::Edges edges;
    edges.setFlag(Qt::LeftEdge, point.x() < reach);
    edges.setFlag(Qt::RightEdge, point.x() >= size.width() - reach);
    edges.setFlag(Qt::TopEdge, point.y() < reach);
    edges.setFlag(Qt::BottomEdge, point.y() >= size.height() - reach);
    return edges;
}

bool isSideways(Qt::Edges edges) {
    return edges.testAnyFlags(Qt::LeftEdge | Qt::RightEdge);
}

bool isCorner(Qt::Edges edges) {
    return isSideways(edges) && edges.testAnyFlags(Qt::TopEdge | Qt::BottomEdge);
}

Qt::CursorShape cursorFor(Qt::Edges edges) {
    if (!isCorner(edges))
        return isSideways(edges) ? Qt::SizeHorCursor : Qt::SizeVerCursor;
    return edges.testFlag(Qt::LeftEdge) == edges.testFlag(Qt::TopEdge) ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor;
}

}  // namespace

StudioResizeEdges::StudioResizeEdges(QQuickItem* parent) : QQuickItem(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptHoverEvents(true);
}

Qt::Edges StudioResizeEdges::edgesAt(QPointF point) const {
    const Qt::Edges near = edgesWithin(cornerReach, point, size());
    return isCorner(near) ? near : edgesWithin(edgeReach, point, size());
}

void StudioResizeEdges::hoverMoveEvent(QHoverEvent* event) {
    setCursor(cursorFor(edgesAt(event->position())));
}

void StudioResizeEdges::mousePressEvent(QMouseEvent* event) {
    dragged_ = edgesAt(event->position());
    frameAtPress_ = window()->geometry();
    pointerAtPress_ = event->globalPosition();
}

void StudioResizeEdges::mouseMoveEvent(QMouseEvent* event) {
    const QPointF distance = event->globalPosition() - pointerAtPress_;
    StudioContext::of(*this).window.resizeFrom(frameAtPress_, dragged_, distance.toPoint());
}

}  // namespace lq
