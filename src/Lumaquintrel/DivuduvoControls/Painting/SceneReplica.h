#pragma once

#include "Lumaquintrel/DivuduvoControls/Painting/ShownImages.h"

#include <QColor>
#include <QPointF>
#include <QRectF>

#include <optional>
#include <span>
#include <vector>

class QPainter;
class QQuickItem;

namespace lq {

/// What a window's software scene graph draws over one item's bounds, beneath the item and above it, taken from the
/// images that the items there list: so that the item's own pixels can be shown outside the scene, in a window of
/// their own laid over it, looking as they would in the scene.
class SceneReplica {
public:
    /// Nothing where anything drawn over the item's bounds is drawn otherwise than by images that their items list
    /// (see `ShowsImages`), or is turned or scaled; the item itself must lie unturned at whole points and pixels. An
    /// item that lists nothing is taken to draw within its bounds and a few points beyond.
    [[nodiscard]] static std::optional<SceneReplica> of(QQuickItem& item);

    /// The item's bounds in the window's points.
    [[nodiscard]] const QRectF& area() const { return area_; }

    /// Draws, on a painter whose origin is the area's top left, the window's ground and all that lies beneath the
    /// item.
    void drawBeneath(QPainter& painter) const;
    /// Draws `images` as the item's own node would show them, in the item's points.
    void drawItem(QPainter& painter, std::span<const ShownImage> images) const;
    /// Draws all that lies above the item.
    void drawAbove(QPainter& painter) const;

    friend bool operator==(const SceneReplica&, const SceneReplica&) = default;

private:
    /// One item's images, where they lie in the window, as opaque and as clipped as the item is.
    struct Layer {
        std::vector<ShownImage> images;
        QPointF at;
        double opacity = 1;
        QRectF clip;

        friend bool operator==(const Layer&, const Layer&) = default;
    };

    class Walk;

    /// Draws `images` as `layer` lies.
    void draw(QPainter& painter, const Layer& layer, std::span<const ShownImage> images) const;

    QRectF area_;
    QColor ground_;
    std::vector<Layer> beneath_;
    Layer item_;
    std::vector<Layer> above_;
};

}  // namespace lq
