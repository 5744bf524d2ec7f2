#include "Lumaquintrel/DivuduvoControls/Painting/PaintedItem.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>
#include <vector>

namespace lq {

namespace {

/// The longest piece of a strip, in pixels.
constexpr int longestPiece = 256;

/// How long each piece of a strip is that stretches one pixel by `by`: as even as the fewest pieces allow.
int pieceLength(int by) {
    const int length = by + 1;
    const int pieces = (length + longestPiece - 1) / longestPiece;
    return (length + pieces - 1) / pieces;
}

/// The middle column (or row, for a stretch down) of `image` at `at`, repeated `length` times. Where it is opaque
/// throughout, it is an image without alpha, which the software renderer knows hides what lies beneath.
QImage stripOf(const QImage& image, QPoint at, bool isAcross, int length) {
    QImage strip{isAcross ? QSize{length, image.height()} : QSize{image.width(), length},
                 QImage::Format_ARGB32_Premultiplied};
    bool isOpaque = true;
    for (int y = 0; y < strip.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(strip.scanLine(y));
        const auto* from = reinterpret_cast<const QRgb*>(image.constScanLine(isAcross ? y : at.y()));
        if (isAcross)
            std::fill_n(line, length, from[at.x()]);
        else
            std::copy_n(from, image.width(), line);
        isOpaque = isOpaque && std::all_of(line, line + strip.width(), [](QRgb pixel) { return qAlpha(pixel) == 255; });
    }
    if (isOpaque)
        strip.reinterpretAsFormat(QImage::Format_RGB32);
    return strip;
}

/// The patches that lay `image` on the window at `rect`, its `middle` pixel's row and column stretched by `stretch`
/// pixels: the image alone where nothing is stretched, or up to nine parts of it. A stretch along one side only is
/// drawn from a strip of the middle column or row repeated, in pieces drawn pixel for pixel rather than from its one
/// pixel scaled: whatever changes over such a band, as the output panel does in every frame while sound plays, makes
/// the software renderer draw the band beneath it again, and it draws a scaled image several times as slowly.
std::vector<ShownImage> patchesOf(const QImage& image, const QRectF& rect, QPoint middle, QSize stretch, bool isSharp) {
    struct Span {
        int from;
        int to;
        int stretch;  ///< Of this span's one pixel.
        int shift;    ///< By what is stretched before it.
        bool isStrip = false;
    };
    const bool isAcross = stretch.width() > 0 && stretch.height() <= 0;
    const bool hasStrip = isAcross || (stretch.height() > 0 && stretch.width() <= 0);
    const auto spans = [&](int length, int at, int by) {
        std::vector<Span> cut;
        if (by <= 0) {
            cut.push_back({0, length, 0, 0});
            return cut;
        }
        if (at > 0)
            cut.push_back({0, at, 0, 0});
        if (hasStrip) {
            const int piece = pieceLength(by);
            for (int from = 0; from < by + 1; from += piece)
                cut.push_back({0, std::min(piece, by + 1 - from), 0, at + from, true});
        } else {
            cut.push_back({at, at + 1, by, 0});
        }
        if (at + 1 < length)
            cut.push_back({at + 1, length, 0, by});
        return cut;
    };
    const QPoint at{std::clamp(middle.x(), 0, image.width() - 1), std::clamp(middle.y(), 0, image.height() - 1)};
    const std::vector<Span> columns = spans(image.width(), at.x(), stretch.width());
    const std::vector<Span> rows = spans(image.height(), at.y(), stretch.height());
    const QImage strip =
        hasStrip ? stripOf(image, at, isAcross, pieceLength(isAcross ? stretch.width() : stretch.height())) : QImage{};
    // A middle stretched both ways that is clear, as an outline's is, would draw nothing, yet be drawn again under
    // whatever changes over it.
    const bool isMiddleClear = qAlpha(reinterpret_cast<const QRgb*>(image.constScanLine(at.y()))[at.x()]) == 0;
    const double scale = image.devicePixelRatio();
    std::vector<ShownImage> patches;
    for (const Span& row : rows) {
        for (const Span& column : columns) {
            if (row.stretch > 0 && column.stretch > 0 && isMiddleClear)
                continue;
            patches.push_back({
                .image = row.isStrip || column.isStrip ? strip : image,
                .source = QRectF{QPointF(column.from, row.from), QPointF(column.to, row.to)},
                .target = {rect.left() + (column.from + column.shift) / scale,
                           rect.top() + (row.from + row.shift) / scale,
                           (column.to - column.from + column.stretch) / scale,
                           (row.to - row.from + row.stretch) / scale},
                .isSmoothed = !isSharp,
            });
        }
    }
    return patches;
}

}  // namespace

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
    static const int redrawIndex = staticMetaObject.indexOfMethod("redraw()");
    // By index: connecting by QMetaMethod compares the two signatures as text each time, which for the dozen
    // properties of a shape in each row of a long list came to more than the rest of making the shape.
    for (int index = itsClass.propertyOffset(); index < itsClass.propertyCount(); ++index) {
        if (const QMetaProperty property = itsClass.property(index); property.hasNotifySignal())
            QMetaObject::connect(source, property.notifySignalIndex(), this, redrawIndex);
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
    paintImage(false);
}

void PaintedItem::paintImage(bool isInPlace) {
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
    // The image on screen is its texture's too until the next takes its place, and painting into it would copy it
    // first. A layer redrawn in place paints by turns into two images, which keep their storage: a new one each frame
    // would cost fresh pages to fault in. Any other redraw starts a new image, which costs less than the copy.
    if (!image_.isNull() && !image_.isDetached()) {
        QImage shown = std::exchange(image_, isInPlace ? std::exchange(spare_, {}) : QImage{});
        if (isInPlace)
            spare_ = std::move(shown);
    }
    if (!isInPlace)
        spare_ = QImage{};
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
    disconnect(std::exchange(sharpnessCheck_, {}));
    // The window that had it disposes of its node, as does one whose scene graph goes.
    node_ = nullptr;
    if (!window)
        return;
    windowConnections_ = {
        connect(
            window, &QQuickWindow::sceneGraphInvalidated, this, [this] { node_ = nullptr; }, Qt::DirectConnection),
    };
}

bool PaintedItem::isDrawnSharp() const {
    // Only a stretch is smoothed; and only the software renderer smooths pixel by pixel.
    if ((stretch_.width() <= 0 && stretch_.height() <= 0) ||
        window()->rendererInterface()->graphicsApi() != QSGRendererInterface::Software)
        return false;
    // Where the item's points land in the window: pixel for pixel only where that is a move alone, by whole pixels.
    const QTransform toWindow = itemTransform(nullptr, nullptr);
    if (toWindow.type() > QTransform::TxTranslate)
        return false;
    const double scale = window()->effectiveDevicePixelRatio();
    const auto isWhole = [&](double length) { return std::abs(length * scale - std::round(length * scale)) < 1e-6; };
    return isWhole(toWindow.dx()) && isWhole(toWindow.dy()) && isWhole(imageRect_.x()) && isWhole(imageRect_.y());
}

void PaintedItem::followSharpness() {
    // An item that moves or turns is not drawn again, but its stretch must be smoothed wherever it no longer lies on
    // whole pixels. Only one drawn sharp can be wrong, so only such an item looks at every frame.
    const bool isWatched = isShownSharp();
    if (isWatched == static_cast<bool>(sharpnessCheck_))
        return;
    if (isWatched) {
        sharpnessCheck_ = connect(window(), &QQuickWindow::beforeSynchronizing, this, &PaintedItem::checkSharpness,
                                  Qt::DirectConnection);
    } else {
        disconnect(std::exchange(sharpnessCheck_, {}));
    }
}

bool PaintedItem::isShownSharp() const {
    return node_ && !patches_.empty() && !patches_.front().isSmoothed;
}

void PaintedItem::checkSharpness() {
    // Smoothed from now on, until it is painted again.
    if (isShownSharp() && !isDrawnSharp()) {
        for (ShownImage& patch : patches_)
            patch.isSmoothed = true;
        node_->show(*window(), patches_);
    }
    followSharpness();
}

void PaintedItem::showPatches() {
    patches_ = patchesOf(image_, imageRect_, middle_, stretch_, isDrawnSharp());
    node_->show(*window(), patches_);
    followSharpness();
}

std::optional<std::vector<ShownImage>> PaintedItem::shownImages(const QRectF& area) const {
    if (!node_)
        return std::vector<ShownImage>{};
    return over(patches_, area);
}

void PaintedItem::syncInPlace() {
    disconnect(std::exchange(inPlace_, {}));
    // A redraw that changed the item was painted as the window polished.
    if (!isStale_ || !node_ || !isVisible())
        return;
    paintImage(true);
    if (image_.isNull()) {
        node_->hide();
        patches_.clear();
        return;
    }
    showPatches();
}

QSGNode* PaintedItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    if (image_.isNull()) {
        delete old;
        node_ = nullptr;
        patches_.clear();
        followSharpness();
        return nullptr;
    }
    node_ = old ? static_cast<ShownImagesNode*>(old) : new ShownImagesNode;
    showPatches();
    return node_;
}

}  // namespace lq
