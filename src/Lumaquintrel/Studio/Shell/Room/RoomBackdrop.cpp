#include "Lumaquintrel/Studio/Shell/Room/RoomBackdrop.h"

#include "Lumaquintrel/DivuduvoControls/Look/StudioMetrics.h"
#include "Lumaquintrel/DivuduvoControls/Look/StudioPalette.h"
#include "Lumaquintrel/DivuduvoControls/Painting/RoundedRectangle.h"

#include <QPainter>
#include <QQuickWindow>
#include <QRandomGenerator>

#include <vector>

namespace lq {
namespace {

constexpr int grainSide = 160;
constexpr float grainOpacity = 0.04F;

/// Coloured noise without its colour, already laid over the background.
QImage grainImage() {
    QRandomGenerator noise;
    QImage tile{grainSide, grainSide, QImage::Format_RGB32};
    for (int y = 0; y < grainSide; ++y) {
        for (int x = 0; x < grainSide; ++x) {
            const int grey = qGray(noise.generate());
            tile.setPixelColor(x, y,
                               StudioPalette::mixed(StudioPalette::windowBackground, {grey, grey, grey}, grainOpacity));
        }
    }
    return tile;
}

const QImage& grain() {
    static const QImage tile = grainImage();
    return tile;
}

/// The grain's tile repeated twice each way. The window walks over every node of its scene in each frame, however
/// little it draws, and a ground of larger tiles is a quarter as many nodes: a fifth of the scene, behind every page.
constexpr int tilesAlong = 2;
constexpr int groundTileSide = tilesAlong * grainSide;

const QImage& groundTile() {
    static const QImage tile = [] {
        QImage tiles{groundTileSide, groundTileSide, QImage::Format_RGB32};
        QPainter painter{&tiles};
        painter.fillRect(tiles.rect(), QBrush{grain()});
        return tiles;
    }();
    return tile;
}

/// The part of the ground that `pixels` covers, at `scale` pixels a point: the outline's edge cuts the grain.
QImage cornerImage(const QRectF& bounds, const QRect& pixels, double scale) {
    QImage image{pixels.size(), QImage::Format_ARGB32_Premultiplied};
    image.fill(Qt::transparent);
    image.setDevicePixelRatio(scale);
    QPainter painter{&image};
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.translate(-QPointF{pixels.topLeft()} / scale);
    // One grain to a pixel: finer on a fine screen, and quicker to draw than scaled.
    QBrush ground{grain()};
    ground.setTransform(QTransform::fromScale(1 / scale, 1 / scale));
    painter.fillPath(roundedRectangle(bounds, CornerRadii::all(StudioMetrics::windowCornerRadius)), ground);
    return image;
}

/// The ground's images, where they lie.
std::vector<ShownImage> groundImages(const QRectF& bounds, double scale) {
    const QRect pixels = QRectF{bounds.topLeft() * scale, bounds.size() * scale}.toAlignedRect();
    const int corner = std::min(
        {qCeil(cornerReach(StudioMetrics::windowCornerRadius) * scale), pixels.width() / 2, pixels.height() / 2});
    std::vector<ShownImage> images;
    const auto show = [&](const QImage& image, const QRect& target, QPoint source) {
        images.push_back({.image = image,
                          .source = QRectF{source, target.size()},
                          .target = QRectF{QPointF{target.topLeft()} / scale, QSizeF{target.size()} / scale},
                          .isSmoothed = false});
    };

    const QPoint across{pixels.width() - corner, 0};
    const QPoint down{0, pixels.height() - corner};
    for (const QPoint offset : {QPoint{}, across, down, across + down}) {
        const QRect cell{pixels.topLeft() + offset, QSize{corner, corner}};
        if (!cell.isEmpty())
            show(cornerImage(bounds, cell, scale), cell, {});
    }

    // The grain lies as it would on a tiling from the item's origin.
    const QRect middle = pixels.adjusted(0, corner, 0, -corner);
    const QRect top{pixels.left() + corner, pixels.top(), pixels.width() - 2 * corner, corner};
    for (const QRect& area : {top, middle, top.translated(down)}) {
        if (area.isEmpty())
            continue;
        for (int y = area.top() - area.top() % groundTileSide; y <= area.bottom(); y += groundTileSide) {
            for (int x = area.left() - area.left() % groundTileSide; x <= area.right(); x += groundTileSide) {
                const QRect piece = area.intersected({x, y, groundTileSide, groundTileSide});
                show(groundTile(), piece, piece.topLeft() - QPoint{x, y});
            }
        }
    }
    return images;
}

}  // namespace

RoomBackdrop::RoomBackdrop(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
}

void RoomBackdrop::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size())
        update();
}

void RoomBackdrop::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemDevicePixelRatioHasChanged)
        update();
}

QSGNode* RoomBackdrop::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    // Drawn afresh only when the window's size or its pixels change.
    if (width() <= 0 || height() <= 0) {
        delete old;
        images_.clear();
        return nullptr;
    }
    images_ = groundImages(boundingRect(), window()->effectiveDevicePixelRatio());
    auto* const node = old ? static_cast<ShownImagesNode*>(old) : new ShownImagesNode;
    node->show(*window(), images_);
    return node;
}

std::optional<std::vector<ShownImage>> RoomBackdrop::shownImages(const QRectF& area) const {
    return over(images_, area);
}

}  // namespace lq
