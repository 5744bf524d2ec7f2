#include "Lumaquintrel/Studio/Shell/Chassis/StudioOutputScope.h"

#include "AppState/Rules/Meters/OutputPanel.h"
#include "AppState/Rules/Meters/OutputPanelGeometry.h"
#include "Lumaquintrel/Audio/AudioController.h"
#include "Lumaquintrel/DivuduvoControls/Painting/RoundedRectangle.h"
#include "Lumaquintrel/Studio/Shell/Chassis/StudioSafetyColors.h"
#include "Lumaquintrel/Studio/Shell/Chassis/WaveOutline.h"
#include "Lumaquintrel/Studio/Shell/Presenting/StudioContext.h"
#include "Platform/Runtime/FrameGrid.h"
#include "Platform/Runtime/Scheduler.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

namespace lq {
namespace {

namespace Geometry = OutputPanelGeometry;
constexpr double cornerRadius = 9;
constexpr int visibleBars = 35;
constexpr double pluckDecaySeconds = 0.3;
/// After this many frames the same as the one before, the scope lets its layer go: a tenth of a second at full pace.
constexpr int stillFramesToLetGo = 6;

double waveY(float value) {
    return Geometry::waveCentre - Geometry::waveHalfHeight * value;
}

/// The bar colour `fraction` of the way from the live end to the faded one.
QColor ramp(QColor live, QColor faded, double fraction) {
    return StudioPalette::mixed(live, faded, static_cast<float>(fraction));
}

QPen line(QColor color, double width) {
    QPen pen{color, width, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin};
    pen.setMiterLimit(10);
    return pen;
}

void fillBaseline(const PixelCanvas& canvas, QColor color) {
    fillRect(canvas, QRectF{0, Geometry::barCentre, Geometry::width, 1}, color);
}

}  // namespace

namespace {

/// Shows the canvas as a texture, which the software renderer draws only where something over it changed. A node that
/// painted the canvas itself would be drawn whole, and flushed to the screen whole, whenever anything over it moved,
/// as the idle comet does in every frame.
class CanvasTextureNode final : public QSGNode {
public:
    /// `image` in `rect`, in the item's points.
    void show(QQuickWindow& window, const QImage& image, const QRectF& rect) {
        std::unique_ptr<QSGTexture> texture{window.createTextureFromImage(image)};
        const bool isNew = image_ == nullptr;
        if (isNew) {
            image_ = window.createImageNode();
            image_->setFiltering(QSGTexture::Linear);
        }
        image_->setTexture(texture.get());
        // Each change tells the renderer apart, and the band that the wave covers seldom changes from one frame to the
        // next.
        if (image_->sourceRect() != QRectF{image.rect()})
            image_->setSourceRect(image.rect());
        if (image_->rect() != rect)
            image_->setRect(rect);
        if (isNew)
            appendChildNode(image_);
        // The old one goes once the node no longer shows it.
        texture_ = std::move(texture);
    }

private:
    /// A child, which the node deletes with itself.
    QSGImageNode* image_ = nullptr;
    std::unique_ptr<QSGTexture> texture_;
};

}  // namespace

StudioOutputScope::StudioOutputScope(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    connect(this, &StudioOutputScope::lookChanged, this, &StudioOutputScope::redraw);
    connect(this, &StudioOutputScope::paceChanged, this, &StudioOutputScope::repace);
    connect(this, &QQuickItem::visibleChanged, this, &StudioOutputScope::repace);
    connect(&layer_, &DetachedLayer::frameWanted, this,
            [this] { layer_.showFrame(std::array{canvasAt(painted_, canvasRect_)}); });
    // Put away outside a frame of the window, the layer leaves the scene to show what it showed.
    connect(&layer_, &DetachedLayer::shownChanged, this, [this] {
        if (!layer_.isShown() && isSceneBehind_ && window())
            window()->update();
    });
}

StudioOutputScope::~StudioOutputScope() = default;

void StudioOutputScope::classBegin() {
    QQuickItem::classBegin();
    context_ = &StudioContext::of(*this);
}

void StudioOutputScope::componentComplete() {
    QQuickItem::componentComplete();
    repace();
}

void StudioOutputScope::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size()) {
        isStale_ = true;
        update();
    }
}

