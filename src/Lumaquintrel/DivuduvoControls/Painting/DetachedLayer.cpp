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
namespace {

/// While the layer is away, the window's frames are looked at only this often: the item draws in the scene meanwhile,
/// which is right whatever lies around it, and a look goes over every item of the window.
constexpr int framesBetweenLooks = 8;

/// Changes around the item with fewer of its own frames between them are taken as its surroundings moving, as the floor
/// does with music: the window then draws its frames anyway.
constexpr int framesBetweenChanges = 6;

}  // namespace

/// A child window that shows what it was last painted, takes no input and never the focus.
class LayerWindow : public QWindow {
public:
    explicit LayerWindow(QWindow& parent) : QWindow(&parent), store_(this) {
        // Of a tool tip's type too, which no platform makes the active window as it is shown, as some do with any other
        // window: the window under it would take that as being left.
        setFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus);
    }

    /// Paints the window's pixels afresh in `area`, all of them until they have been painted at the window's size and
    /// after `forget`: `draw` draws them, in the window's points, and they are sent to the display. Nothing while the
    /// window has no place on the display.
    template <class Draw>
    void paint(QRect area, Draw&& draw) {
        if (!handle())
            return;
        const QRect all{QPoint{}, size()};
        area = isPainted_ && store_.size() == size() ? area & all : all;
        store_.resize(size());
        store_.beginPaint(area);
        {
            QPainter painter{store_.paintDevice()};
            painter.setClipRect(area);
            std::forward<Draw>(draw)(painter);
        }
        store_.endPaint();
        isPainted_ = true;
        store_.flush(area);
    }

    /// Its pixels no longer show what they should, as after what lies around the item changed: the next `paint` paints
    /// all of them, and they are not shown again until then.
    void forget() { isPainted_ = false; }

protected:
    void exposeEvent(QExposeEvent* /*event*/) override {
        // The backing store keeps the last pixels.
        if (isExposed() && isPainted_)
            store_.flush(QRect{QPoint{}, size()});
    }

    // Shown again, it shows nothing of before.
    void hideEvent(QHideEvent* /*event*/) override { forget(); }

private:
    QBackingStore store_;
    bool isPainted_ = false;
};

DetachedLayer::DetachedLayer(QQuickItem& item) : item_(item) {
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
    disconnect(std::exchange(windowConnection_, {}));
    putAway();
    delete layer_;
    window_ = window;
    if (window)
        windowConnection_ =
            connect(window, &QQuickWindow::afterSynchronizing, this, &DetachedLayer::lookAgain, Qt::DirectConnection);
}

void DetachedLayer::setWanted(bool isWanted) {
    isWanted_ = isWanted;
    if (!isWanted_)
        putAway();
}

void DetachedLayer::lookAgain() {
    if (!isWanted_)
        return;
    // Only a software scene graph is worth leaving, and a layer can be shown only from the main thread.
    if (!window_ || QThread::currentThread() != thread() ||
        window_->rendererInterface()->graphicsApi() != QSGRendererInterface::Software) {
        putAway();
        return;
    }
    if (!isShown_) {
        if (++framesUnseen_ < framesBetweenLooks)
            return;
        framesUnseen_ = 0;
        // Only once what lies around the item has stood still from one look to the next: where it moves too, the
        // window draws its frames anyway, and the layer would only add its own.
        std::optional<SceneReplica> replica = SceneReplica::of(item_);
        const bool isStill = replica && replica == replica_;
        replica_ = std::move(replica);
        if (isStill)
            compose(*replica_);
        return;
    }
    std::optional<SceneReplica> replica = SceneReplica::of(item_);
    if (!replica) {
        putAway();
        return;
    }
    if (*replica == *replica_ && layer_ && layer_->isVisible())
        return;
    if (std::exchange(framesSinceChange_, 0) < framesBetweenChanges) {
        putAway();
        return;
    }
    compose(*std::move(replica));
}

void DetachedLayer::compose(SceneReplica replica) {
    const bool isMoved = !layer_ || !isShown_ || replica.area() != replica_->area();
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
    if (!std::exchange(isShown_, true)) {
        framesSinceChange_ = framesBetweenChanges;
        Q_EMIT shownChanged();
    }
    layer_->forget();
    Q_EMIT frameWanted();
}

void DetachedLayer::showFrame(std::span<const ShownImage> images) {
    if (!isShown_)
        return;
    // A hidden window's frames are not drawn; nor are the layer's.
    if (!layer_ || !window_->isExposed()) {
        putAway();
        return;
    }
    // Only where the item draws now or drew before: the wave of a quiet sound covers a band of the card, the comet a
    // few points of it.
    QRectF drawn;
    for (const ShownImage& image : images)
        drawn |= image.reach();
    const QRect now = drawn.toAlignedRect();
    const QRect area = std::exchange(drawn_, now) | now;
    layer_->paint(area, [&](QPainter& painter) {
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(QPointF{}, beneath_);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        replica_->drawItem(painter, images);
        replica_->drawAbove(painter);
    });
    ++framesSinceChange_;
}

void DetachedLayer::putAway() {
    replica_.reset();
    framesUnseen_ = 0;
    if (!isShown_)
        return;
    isShown_ = false;
    if (layer_)
        layer_->hide();
    Q_EMIT shownChanged();
}

}  // namespace lq
