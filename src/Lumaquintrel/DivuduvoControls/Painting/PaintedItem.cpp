#include "Lumaquintrel/DivuduvoControls/Painting/PaintedItem.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace lq {

/// Shows a painted item's image, its middle row and column stretched where the item is larger than its drawing: as one
/// image node where nothing is stretched, or as up to nine that share one texture.
class PaintedNode : public QSGNode {
public:
    /// `rect` is where the image lies before it is stretched, `middle` the pixel whose row and column are stretched,
    /// by `stretch` pixels. `isUnscaled` says that nothing scales the item in the window.
    void show(QQuickWindow& window, const QImage& image, const QRectF& rect, QPoint middle, QSize stretch,
              bool isUnscaled) {
        struct Span {
            int from;
            int to;
            int stretch;  ///< Of this span's one pixel.
            int shift;    ///< By what is stretched before it.
        };
        const auto spans = [](int length, int at, int by) {
            std::vector<Span> cut;
            if (by <= 0) {
                cut.push_back({0, length, 0, 0});
                return cut;
            }
            at = std::clamp(at, 0, length - 1);
            for (const Span span : {Span{0, at, 0, 0}, Span{at, at + 1, by, 0}, Span{at + 1, length, 0, by}}) {
                if (span.to > span.from)
                    cut.push_back(span);
            }
            return cut;
        };
        const std::vector<Span> columns = spans(image.width(), middle.x(), stretch.width());
        const std::vector<Span> rows = spans(image.height(), middle.y(), stretch.height());
        const std::size_t count = columns.size() * rows.size();
        while (patches_.size() > count) {
            removeChildNode(patches_.back());
            delete patches_.back();
            patches_.pop_back();
        }
        std::unique_ptr<QSGTexture> texture{window.createTextureFromImage(image)};
        const double scale = image.devicePixelRatio();
        std::size_t index = 0;
        for (const Span& row : rows) {
            for (const Span& column : columns) {
                const bool isNew = index == patches_.size();
                QSGImageNode* patch = isNew ? window.createImageNode() : patches_[index];
                patch->setTexture(texture.get());
                // A stretched row or column repeats one pixel, which the nearest pixel gives exactly as filtering
                // does, at a small part of the cost: the window composes it again in every frame that changes
                // anything over it. Where the item is scaled, filtering still smooths the other way.
                const bool isStretched = row.stretch > 0 || column.stretch > 0;
                patch->setFiltering(isStretched && isUnscaled ? QSGTexture::Nearest : QSGTexture::Linear);
                patch->setSourceRect(QRectF{QPointF(column.from, row.from), QPointF(column.to, row.to)});
                patch->setRect(
                    {rect.left() + (column.from + column.shift) / scale, rect.top() + (row.from + row.shift) / scale,
                     (column.to - column.from + column.stretch) / scale, (row.to - row.from + row.stretch) / scale});
                // A renderer takes in a node as it joins, texture and all.
                if (isNew) {
                    appendChildNode(patch);
                    patches_.push_back(patch);
                }
                ++index;
            }
        }
        // The old texture goes once no patch shows it.
        texture_ = std::move(texture);
    }

    void hide() {
        for (QSGImageNode* patch : patches_)
            patch->setRect(QRectF{});
    }

private:
    std::unique_ptr<QSGTexture> texture_;
    /// Children, which the node deletes with itself.
    std::vector<QSGImageNode*> patches_;
};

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
    const QSizeF drawn = paintedSize();
    const QRectF area = inkRect().intersected(paintedRect() + overhang());
    const QRect pixels = QRectF{area.topLeft() * scale, area.size() * scale}.toAlignedRect();
    const bool hasInk = drawn.width() > 0 && drawn.height() > 0 && !pixels.isEmpty() && !isBlank();
    if (!hasInk) {
        image_ = QImage{};
        return;
    }
    // A layer that redraws every frame keeps its storage: a new image each time would cost fresh pages to fault in.
    if (image_.size() != pixels.size())
        image_ = QImage{pixels.size(), QImage::Format_ARGB32_Premultiplied};
    imageRect_ = {QPointF{pixels.topLeft()} / scale, QSizeF{pixels.size()} / scale};
    stretch_ = QSizeF{(size() - drawn) * scale}.toSize().expandedTo({0, 0});
    middle_ = QPointF{drawn.width() * scale / 2, drawn.height() * scale / 2}.toPoint() - pixels.topLeft();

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
    // Only for the frame that shows it: a window has many painted items, and calling each of them as every frame
    // synchronizes would cost the frames of a small animation more than their drawing.
    if (!inPlace_)
        inPlace_ = connect(window(), &QQuickWindow::beforeSynchronizing, this, &PaintedItem::syncInPlace,
                           Qt::DirectConnection);
    window()->update();
}

void PaintedItem::followWindow(QQuickWindow* window) {
    for (const QMetaObject::Connection& connection : windowConnections_)
        disconnect(connection);
    disconnect(std::exchange(inPlace_, {}));
    // The window that had it disposes of its node, as does one whose scene graph goes.
    node_ = nullptr;
    if (!window)
        return;
    windowConnections_ = {
        connect(
            window, &QQuickWindow::sceneGraphInvalidated, this, [this] { node_ = nullptr; }, Qt::DirectConnection),
    };
}

void PaintedItem::syncInPlace() {
    disconnect(std::exchange(inPlace_, {}));
    // A redraw that changed the item was painted as the window polished.
    if (!isStale_ || !node_ || !isVisible())
        return;
    paintImage();
    if (image_.isNull()) {
        node_->hide();
        return;
    }
    node_->show(*window(), image_, imageRect_, middle_, stretch_, isUnscaled());
}

QSGNode* PaintedItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    if (image_.isNull()) {
        delete old;
        node_ = nullptr;
        return nullptr;
    }
    auto* node = old ? static_cast<PaintedNode*>(old) : new PaintedNode;
    node_ = node;
    node->show(*window(), image_, imageRect_, middle_, stretch_, isUnscaled());
    return node;
}

bool PaintedItem::isUnscaled() const {
    // A transform of its own may scale it later without a new drawing, as the floor's light does.
    for (const QQuickItem* item = this; item; item = item->parentItem()) {
        if (auto transforms = const_cast<QQuickItem*>(item)->transform(); transforms.count(&transforms) > 0)
            return false;
    }
    return itemTransform(nullptr, nullptr).type() <= QTransform::TxTranslate;
}

}  // namespace lq