void StudioOutputScope::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemSceneChange)
        followWindow(data.window);  // NOLINT(cppcoreguidelines-pro-type-union-access): the member the change names
    if (change == ItemDevicePixelRatioHasChanged) {
        isStale_ = true;
        update();
    }
}

void StudioOutputScope::followWindow(QQuickWindow* window) {
    for (const QMetaObject::Connection& connection : windowConnections_)
        disconnect(connection);
    // The window that had it disposes of its node, as does one whose scene graph goes.
    node_ = nullptr;
    isStale_ = true;
    if (!window)
        return;
    // For good rather than for each frame that needs it: the scope changes in nearly every frame that the window
    // draws, and a connection made and dropped each time would allocate each time.
    windowConnections_ = {
        connect(window, &QQuickWindow::beforeSynchronizing, this, &StudioOutputScope::syncInPlace,
                Qt::DirectConnection),
        connect(
            window, &QQuickWindow::sceneGraphInvalidated, this, [this] { node_ = nullptr; }, Qt::DirectConnection),
    };
}

void StudioOutputScope::redraw() {
    isStale_ = true;
    if (!window() || !isVisible())
        return;
    if (layer_.isShown()) {
        paintCanvas();
        isSceneBehind_ = true;
        layer_.showFrame(std::array{canvasAt(painted_, canvasRect_)});
        return;
    }
    // The first frame makes the node; later ones only paint again what it shows, as the window synchronizes. That
    // changes no item, so the window neither polishes nor looks again at what lies under a resting pointer.
    if (node_)
        window()->update();
    else
        update();
}

ShownImage StudioOutputScope::canvasAt(std::size_t index, const QRectF& rect) const {
    const QImage& canvas = canvases_.at(index);
    return {.image = canvas, .source = canvas.rect(), .target = rect};
}

void StudioOutputScope::syncInPlace() {
    // A redraw that made the node was painted as it was made.
    if (!node_ || !isVisible())
        return;
    if (isStale_)
        paintCanvas();
    else if (!isSceneBehind_)
        return;
    isSceneBehind_ = false;
    showInScene();
}

void StudioOutputScope::showInScene() {
    static_cast<CanvasTextureNode*>(node_)->show(*window(), canvases_.at(painted_), canvasRect_);
    inScene_ = painted_;
    inSceneRect_ = canvasRect_;
}

std::optional<std::vector<ShownImage>> StudioOutputScope::shownImages(const QRectF& area) const {
    if (!node_)
        return std::vector<ShownImage>{};
    return over(std::array{canvasAt(inScene_, inSceneRect_)}, area);
}

QSGNode* StudioOutputScope::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    if (width() <= 0 || height() <= 0) {
        delete old;
        node_ = nullptr;
        return nullptr;
    }
    if (isStale_ || !old)
        paintCanvas();
    node_ = old ? old : new CanvasTextureNode;
    showInScene();
    return node_;
}

void StudioOutputScope::paintCanvas() {
    isStale_ = false;
    const double scale = window()->effectiveDevicePixelRatio();
    const QRectF area = inkRect().intersected(boundingRect());
    const QRect pixels = QRectF{area.topLeft() * scale, area.size() * scale}.toAlignedRect();
    painted_ = 1 - inScene_;
    QImage& image = canvases_.at(painted_);
    // Painted 60 times a second: a new image each time would cost fresh pages to fault in.
    if (image.size() != pixels.size())
        image = QImage{pixels.size(), QImage::Format_ARGB32_Premultiplied};
    canvasRect_ = {QPointF{pixels.topLeft()} / scale, QSizeF{pixels.size()} / scale};
    if (image.isNull())
        return;
    image.fill(0);
    image.setDevicePixelRatio(scale);
    const PixelCanvas canvas{image, -QPointF{pixels.topLeft()}, scale};
    paintScope(canvas);
    // Cut to the rounded card afterwards: clipping every fill to a curved path costs more than the fills.
    // Only its corners, which are all of it that cuts: the wave lies across the whole card 60 times a second.
    const CardMask& card = cardMask(scale);
    for (const QRect& cut : card.cuts)
        cutToMask(canvas, card.image, cut);
}

