#include "Lumaquintrel/DivuduvoControls/Painting/ShownImages.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>

#include <algorithm>
#include <iterator>

namespace lq {

std::vector<ShownImage> ShowsImages::over(std::span<const ShownImage> images, const QRectF& area) {
    std::vector<ShownImage> seen;
    std::ranges::copy_if(images, std::back_inserter(seen),
                         [&](const ShownImage& image) { return image.reach().intersects(area); });
    return seen;
}

ShownImagesNode::ShownImagesNode() = default;

ShownImagesNode::~ShownImagesNode() = default;

void ShownImagesNode::show(QQuickWindow& window, std::span<const ShownImage> images) {
    // One texture for each image: a stretched painting's patches share its image, the ground's tiles one tile.
    std::vector<Texture> textures;
    const auto textureOf = [&](const QImage& image) {
        const auto known = std::ranges::find(textures, image.cacheKey(), &Texture::image);
        if (known != textures.end())
            return known->texture.get();
        textures.push_back({image.cacheKey(), std::unique_ptr<QSGTexture>{window.createTextureFromImage(image)}});
        return textures.back().texture.get();
    };
    std::size_t index = 0;
    for (const ShownImage& image : images) {
        const bool isNew = index == nodes_.size();
        QSGImageNode* node = isNew ? window.createImageNode() : nodes_[index];
        node->setTexture(textureOf(image.image));
        node->setFiltering(image.isSmoothed ? QSGTexture::Linear : QSGTexture::Nearest);
        node->setSourceRect(image.source);
        node->setRect(image.target);
        // A renderer takes in a node as it joins, texture and all.
        if (isNew) {
            appendChildNode(node);
            nodes_.push_back(node);
        }
        ++index;
    }
    while (nodes_.size() > index) {
        removeChildNode(nodes_.back());
        delete nodes_.back();
        nodes_.pop_back();
    }
    // The old textures go once no node shows them.
    textures_ = std::move(textures);
}

void ShownImagesNode::hide() {
    for (QSGImageNode* node : nodes_)
        node->setRect(QRectF{});
}

void drawShownImages(QPainter& painter, std::span<const ShownImage> images) {
    // As the software renderer draws an image node: smoothed only where the node filters linearly, and never
    // antialiased, which would leave seams between the patches of a stretched image.
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const ShownImage& shown : images) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform, shown.isSmoothed);
        if (shown.transform.isIdentity()) {
            painter.drawImage(shown.target, shown.image, shown.source);
            continue;
        }
        painter.save();
        painter.setTransform(shown.transform, true);
        painter.drawImage(shown.target, shown.image, shown.source);
        painter.restore();
    }
}

}  // namespace lq
