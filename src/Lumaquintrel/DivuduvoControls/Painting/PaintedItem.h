#pragma once

#include "Lumaquintrel/DivuduvoControls/Painting/ShownImages.h"

#include <QImage>
#include <QMarginsF>
#include <QMetaObject>
#include <QQuickItem>

#include <array>
#include <vector>

namespace lq {

/// An item drawn with QPainter that looks the same on every renderer. Unlike QQuickPaintedItem it paints on the main
/// thread, so `paint` may read a presenter, and it may draw beyond its bounds, as a shadow must. It paints only when
/// asked to and while visible; moving or fading it costs no painting.
class PaintedItem : public QQuickItem, public ShowsImages {
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit PaintedItem(QQuickItem* parent = nullptr);

    [[nodiscard]] std::optional<std::vector<ShownImage>> shownImages(const QRectF& area) const override;

    /// Paints again before the next frame.
    Q_INVOKABLE void redraw();

    /// Paints again for the next frame without changing the item: the new pixels go straight into the image that the
    /// window already shows, as the window synchronizes. For a layer that changes many times a second in place. A
    /// changed item costs each frame more than its own pixels: the window checks again what lies under a resting
    /// pointer, in case something moved. Falls back to `redraw` where there is no image yet.
    void redrawInPlace();

protected:
    /// Draws in the item's coordinates, antialiased, on a clear ground.
    virtual void paint(QPainter& painter) = 0;

    /// How far the drawing reaches beyond the item's bounds.
    [[nodiscard]] virtual QMarginsF overhang() const { return {}; }

    /// The part of the item, in its coordinates, where `paint` leaves ink; what it draws elsewhere is lost. Only this
    /// much is cleared, kept and composed into the window, so a layer that changes every frame and covers little of
    /// its bounds costs each frame only that. By default the bounds with their overhang.
    [[nodiscard]] virtual QRectF inkRect() const { return paintedRect() + overhang(); }

    /// The size at which `paint` draws; the item's by default. A drawing that is the same all along its middle, as a
    /// plain card's is, may be drawn smaller: the window then stretches its middle row and column of pixels to the
    /// item's size, so that the item holds the pixels of its edges and corners only. Stretched by whole pixels.
    [[nodiscard]] virtual QSizeF paintedSize() const { return size(); }
    /// Where `paint` draws, in the item's coordinates.
    [[nodiscard]] QRectF paintedRect() const { return {{}, paintedSize()}; }

    /// Whether `paint` would leave every pixel clear. Such an item has no image at all, which spares lists the
    /// clearing and the upload of an image for each of their many empty row backgrounds.
    [[nodiscard]] virtual bool isBlank() const { return false; }

    /// Redraws whenever a property that `source`'s own class declares changes. Call it from a constructor with `this`.
    void redrawOnChangesOf(const QObject* source, const QMetaObject& itsClass);

    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    /// Fills `image_` from `paint`, or leaves it null where nothing would be drawn; `isInPlace` for a redraw in place.
    void paintImage(bool isInPlace);
    void followWindow(QQuickWindow* window);
    void syncInPlace();
    /// Whether the window draws the item's image pixel for pixel: unscaled, unturned and at whole pixels. A stretch
    /// then looks the same unsmoothed, which the software renderer draws several times faster: smoothed, the cards
    /// of a page took most of the frame that shows it.
    [[nodiscard]] bool isDrawnSharp() const;
    /// Looks at every frame whether a node drawn sharp still may be, while there is one.
    void followSharpness();
    /// Whether the node shows the image unsmoothed.
    [[nodiscard]] bool isShownSharp() const;
    void checkSharpness();
    /// Lays the image on the window, in the node.
    void showPatches();

    QImage image_;
    /// The image that the window showed before `image_`, kept for the next redraw in place.
    QImage spare_;
    QRectF imageRect_;
    /// How much wider and taller the item is than its drawing, in pixels.
    QSize stretch_;
    /// The pixel of `image_` whose row and column are stretched.
    QPoint middle_;
    bool isStale_ = true;
    /// The node that shows `image_`, while the window has one. Set and read only while the window synchronizes, or
    /// on the main thread while the render thread waits.
    ShownImagesNode* node_ = nullptr;
    /// What the node shows.
    std::vector<ShownImage> patches_;
    std::array<QMetaObject::Connection, 1> windowConnections_;
    QMetaObject::Connection inPlace_;
    QMetaObject::Connection sharpnessCheck_;
};

}  // namespace lq
