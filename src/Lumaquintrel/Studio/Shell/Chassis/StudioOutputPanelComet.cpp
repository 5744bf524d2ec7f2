#include "Lumaquintrel/Studio/Shell/Chassis/StudioOutputPanelComet.h"

#include "AppState/Rules/Meters/OutputPanel.h"
#include "Lumaquintrel/Studio/Shell/Chassis/OutputPanelPresenter.h"

#include <QLinearGradient>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTransformNode>

#include <algorithm>
#include <cmath>

namespace lq {
namespace {

constexpr double tailThickness = 1.5;
constexpr double headSize = 2;

/// A clear image that covers `size` points on whole pixels, ready to paint on in points.
QImage canvasFor(QSizeF size, double scale) {
    QImage image{
        QSize{static_cast<int>(std::ceil(size.width() * scale)), static_cast<int>(std::ceil(size.height() * scale))},
        QImage::Format_ARGB32_Premultiplied};
    image.fill(Qt::transparent);
    image.setDevicePixelRatio(scale);
    return image;
}

/// The streak behind the head, `length` long: bright at the head, clear at its far end.
QImage tailImage(double length, QColor color, double scale) {
    QImage image = canvasFor({length, tailThickness}, scale);
    QPainter painter{&image};
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient{0, 0, length, 0};
    QColor bright = color;
    bright.setAlphaF(0.95F);
    QColor clear = color;
    clear.setAlphaF(0);
    gradient.setColorAt(0, bright);
    gradient.setColorAt(1, clear);
    const double radius = std::min(tailThickness, length) / 2;
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawRoundedRect(QRectF{0, 0, length, tailThickness}, radius, radius);
    return image;
}

QImage headImage(QColor color, double scale) {
    QImage image = canvasFor({headSize, headSize}, scale);
    QPainter painter{&image};
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawEllipse(QRectF{0, 0, headSize, headSize});
    return image;
}

QSGImageNode* imageNode(QQuickWindow& window) {
    QSGImageNode* node = window.createImageNode();
    node->setOwnsTexture(true);
    node->setFiltering(QSGTexture::Linear);
    return node;
}

QRectF pointsOf(const QImage& image) {
    return {QPointF{}, image.deviceIndependentSize()};
}

/// Where the head lies in the comet's points, and the tail.
QRectF headRect(const QImage& head) {
    return pointsOf(head).translated(-headSize / 2, -headSize / 2);
}

QRectF tailRect(const QImage& tail) {
    return pointsOf(tail).translated(0, -tailThickness / 2);
}

/// Where the comet lies in the card: its head at `x` on the line, mirrored on the way back, so that the tail always
/// trails. In single precision, as a node's matrix is.
QMatrix4x4 cometMatrix(double x, bool isMovingRight) {
    QMatrix4x4 matrix;
    matrix.translate(static_cast<float>(x), static_cast<float>(StudioOutputPanelComet::lineY));
    if (isMovingRight)
        matrix.scale(-1, 1);
    return matrix;
}

}  // namespace

StudioOutputPanelComet::StudioOutputPanelComet(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    connect(this, &StudioOutputPanelComet::lookChanged, this, [this] {
        laidHead_ = {};
        laidTailLength_ = -1;
        layer_.showFrame(laidImages());
        update();
    });
    connect(&layer_, &DetachedLayer::frameWanted, this, [this] { layer_.showFrame(laidImages()); });
    // Put away outside a frame of the window, the layer leaves the scene to show the comet where it is.
    connect(&layer_, &DetachedLayer::shownChanged, this, [this] {
        if (!layer_.isShown() && hasMoved_ && window())
            window()->update();
    });
}

void StudioOutputPanelComet::setPresenter(OutputPanelPresenter* presenter) {
    if (presenter == presenter_)
        return;
    for (const QMetaObject::Connection& connection : presenterConnections_)
        disconnect(connection);
    presenter_ = presenter;
    if (presenter_) {
        presenterConnections_ = {
            connect(presenter_, &OutputPanelPresenter::dotChanged, this,
                    [this] {
                        layer_.setWanted(isRunning());
                        update();
                    }),
            connect(presenter_, &OutputPanelPresenter::dotMoved, this,
                    [this] {
                        hasMoved_ = true;
                        if (layer_.isShown())
                            layer_.showFrame(laidImages());
                        else if (window())
                            window()->update();
                    }),
        };
    }
    // A comet without a presenter rests.
    layer_.setWanted(isRunning());
    Q_EMIT lookChanged();
}

double StudioOutputPanelComet::headX() const {
    return presenter_ ? presenter_->dotX() : OutputPanelDot::position(0).x;
}

std::optional<std::vector<ShownImage>> StudioOutputPanelComet::shownImages(const QRectF& /*area*/) const {
    if (nodes_.comet)
        return std::nullopt;
    return std::vector<ShownImage>{};
}

std::vector<ShownImage> StudioOutputPanelComet::laidImages() {
    if (!presenter_ || !window())
        return {};
    const double scale = window()->effectiveDevicePixelRatio();
    if (laidHead_.isNull() || laidHead_.devicePixelRatio() != scale)
        laidHead_ = headImage(color_, scale);
    const QTransform at = cometMatrix(presenter_->dotX(), presenter_->isDotMovingRight()).toTransform();
    std::vector<ShownImage> images;
    if (const double tail = presenter_->dotTail(); tail > 0) {
        if (tail != std::exchange(laidTailLength_, tail) || laidTail_.devicePixelRatio() != scale)
            laidTail_ = tailImage(tail, color_, scale);
        images.push_back(
            {.image = laidTail_, .source = laidTail_.rect(), .target = tailRect(laidTail_), .transform = at});
    }
    images.push_back({.image = laidHead_, .source = laidHead_.rect(), .target = headRect(laidHead_), .transform = at});
    return images;
}

bool StudioOutputPanelComet::isRunning() const {
    return presenter_ && presenter_->isDotRunning();
}

void StudioOutputPanelComet::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemSceneChange)
        followWindow(data.window);  // NOLINT(cppcoreguidelines-pro-type-union-access): the member the change names
    if (change == ItemDevicePixelRatioHasChanged)
        update();
}

