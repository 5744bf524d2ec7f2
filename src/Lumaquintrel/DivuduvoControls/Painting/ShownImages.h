#pragma once

#include <QImage>
#include <QRectF>
#include <QSGNode>
#include <QTransform>

#include <memory>
#include <optional>
#include <span>
#include <vector>

class QPainter;
class QQuickWindow;
class QSGImageNode;
class QSGTexture;

namespace lq {

/// Part of an image as a node of the scene graph lays it on the window: `source` in the image's pixels, stretched to
/// `target` in the node's points, which `transform` takes to the item's.
struct ShownImage {
    QImage image;
    QRectF source;
    QRectF target;
    bool isSmoothed = true;
    QTransform transform;

    /// Where it lies in the item's points.
    [[nodiscard]] QRectF reach() const { return transform.mapRect(target); }

    /// The same part of the same image, laid alike.
    friend bool operator==(const ShownImage& one, const ShownImage& other) {
        return one.image.cacheKey() == other.image.cacheKey() && one.source == other.source &&
               one.target == other.target && one.isSmoothed == other.isSmoothed && one.transform == other.transform;
    }
};

/// An item whose nodes show nothing but images, and which can list them: what it shows in part of the window
/// can then be drawn again outside the scene, as the software renderer draws it (see `SceneReplica`).
class ShowsImages {
public:
    ShowsImages() = default;
    ShowsImages(const ShowsImages&) = delete;
    ShowsImages& operator=(const ShowsImages&) = delete;

    /// What the item's nodes show over `area` (in the item's points) in this frame, in the order drawn: nothing while
    /// they show nothing there, and no list while they show anything else there. Asked while the window synchronizes.
    [[nodiscard]] virtual std::optional<std::vector<ShownImage>> shownImages(const QRectF& area) const = 0;

protected:
    /// Those of `images` that lie over `area`.
    [[nodiscard]] static std::vector<ShownImage> over(std::span<const ShownImage> images, const QRectF& area);
    ~ShowsImages() = default;
};

/// Shows images as image nodes, with a texture for each image.
class ShownImagesNode : public QSGNode {
public:
    ShownImagesNode();
    ShownImagesNode(const ShownImagesNode&) = delete;
    ShownImagesNode& operator=(const ShownImagesNode&) = delete;
    ~ShownImagesNode() override;

    void show(QQuickWindow& window, std::span<const ShownImage> images);

    /// Shows nothing, yet keeps the nodes for the next `show`.
    void hide();

private:
    struct Texture {
        /// The image's cache key.
        qint64 image;
        std::unique_ptr<QSGTexture> texture;
    };

    std::vector<Texture> textures_;
    /// Children, which the node deletes with itself.
    std::vector<QSGImageNode*> nodes_;
};

/// Draws `images` in the painter's item coordinates, each as the software renderer draws an image node.
void drawShownImages(QPainter& painter, std::span<const ShownImage> images);

}  // namespace lq
