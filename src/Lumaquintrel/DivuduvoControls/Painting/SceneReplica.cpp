#include "Lumaquintrel/DivuduvoControls/Painting/SceneReplica.h"

#include <QPainter>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <cmath>

namespace lq {
namespace {

/// Below this the renderer draws a subtree not at all.
constexpr double leastOpacity = 0.001;

/// Whether `item` lies in its parent only moved, neither scaled, turned nor transformed.
bool isMovedOnly(QQuickItem& item) {
    QQmlListProperty<QQuickTransform> transforms = item.transform();
    return item.scale() == 1 && item.rotation() == 0 && transforms.count(&transforms) == 0;
}

}  // namespace

/// Goes over the window's items in the order that the renderer draws them, and takes the images of each that draws
/// over the area, beneath the item and above it.
class SceneReplica::Walk {
public:
    Walk(SceneReplica& replica, const QQuickItem& item) : replica_(replica), item_(item) {}

    /// False where something over the area cannot be replicated.
    bool visit(QQuickItem& at, QPointF parentOrigin, double opacity, QRectF clip) {
        if (!at.isVisible())
            return true;
        opacity *= at.opacity();
        if (opacity < leastOpacity)
            return true;
        const QRectF& area = replica_.area_;
        if (!isMovedOnly(at)) {
            // Only where it is drawn: a turned tooltip far from the area keeps nothing from it.
            const QRectF reach = at.mapRectToScene(at.boundingRect() | at.childrenRect());
            return !reach.intersects(clip & area);
        }
        const QPointF origin = parentOrigin + at.position();
        if (at.clip())
            clip &= QRectF{origin, at.size()};
        if (!clip.intersects(area))
            return true;

        const QList<QQuickItem*> children = at.childItems();
        // Nearly always all at the same height, and so drawn in order, each after their parent.
        if (std::ranges::all_of(children, [](const QQuickItem* child) { return child->z() == 0; })) {
            if (!take(at, origin, opacity, clip))
                return false;
            return std::ranges::all_of(children,
                                       [&](QQuickItem* child) { return visit(*child, origin, opacity, clip); });
        }
        QList<QQuickItem*> inOrder = children;
        std::ranges::stable_sort(inOrder, {}, &QQuickItem::z);
        const auto firstAbove = std::ranges::find_if(inOrder, [](const QQuickItem* child) { return child->z() >= 0; });
        // Children below their parent are drawn before it.
        for (auto child = inOrder.begin(); child != firstAbove; ++child) {
            if (!visit(**child, origin, opacity, clip))
                return false;
        }
        if (!take(at, origin, opacity, clip))
            return false;
        for (auto child = firstAbove; child != inOrder.end(); ++child) {
            if (!visit(**child, origin, opacity, clip))
                return false;
        }
        return true;
    }

private:
    /// Takes what the item itself draws.
    bool take(QQuickItem& at, QPointF origin, double opacity, const QRectF& clip) {
        if (!at.flags().testFlag(QQuickItem::ItemHasContents))
            return true;
        const QRectF seen = clip & replica_.area_;
        Layer layer{.at = origin, .opacity = opacity, .clip = clip};
        if (&at == &item_) {
            replica_.item_ = std::move(layer);
            isPast_ = true;
            return true;
        }
        const auto* const lists = dynamic_cast<const ShowsImages*>(&at);
        // Any other item is taken to draw within its bounds.
        if (!lists)
            return !at.boundingRect().translated(origin).intersects(seen);
        std::optional<std::vector<ShownImage>> images = lists->shownImages(seen.translated(-origin));
        if (!images)
            return false;
        if (images->empty())
            return true;
        layer.images = std::move(*images);
        (isPast_ ? replica_.above_ : replica_.beneath_).push_back(std::move(layer));
        return true;
    }

    SceneReplica& replica_;
    const QQuickItem& item_;
    bool isPast_ = false;
};

std::optional<SceneReplica> SceneReplica::of(QQuickItem& item) {
    QQuickWindow* const window = item.window();
    if (!window || !item.isVisible() || item.width() <= 0 || item.height() <= 0)
        return std::nullopt;
    // At whole pixels, so that a window laid over it covers its pixels exactly.
    const QTransform toWindow = item.itemTransform(nullptr, nullptr);
    const double scale = window->effectiveDevicePixelRatio();
    const auto isWhole = [&](double length) { return std::abs(length * scale - std::round(length * scale)) < 1e-6; };
    if (toWindow.type() > QTransform::TxTranslate || !isWhole(toWindow.dx()) || !isWhole(toWindow.dy()) ||
        !isWhole(item.width()) || !isWhole(item.height()))
        return std::nullopt;

    SceneReplica replica;
    replica.area_ = {QPointF{toWindow.dx(), toWindow.dy()}, item.size()};
    replica.ground_ = window->color();
    Walk walk{replica, item};
    QQuickItem* const root = window->contentItem();
    if (!walk.visit(*root, -root->position(), 1, replica.area_))
        return std::nullopt;
    return replica;
}

void SceneReplica::draw(QPainter& painter, const Layer& layer) const {
    painter.save();
    painter.translate(-area_.topLeft());
    painter.setClipRect(layer.clip);
    painter.setOpacity(layer.opacity);
    painter.translate(layer.at);
    drawShownImages(painter, layer.images);
    painter.restore();
}

void SceneReplica::drawBeneath(QPainter& painter) const {
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(QRectF{QPointF{}, area_.size()}, ground_);
    painter.restore();
    for (const Layer& layer : beneath_)
        draw(painter, layer);
}

void SceneReplica::drawItem(QPainter& painter, std::span<const ShownImage> images) const {
    Layer layer = item_;
    layer.images.assign(images.begin(), images.end());
    draw(painter, layer);
}

void SceneReplica::drawAbove(QPainter& painter) const {
    for (const Layer& layer : above_)
        draw(painter, layer);
}

}  // namespace lq
