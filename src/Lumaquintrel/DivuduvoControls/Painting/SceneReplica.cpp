#include "Lumaquintrel/DivuduvoControls/Painting/SceneReplica.h"

#include <QPainter>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

namespace lq {
namespace {

/// Below this the renderer draws a subtree not at all.
constexpr double leastOpacity = 0.001;

/// How far beyond its bounds an item that does not list its images is taken to draw: its antialiased edges, or the
/// overhang of a glyph.
constexpr double unlistedReach = 3;

/// Whether `item` lies in its parent only moved, neither scaled, turned nor transformed.
bool isMovedOnly(QQuickItem& item) {
    QQmlListProperty<QQuickTransform> transforms = item.transform();
    return item.scale() == 1 && item.rotation() == 0 && transforms.count(&transforms) == 0;
}

/// Where an item draws, in its own points, as far as is known without its images: an item that has no size, as one
/// that draws from nodes placed at will may have, still draws about its origin.
QRectF reachOf(const QQuickItem& item) {
    return item.boundingRect().adjusted(-unlistedReach, -unlistedReach, unlistedReach, unlistedReach);
}

/// Whether anything of `item`'s subtree, where it lies turned or scaled, may draw over `seen` in the window.
bool reaches(QQuickItem& item, const QRectF& seen) {
    if (!item.isVisible() || item.opacity() < leastOpacity)
        return false;
    if (item.flags().testFlag(QQuickItem::ItemHasContents)) {
        QRectF drawn = reachOf(item);
        if (const auto* lists = dynamic_cast<const ShowsImages*>(&item)) {
            const std::optional<std::vector<ShownImage>> images = lists->shownImages(QRectF{-1e9, -1e9, 2e9, 2e9});
            for (const ShownImage& image : images.value_or(std::vector<ShownImage>{}))
                drawn |= image.reach();
        }
        if (item.mapRectToScene(drawn).intersects(seen))
            return true;
    }
    const QList<QQuickItem*> children = item.childItems();
    return std::ranges::any_of(children, [&](QQuickItem* child) { return reaches(*child, seen); });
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
        // A turned or scaled part cannot be drawn again, but keeps nothing from the area where none of it lies there.
        if (!isMovedOnly(at))
            return !reaches(at, clip & area);
        const QPointF origin = parentOrigin + at.position();
        if (at.clip())
            clip &= QRectF{origin, at.size()};
        if (!clip.intersects(area))
            return true;

        QList<QQuickItem*> children = at.childItems();
        // Nearly always all at z 0, and so drawn in order, each after their parent.
        if (!std::ranges::all_of(std::as_const(children), [](const QQuickItem* child) { return child->z() == 0; }))
            std::ranges::stable_sort(children, {}, &QQuickItem::z);
        const std::span<QQuickItem* const> inOrder{children.constData(), static_cast<std::size_t>(children.size())};
        // Children below their parent are drawn before it.
        const auto firstAbove = std::ranges::find_if(inOrder, [](const QQuickItem* child) { return child->z() >= 0; });
        const auto visitAll = [&](std::span<QQuickItem* const> some) {
            return std::ranges::all_of(some, [&](QQuickItem* child) { return visit(*child, origin, opacity, clip); });
        };
        return visitAll({inOrder.begin(), firstAbove}) && take(at, origin, opacity, clip) &&
               visitAll({firstAbove, inOrder.end()});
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
        if (!lists)
            return !reachOf(at).translated(origin).intersects(seen);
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
    // At whole points, where a window can be laid, and so that one laid over it covers its pixels exactly, at whole
    // pixels too.
    const QTransform toWindow = item.itemTransform(nullptr, nullptr);
    const double scale = window->effectiveDevicePixelRatio();
    const auto isWhole = [&](double length) {
        const auto isWholeAt = [&](double pixels) { return std::abs(pixels - std::round(pixels)) < 1e-6; };
        return isWholeAt(length) && isWholeAt(length * scale);
    };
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

void SceneReplica::draw(QPainter& painter, const Layer& layer, std::span<const ShownImage> images) const {
    painter.save();
    painter.translate(-area_.topLeft());
    // Within whatever the painter was clipped to already.
    painter.setClipRect(layer.clip, Qt::IntersectClip);
    painter.setOpacity(layer.opacity);
    painter.translate(layer.at);
    drawShownImages(painter, images);
    painter.restore();
}

void SceneReplica::drawBeneath(QPainter& painter) const {
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(QRectF{QPointF{}, area_.size()}, ground_);
    painter.restore();
    for (const Layer& layer : beneath_)
        draw(painter, layer, layer.images);
}

void SceneReplica::drawItem(QPainter& painter, std::span<const ShownImage> images) const {
    draw(painter, item_, images);
}

void SceneReplica::drawAbove(QPainter& painter) const {
    for (const Layer& layer : above_)
        draw(painter, layer, layer.images);
}

}  // namespace lq
