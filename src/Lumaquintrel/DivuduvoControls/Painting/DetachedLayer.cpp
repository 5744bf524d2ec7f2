#include "Lumaquintrel/DivuduvoControls/Painting/DetachedLayer.h"

#include <QBackingStore>
#include <QPainter>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QThread>
#include <QWindow>

#include <utility>

namespace lq {

/// A child window that shows what it was last painted, takes no input and never the focus.
class LayerWindow : public QWindow {
public:
    explicit LayerWindow(QWindow& parent) : QWindow(&parent), store_(this) {
        // Of a tool tip's type, which no platform makes the active window as it is shown: the window under it would
        // take that as being left.
        setFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus);
    }

    /// Paints the window's pixels afresh in `area`, all of them until they have been painted once: `paint` draws them,
    /// in the window's points, and they are sent to the display. Nothing while the window is not on the display.
    template <class Paint>
    void paint(QRect area, Paint&& paint) {
        if (!handle())
            return;
        const QRect all{QPoint{}, size()};
        area = isPainted_ ? area & all : all;
        store_.resize(size());
        store_.beginPaint(area);
        {
            QPainter painter{store_.paintDevice()};
            painter.setClipRect(area);
            std::forward<Paint>(paint)(painter);
        }
        store_.endPaint();
        isPainted_ = true;
        store_.flush(area);
    }

protected:
    void exposeEvent(QExposeEvent* /*event*/) override {
        // The backing store keeps the last pixels.
        if (isExposed() && isPainted_)
            store_.flush(QRect{QPoint{}, size()});
    }

    void resizeEvent(QResizeEvent* /*event*/) override { isPainted_ = false; }

private:
    QBackingStore store_;
    bool isPainted_ = false;
};

DetachedLayer::DetachedLayer(QQuickItem& item) : QObject(&item), item_(item) {
    connect(&item_, &QQuickItem::windowChanged, this, &DetachedLayer::followWindow);
    connect(&item_, &QQuickItem::visibleChanged, this, [this] {
        if (!item_.isVisible())
            putAway();
    });
    followWindow(item_.window());
}

DetachedLayer::~DetachedLayer() {
    delete layer_;
}

void DetachedLayer::followWindow(QQuickWindow* window) {
    for (const QMetaObject::Connection& connection : windowConnections_)
        disconnect(connection);
    putAway();
    delete layer_;
    window_ = window;
    if (!window)
        return;
    windowConnections_ = {
        connect(window, &QQuickWindow::afterSynchronizing, this, &DetachedLayer::follow, Qt::DirectConnection),
    };
}

void DetachedLayer::setWanted(bool isWanted) {
    isWanted_ = isWanted;
    if (!isWanted_)
        putAway();
}

void DetachedLayer::follow() {
    if (!isWanted_)
        return;
    // Only a software scene graph is worth leaving, and a layer can be shown only from the main thread.
    const bool canDetach = window_ && QThread::currentThread() == thread() &&
                           window_->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
    std::optional<SceneReplica> replica = canDetach ? SceneReplica::of(item_) : std::nullopt;
    if (!replica) {
        putAway();
        return;
    }
    if (isShown_ && replica == replica_ && layer_->isVisible())
        return;
    const bool isMoved = !replica_ || replica_->area() != replica->area();
    replica_ = std::move(replica);

    const double scale = window_->effectiveDevicePixelRatio();
    const QSize pixels = (replica_->area().size() * scale).toSize();
    if (beneath_.size() != pixels)
        beneath_ = QImage{pixels, QImage::Format_ARGB32_Premultiplied};
    beneath_.setDevicePixelRatio(scale);
    {
        QPainter painter{&beneath_};
        replica_->drawBeneath(painter);
    }
    if (!layer_) {
        layer_ = new LayerWindow(*window_);
        layer_->setObjectName(item_.objectName());
    }
    if (isMoved)
        layer_->setGeometry(replica_->area().toRect());
    // Shown before it is painted: until its pixels come, the display keeps those of the window beneath, which are
    // the same.
    if (!layer_->isVisible())
        layer_->show();
    if (!std::exchange(isShown_, true))
        Q_EMIT shownChanged();
    isWhole_ = true;
    Q_EMIT frameWanted();
}

void DetachedLayer::show(std::span<const ShownImage> images) {
    if (!isShown_)
        return;
    // Only where the item draws now or drew before: the wave of a quiet sound covers a band of the card.
    QRectF drawn;
    for (const ShownImage& image : images)
        drawn |= image.target;
    const QRect now = drawn.toAlignedRect();
    const QRect area = std::exchange(drawn_, now) | now;
    layer_->paint(isWhole_ ? QRect{QPoint{}, replica_->area().size().toSize()} : area, [&](QPainter& painter) {
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(QPointF{}, beneath_);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        replica_->drawItem(painter, images);
        replica_->drawAbove(painter);
    });
    isWhole_ = false;
}

void DetachedLayer::putAway() {
    if (!isShown_)
        return;
    isShown_ = false;
    replica_.reset();
    if (layer_)
        layer_->hide();
    Q_EMIT shownChanged();
}

}  // namespace lq