void StudioOutputScope::repace() {
    if (!context_ || !isComponentComplete())
        return;
    nextFrame_.cancel();
    tick();
}

void StudioOutputScope::tick() {
    // The same frame again, as in silence, is not drawn again: it would cost the window a frame. Only a scope that
    // moves is worth a layer of its own; one that has stood still for a moment lets it go.
    const auto show = [this](OutputScopeFrame frame) {
        const bool isNew = std::exchange(frame_, std::move(frame)) != frame_;
        stillFrames_ = isNew ? 0 : stillFrames_ + 1;
        layer_.setWanted(stillFrames_ < stillFramesToLetGo);
        if (isNew)
            redraw();
    };
    if (paused_ || !isVisible()) {
        show({});
        return;
    }
    Scheduler& scheduler = context_->services.audio.scheduler();
    show(context_->services.audio.meters().outputScope().scope.frame(toSeconds(scheduler.uptime().time_since_epoch())));
    const auto level = static_cast<AnimationsLevel>(level_);
    nextFrame_ =
        scheduler.after(untilNextFrameEvery(scheduler.now(), OutputPanelCadence::interval(level)), [this] { tick(); });
}

QRectF StudioOutputScope::inkRect() const {
    const auto columns = static_cast<std::size_t>(Geometry::waveColumns);
    if (isBars_ || frame_.waveLows.size() != columns || frame_.waveHighs.size() != columns)
        return boundingRect();
    const float lowest = std::ranges::min(frame_.waveLows);
    const float highest = std::ranges::max(frame_.waveHighs);
    // Half the outline's width, and a pixel of its antialiasing.
    const double reach = (1 + 0.8 * frame_.loudness * frame_.loudness) / 2 + 1;
    const double top = std::floor(std::min(Geometry::barCentre, waveY(highest) - reach));
    const double bottom = std::ceil(std::max(Geometry::barCentre + 1, waveY(lowest) + reach));
    return {0, top, Geometry::width, bottom - top};
}

const StudioOutputScope::CardMask& StudioOutputScope::cardMask(double scale) {
    const QSize pixels = (boundingRect().size() * scale).toSize();
    if (cardMask_.image.size() == pixels)
        return cardMask_;
    QImage& image = cardMask_.image;
    image = QImage{pixels, QImage::Format_ARGB32_Premultiplied};
    image.fill(Qt::transparent);
    {
        QPainter painter{&image};
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(scale, scale);
        painter.fillPath(roundedRectangle(boundingRect(), CornerRadii::all(cornerRadius)), Qt::black);
    }
    cardMask_.cuts = {};
    const QPoint middle{pixels.width() / 2, pixels.height() / 2};
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* const row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x) {
            if (qAlpha(row[x]) < 255)
                cardMask_.cuts.at((x < middle.x() ? 0 : 1) + (y < middle.y() ? 0 : 2)) |= QRect{x, y, 1, 1};
        }
    }
    return cardMask_;
}