void StudioOutputPanelComet::followWindow(QQuickWindow* window) {
    for (const QMetaObject::Connection& connection : windowConnections_)
        disconnect(connection);
    // The window that had them disposes of the nodes, as does one whose scene graph goes.
    nodes_ = {};
    if (!window)
        return;
    windowConnections_ = {
        connect(
            window, &QQuickWindow::beforeSynchronizing, this,
            [this] {
                if (std::exchange(hasMoved_, false) && nodes_.comet)
                    place();
            },
            Qt::DirectConnection),
        connect(
            window, &QQuickWindow::sceneGraphInvalidated, this, [this] { nodes_ = {}; }, Qt::DirectConnection),
    };
}

QSGNode* StudioOutputPanelComet::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    if (!isRunning()) {
        delete old;
        nodes_ = {};
        return nullptr;
    }
    const bool isNew = !old;
    if (isNew) {
        nodes_.comet = new QSGTransformNode;
        nodes_.head = imageNode(*window());
    }
    const QImage head = headImage(color_, window()->effectiveDevicePixelRatio());
    nodes_.head->setTexture(window()->createTextureFromImage(head));
    nodes_.head->setSourceRect(head.rect());
    nodes_.head->setRect(headRect(head));
    if (isNew)
        nodes_.comet->appendChildNode(nodes_.head);
    paintedTail_ = -1;
    place();
    return nodes_.comet;
}

void StudioOutputPanelComet::place() {
    if (!presenter_)
        return;
    nodes_.comet->setMatrix(cometMatrix(presenter_->dotX(), presenter_->isDotMovingRight()));

    // Only while it grows does the tail need painting again.
    const double tail = presenter_->dotTail();
    if (tail == std::exchange(paintedTail_, tail))
        return;
    if (tail <= 0) {
        if (nodes_.tail)
            nodes_.tail->setRect(QRectF{});
        return;
    }
    // Under the head; added once it has an image, since a node without one cannot be drawn.
    const bool isNew = !nodes_.tail;
    if (isNew)
        nodes_.tail = imageNode(*window());
    const QImage image = tailImage(tail, color_, window()->effectiveDevicePixelRatio());
    nodes_.tail->setTexture(window()->createTextureFromImage(image));
    nodes_.tail->setSourceRect(image.rect());
    nodes_.tail->setRect(tailRect(image));
    if (isNew)
        nodes_.comet->prependChildNode(nodes_.tail);
}

}  // namespace lq
