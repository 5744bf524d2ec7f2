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

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lq {
namespace {

namespace Geometry = OutputPanelGeometry;
constexpr double cornerRadius = 9;
constexpr int visibleBars = 35;
constexpr double pluckDecaySeconds = 0.3;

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

void fillBaseline(QPainter& painter, QColor color) {
    painter.fillRect(QRectF{0, Geometry::barCentre, Geometry::width, 1}, color);
}

}  // namespace

StudioOutputScope::StudioOutputScope(QQuickItem* parent) : PaintedItem(parent) {
    connect(this, &StudioOutputScope::lookChanged, this, &StudioOutputScope::redraw);
    connect(this, &StudioOutputScope::paceChanged, this, &StudioOutputScope::repace);
    connect(this, &QQuickItem::visibleChanged, this, &StudioOutputScope::repace);
}

void StudioOutputScope::classBegin() {
    PaintedItem::classBegin();
    context_ = &StudioContext::of(*this);
}

void StudioOutputScope::componentComplete() {
    PaintedItem::componentComplete();
    repace();
}

void StudioOutputScope::repace() {
    if (!context_ || !isComponentComplete())
        return;
    nextFrame_.cancel();
    tick();
}

void StudioOutputScope::tick() {
    // The same frame again, as in silence, is not drawn again: it would cost the window a frame.
    const auto show = [this](OutputScopeFrame frame) {
        if (std::exchange(frame_, std::move(frame)) != frame_)
            redrawInPlace();
    };
    if (paused_ || !isVisible()) {
        show({});
        return;
    }
    Scheduler& scheduler = context_->services.audio.scheduler();
    show(context_->services.audio.outputScope().scope.frame(toSeconds(scheduler.uptime().time_since_epoch())));
    const auto level = static_cast<AnimationsLevel>(level_);
    nextFrame_ =
        scheduler.after(untilNextFrameEvery(scheduler.now(), OutputPanelCadence::interval(level)), [this] { tick(); });
}

void StudioOutputScope::paint(QPainter& painter) {
    paintScope(painter);
    // Cut to the rounded card afterwards: clipping every fill to a curved path costs more than the fills.
    // Only its corners, which are all of it that cuts: the wave lies across the whole card 60 times a second.
    const CardMask& card = cardMask(painter.device()->devicePixelRatio());
    const QPointF cardOrigin = painter.deviceTransform().map(QPointF{});
    painter.save();
    painter.resetTransform();
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    for (const QRect& cut : card.cuts) {
        if (!cut.isEmpty())
            painter.drawImage(cardOrigin + cut.topLeft(), card.image, cut);
    }
    painter.restore();
}

QRectF StudioOutputScope::inkRect() const {
    const auto columns = static_cast<std::size_t>(Geometry::waveColumns);
    if (isBars_ || frame_.waveLows.size() != columns || frame_.waveHighs.size() != columns)
        return PaintedItem::inkRect();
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

void StudioOutputScope::paintScope(QPainter& painter) const {
    const StudioSafetyState state = safetyStateFrom(state_);
    const QColor trace = stateColor(state, StudioPalette::outputTrace);
    if (isBars_) {
        if (frame_.bars.empty()) {
            for (int dash = 0; dash < visibleBars; ++dash)
                painter.fillRect(QRectF{Geometry::newestBarX - Geometry::barPitch * dash, Geometry::barCentre, 2, 1},
                                 StudioPalette::inactive);
        } else {
            paintBars(painter, painter.device()->devicePixelRatio());
        }
        return;
    }
    const auto columns = static_cast<std::size_t>(Geometry::waveColumns);
    if (frame_.waveLows.size() == columns && frame_.waveHighs.size() == columns)
        paintWave(painter, trace);
    else if (static_cast<AnimationsLevel>(level_) == AnimationsLevel::all && frame_.pluck)
        paintPluck(painter, trace);
    else
        fillBaseline(painter, StudioPalette::inactive);
}

void StudioOutputScope::paintWave(QPainter& painter, QColor trace) const {
    fillBaseline(painter, StudioPalette::rulerTick);
    const double loudness = frame_.loudness;
    const auto& lows = frame_.waveLows;
    const auto& highs = frame_.waveHighs;

    paintWaveArea(painter, lows, highs, waveY, Geometry::waveCentre,
                  StudioPalette::faded(trace, 0.26 * loudness * loudness + 0.05));
    paintWaveOutline(painter, lows, highs, 1 + 0.8 * loudness * loudness, waveY,
                     StudioPalette::faded(trace, 0.6 + 0.4 * loudness));
}

void StudioOutputScope::paintPluck(QPainter& painter, QColor trace) const {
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
    painter.strokePath(path, line(StudioPalette::inactive, 1));
    painter.strokePath(path, line(StudioPalette::faded(trace, 0.83 * decay), 1));
}

void StudioOutputScope::paintBars(QPainter& painter, double scale) const {
    const bool isBypassed = safetyStateFrom(state_) == StudioSafetyState::bypassed;
    const QColor live = isBypassed ? StudioPalette::outputTraceBypassed : StudioPalette::outputTrace;
    const QColor faded = isBypassed ? StudioPalette::outputTraceBypassedFaded : StudioPalette::outputTraceFaded;
    const auto& bars = frame_.bars;
    for (int fromNewest = 0; fromNewest < std::ssize(bars); ++fromNewest) {
        const double x = Geometry::barX(fromNewest, frame_.barShift, scale);
        if (x < Geometry::leftmostBarX)
            break;
        const OutputScopeBar& bar = bars[bars.size() - 1 - static_cast<std::size_t>(fromNewest)];
        const double h = std::round(Geometry::barHalfHeight * bar.height);
        const double fading = std::min(1.15 * (1 - std::max(0.0, x / Geometry::width)), 1.0);
        const QColor color = bar.caughtByLimiter && !isBypassed ? StudioPalette::caution : ramp(live, faded, fading);
        painter.fillRect(QRectF{x, Geometry::barCentre - h, 2, 2 * h + 1}, color);
    }
}

}  // namespace lq
