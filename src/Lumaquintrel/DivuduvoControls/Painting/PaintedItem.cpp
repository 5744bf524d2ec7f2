#include "Lumaquintrel/DivuduvoControls/Painting/PaintedItem.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>

namespace lq {

PaintedItem::PaintedItem(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    polish();
}

void PaintedItem::redraw() {
    isStale_ = true;
    if (!isVisible())
        return;
    // Both now, for the same frame: asked for while that frame polishes, an update would cost the window another one,
    // with nothing new to draw.
    polish();
    update();
}

void PaintedItem::redrawOnChangesOf(const QObject* source, const QMetaObject& itsClass) {
    static const QMetaMethod redrawMethod = staticMetaObject.method(staticMetaObject.indexOfMethod("redraw()"));
    for (int index = itsClass.propertyOffset(); index < itsClass.propertyCount(); ++index) {
        if (const QMetaProperty property = itsClass.property(index); property.hasNotifySignal())
            connect(source, property.notifySignal(), this, redrawMethod);
    }
}

void PaintedItem::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size())
        redraw();
}

void PaintedItem::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    // NOLINTBEGIN(cppcoreguidelines-pro-type-union-access): Qt's union, whose member the change names
    const bool hasNewPixels =
        change == ItemDevicePixelRatioHasChanged || (change == ItemSceneChange && data.window != nullptr);
    if (change == ItemSceneChange)
        followWindow(data.window);
    // NOLINTEND(cppcoreguidelines-pro-type-union-access)
    if (hasNewPixels || (change == ItemVisibleHasChanged && isStale_))
        redraw();
}

void PaintedItem::updatePolish() {
    if (!isStale_ || !isVisible())
        return;
    paintImage();
}

void PaintedItem::paintImage() {
    isStale_ = false;

    const double scale = window()->effectiveDevicePixelRatio();
    const QRectF area = inkRect().intersected(boundingRect() + overhang());
    const QRect pixels = QRectF{area.topLeft() * scale, area.size() * scale}.toAlignedRect();
    const bool hasInk = width() > 0 && height() > 0 && !pixels.isEmpty() && !isBlank();
    if (!hasInk) {
        image_ = QImage{};
        return;
    }
    // A layer that redraws every frame keeps its storage: a new image each time would cost fresh pages to fault in.
    if (image_.size() != pixels.size())
        image_ = QImage{pixels.size(), QImage::Format_ARGB32_Premultiplied};
    imageRect_ = {QPointF{pixels.topLeft()} / scale, QSizeF{pixels.size()} / scale};

    image_.fill(Qt::transparent);
    image_.setDevicePixelRatio(scale);
    QPainter painter{&image_};
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.translate(-imageRect_.topLeft());
    paint(painter);
}

void PaintedItem::redrawInPlace() {
    if (!node_ || !isVisible() || isBlank()) {
        redraw();
        return;
    }
    isStale_ = true;
    window()->update();
}

void PaintedItem::followWindow(QQuickWindow* window) {
    for (const QMetaObject::Connection& connection : windowConnections_)
        disconnect(connection);
    // The window that had it disposes of its node, as does one whose scene graph goes.
    node_ = nullptr;
    if (!window)
        return;
    windowConnections_ = {
        connect(window, &QQuickWindow::beforeSynchronizing, this, &PaintedItem::syncInPlace, Qt::DirectConnection),
        connect(
            window, &QQuickWindow::sceneGraphInvalidated, this, [this] { node_ = nullptr; }, Qt::DirectConnection),
    };
}

void PaintedItem::syncInPlace() {
    // A redraw that changed the item was painted as the window polished.
    if (!isStale_ || !node_ || !isVisible())
        return;
    paintImage();
    if (image_.isNull()) {
        node_->setRect(QRectF{});
        return;
    }
    node_->setTexture(window()->createTextureFromImage(image_));
    node_->setSourceRect(image_.rect());
    node_->setRect(imageRect_);
}

QSGNode* PaintedItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    if (image_.isNull()) {
        delete old;
        node_ = nullptr;
        return nullptr;
    }
    auto* node = old ? static_cast<QSGImageNode*>(old) : window()->createImageNode();
    node_ = node;
    node->setOwnsTexture(true);
    node->setTexture(window()->createTextureFromImage(image_));
    node->setFiltering(QSGTexture::Linear);
    node->setSourceRect(image_.rect());
    node->setRect(imageRect_);
    return node;
}

}  // namespace lq