void StudioOutputScope::paintScope(const PixelCanvas& canvas) const {
    const StudioSafetyState state = safetyStateFrom(state_);
    const QColor trace = stateColor(state, StudioPalette::outputTrace);
    if (isBars_) {
        if (frame_.bars.empty()) {
            for (int dash = 0; dash < visibleBars; ++dash)
                fillRect(canvas, QRectF{Geometry::newestBarX - Geometry::barPitch * dash, Geometry::barCentre, 2, 1},
                         StudioPalette::inactive);
        } else {
            paintBars(canvas);
        }
        return;
    }
    const auto columns = static_cast<std::size_t>(Geometry::waveColumns);
    if (frame_.waveLows.size() == columns && frame_.waveHighs.size() == columns)
        paintWave(canvas, trace);
    else if (static_cast<AnimationsLevel>(level_) == AnimationsLevel::all && frame_.pluck)
        paintPluck(canvas, trace);
    else
        fillBaseline(canvas, StudioPalette::inactive);
}

void StudioOutputScope::paintWave(const PixelCanvas& canvas, QColor trace) const {
    fillBaseline(canvas, StudioPalette::rulerTick);
    const double loudness = frame_.loudness;
    const auto& lows = frame_.waveLows;
    const auto& highs = frame_.waveHighs;

    paintWaveArea(canvas, lows, highs, waveY, Geometry::waveCentre,
                  StudioPalette::faded(trace, 0.26 * loudness * loudness + 0.05));
    paintWaveOutline(canvas, lows, highs, 1 + 0.8 * loudness * loudness, waveY,
                     StudioPalette::faded(trace, 0.6 + 0.4 * loudness));
}

void StudioOutputScope::paintPluck(const PixelCanvas& canvas, QColor trace) const {
    const double elapsed = frame_.pluck->elapsed >= 0 ? frame_.pluck->elapsed : 0;
    const double decay = std::exp(-elapsed / pluckDecaySeconds);
    const double amplitude = frame_.pluck->amplitude * decay;
    const double first = std::cos(2 * std::numbers::pi * 4.2 * elapsed);
    const double second = std::cos(2 * std::numbers::pi * 8.4 * elapsed + 0.6);

    QPainterPath path;
    for (int step = 0; step <= 2 * static_cast<int>(Geometry::width); ++step) {
        const double x = step / 2.0;
        const double t = x / Geometry::width;
        const double y = Geometry::waveCentre - amplitude * (std::sin(std::numbers::pi * t) * first +
                                                             0.25 * std::sin(2 * std::numbers::pi * t) * second);
        if (step == 0)
            path.moveTo(x, y);
        else
            path.lineTo(x, y);
    }
    // A stroked curve, which only a painter draws; it shows for a moment after the sound stops.
    QPainter painter{&canvas.image};
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(canvas.origin / canvas.scale);
    painter.strokePath(path, line(StudioPalette::inactive, 1));
    painter.strokePath(path, line(StudioPalette::faded(trace, 0.83 * decay), 1));
}

void StudioOutputScope::paintBars(const PixelCanvas& canvas) const {
    const bool isBypassed = safetyStateFrom(state_) == StudioSafetyState::bypassed;
    const QColor live = isBypassed ? StudioPalette::outputTraceBypassed : StudioPalette::outputTrace;
    const QColor faded = isBypassed ? StudioPalette::outputTraceBypassedFaded : StudioPalette::outputTraceFaded;
    const auto& bars = frame_.bars;
    for (int fromNewest = 0; fromNewest < std::ssize(bars); ++fromNewest) {
        const double x = Geometry::barX(fromNewest, frame_.barShift, canvas.scale);
        if (x < Geometry::leftmostBarX)
            break;
        const OutputScopeBar& bar = bars[bars.size() - 1 - static_cast<std::size_t>(fromNewest)];
        const double h = std::round(Geometry::barHalfHeight * bar.height);
        const double fading = std::min(1.15 * (1 - std::max(0.0, x / Geometry::width)), 1.0);
        const QColor color = bar.caughtByLimiter && !isBypassed ? StudioPalette::caution : ramp(live, faded, fading);
        fillRect(canvas, QRectF{x, Geometry::barCentre - h, 2, 2 * h + 1}, color);
    }
}

}  // namespace lq
