#include "Lumaquintrel/Studio/Shell/Window/StudioNativeWindow.h"

#include "Lumaquintrel/DivuduvoControls/Look/StudioMetrics.h"
#include "Lumaquintrel/DivuduvoControls/Painting/RoundedRectangle.h"

#include <QMouseEvent>
#include <QQuickItem>
#include <QScopedValueRollback>
#include <QScreen>

namespace lq {
namespace {

namespace Sizing = StudioWindowSizing;

QSize toQt(Sizing::Size size) {
    return QSizeF{size.width, size.height}.toSize();
}

Sizing::Size sizeOf(QSize size) {
    return {static_cast<double>(size.width()), static_cast<double>(size.height())};
}

/// The sizing rules reason with y upwards.
Sizing::Rect flipped(const QRectF& rect) {
    return {rect.x(), -rect.bottom(), rect.width(), rect.height()};
}

QRect unflipped(const Sizing::Rect& rect) {
    return QRectF{rect.x, -(rect.y + rect.height), rect.width, rect.height}.toRect();
}

/// How far a drag has moved one pair of edges apart.
int growth(Qt::Edges dragged, Qt::Edge near, Qt::Edge far, int distance) {
    return dragged.testFlag(far) ? distance : dragged.testFlag(near) ? -distance : 0;
}

}  // namespace

std::optional<QRect> availableGeometryOf(const QWindow& window) {
    return window.screen() ? std::optional{window.screen()->availableGeometry()} : std::nullopt;
}

StudioNativeWindow::StudioNativeWindow(VisibleArea visibleArea) : visibleArea_(std::move(visibleArea)) {
    setTitle(QStringLiteral("Lumaquintrel"));
    setFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    QSurfaceFormat translucent = format();
    translucent.setAlphaBufferSize(8);
    setFormat(translucent);
    setColor(Qt::transparent);
}

void StudioNativeWindow::setScaledRoot(QQuickItem& root) {
    root_ = &root;
    root.setTransformOrigin(QQuickItem::TopLeft);
    layOut();
    root.setParentItem(contentItem());
}

void StudioNativeWindow::place(double width) {
    resize(toQt(Sizing::sizeForWidth(width)));
    fitToScreen();
    if (const auto area = visibleArea_(*this))
        setPosition(area->center() - QRect{{}, size()}.center());
}

void StudioNativeWindow::fitToScreen() {
    // Placing the window can move it to another screen, which asks for a fit.
    if (isFitting_)
        return;
    const QScopedValueRollback fitting{isFitting_, true};

    const auto visible = visibleSize();
    const bool wasShrunk = std::exchange(shortFit_, Sizing::shortScreenFit(visible)).has_value();
    setMinimumSize({});
    setMaximumSize(toQt(shortFit_ ? shortFit_->frame : Sizing::maximumContentSize));
    setMinimumSize(toQt(shortFit_ ? shortFit_->frame : Sizing::smallestSize));

    const bool exceedsScreen = visible && (width() > visible->width || height() > visible->height);
    if (shortFit_ || wasShrunk || exceedsScreen)
        setFrameSize(fittedSize());
    layOut();
}

void StudioNativeWindow::zoom() {
    const Size standard = fittedSize();
    if (size() != toQt(standard)) {
        sizeBeforeZoom_ = sizeOf(size());
        setFrameSize(standard);
    } else {
        setFrameSize(shortFit_ ? standard : sizeBeforeZoom_.value_or(standard));
    }
}

void StudioNativeWindow::resizeFrom(const QRect& start, Qt::Edges edges, QPoint distance) {
    if (shortFit_)
        return;
    const double across = growth(edges, Qt::LeftEdge, Qt::RightEdge, distance.x());
    const double down = growth(edges, Qt::TopEdge, Qt::BottomEdge, distance.y()) * Sizing::aspectRatio;
    const double widening = std::abs(across) >= std::abs(down) ? across : down;

    QRect frame{start.topLeft(), toQt(Sizing::sizeForWidth(std::round(start.width() + widening)))};
    if (edges.testFlag(Qt::LeftEdge))
        frame.moveRight(start.right());
    if (edges.testFlag(Qt::TopEdge))
        frame.moveBottom(start.bottom());
    setGeometry(frame);
}

void StudioNativeWindow::restoreAspectRatio() {
    const Size wanted = Sizing::sizeForWidth(width());
    // A tiling window manager answers by putting the size back; it is asked only once.
    if (shortFit_ || size() == toQt(wanted) || std::exchange(lastCorrectedSize_, size()) == size())
        return;
    const auto visible = visibleSize();
    setFrameSize(visible && wanted.height > visible->height ? fittedSize() : wanted);
}

std::optional<Sizing::Size> StudioNativeWindow::visibleSize() const {
    const auto area = visibleArea_(*this);
    return area ? std::optional{sizeOf(area->size())} : std::nullopt;
}

Sizing::Size StudioNativeWindow::fittedSize() const {
    return shortFit_ ? shortFit_->frame : Sizing::fittedSize(visibleSize());
}

void StudioNativeWindow::setFrameSize(Size size) {
    const auto area = visibleArea_(*this);
    const auto bounds = area ? std::optional{flipped(*area)} : std::nullopt;
    setGeometry(unflipped(Sizing::placedFrame(size, flipped(geometry()), bounds)));
}

void StudioNativeWindow::layOut() {
    const double scale = shortFit_ ? shortFit_->scale : 1;
    if (root_) {
        root_->setScale(scale);
        root_->setSize(QSizeF{size()} / scale);
    }
    // Without a compositor nothing is transparent, so the corners are also cut, just outside their smooth edge.
    const QRectF outline = QRectF{{}, size()}.adjusted(-0.5, -0.5, 0.5, 0.5);
    setMask(roundedRectangle(outline, CornerRadii::all(StudioMetrics::windowCornerRadius * scale))
                .toFillPolygon()
                .toPolygon());
}

bool StudioNativeWindow::isEditingText() const {
    const QQuickItem* focused = activeFocusItem();
    return focused && focused->flags().testFlag(QQuickItem::ItemAcceptsInputMethod);
}

bool StudioNativeWindow::isLaidOverTheWindow(const QQuickItem& item) const {
    const QQuickItem* layer = item.parentItem();
    return layer && layer != root_ && layer->parentItem() == contentItem();
}

bool StudioNativeWindow::hasSheet() const {
    const QQuickItem* focused = activeFocusItem();
    return focused && root_ && focused != contentItem() && focused != root_ && !root_->isAncestorOf(focused);
}

void StudioNativeWindow::clearFirstResponder() {
    // Each focus scope on the way gives up its own, or it would hand the keyboard back later. A sheet or a menu keeps
    // the keyboard itself, so that its Escape and Return still reach it.
    const bool isInSheet = hasSheet();
    for (QQuickItem* item = activeFocusItem(); item && item != contentItem(); item = item->parentItem()) {
        if (isInSheet && isLaidOverTheWindow(*item))
            break;
        item->setFocus(false);
    }
}

void StudioNativeWindow::endTypingOutside(QPointF point) {
    // A sheet keeps its fields to itself.
    if (!isEditingText() || hasSheet())
        return;
    const QQuickItem* field = activeFocusItem();
    if (!field->contains(field->mapFromScene(point))) {
        pressEndsTyping();
        clearFirstResponder();
    }
}

bool StudioNativeWindow::event(QEvent* event) {
    const QEvent::Type type = event->type();
    const bool isKey = type == QEvent::KeyPress || type == QEvent::KeyRelease;
    if (isKey || type == QEvent::MouseButtonPress) {
        clickCount_ = 1;
        inputBegan();
    } else if (type == QEvent::MouseButtonDblClick)
        clickCount_ = 2;
    if (isKey && consumeKey && consumeKey(*static_cast<QKeyEvent*>(event)))
        return true;
    if (type == QEvent::MouseButtonPress)
        endTypingOutside(static_cast<QMouseEvent*>(event)->scenePosition());

    const bool isHandled = QQuickWindow::event(event);
    if (type == QEvent::Resize) {
        layOut();
        resized();
    } else if (type == QEvent::Expose) {
        exposureChanged(isExposed());
    } else if (type == QEvent::Close && event->isAccepted()) {
        closed();
    }
    return isHandled;
}

}  // namespace lq
