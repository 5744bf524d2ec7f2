#include "Lumaquintrel/Studio/Equalizer/Graph/StudioGraphLight.h"

#include "EQCore/Curve/GraphicEQConfiguration.h"
#include "Lumaquintrel/Audio/AudioController.h"
#include "Lumaquintrel/DivuduvoControls/Look/StudioPalette.h"
#include "Lumaquintrel/DivuduvoControls/Painting/Masks.h"
#include "Lumaquintrel/Studio/Equalizer/Graph/GraphLight.h"
#include "Lumaquintrel/Studio/Equalizer/Graph/StudioEQGraph.h"
#include "Lumaquintrel/Studio/Shell/Presenting/StudioContext.h"
#include "Lumaquintrel/Studio/Shell/Shared/StudioCurveShape.h"

#include <QPainter>

#include <array>
#include <cmath>
#include <map>

namespace lq {
namespace {

constexpr double inputLineWidth = 0.7;
constexpr double outputLineWidth = 1.1;
constexpr std::array haloWidths{3.0, 6.0, 9.0};
constexpr double handleRadius = 4;
constexpr double selectedHandleRadius = 5.2;
constexpr double handleGlowRadius = 6.5;
constexpr double handleGlowReach = blurReach * handleGlowRadius * 1.2 + selectedHandleRadius;

QColor clear(QColor color) {
    color.setAlpha(0);
    return color;
}

std::optional<int> band(int index) {
    return index >= 0 ? std::optional{index} : std::nullopt;
}

QRectF plotRect(QSizeF size) {
    return {0, StudioEQGraph::plotTop, size.width(), StudioEQGraph::plotHeight(size.height())};
}

QLinearGradient plotGradient(QSizeF size) {
    const QRectF plot = plotRect(size);
    return QLinearGradient{QPointF{0, plot.top()}, QPointF{0, plot.bottom()}};
}

/// The area under a trace, down to the plot's bottom.
QPainterPath areaUnder(QPainterPath trace, std::span<const QPointF> points, double bottom) {
    trace.lineTo(points.back().x(), bottom);
    trace.lineTo(points.front().x(), bottom);
    trace.closeSubpath();
    return trace;
}

struct Trace {
    QPainterPath line;
    QPainterPath area;
};

Trace traceOf(const std::vector<QPointF>& points, QSizeF size) {
    QPainterPath line = StudioCurveShape::catmullRomPath(points);
    return {line, areaUnder(line, points, plotRect(size).bottom())};
}

void drawTrace(QPainter& painter, const Trace& trace, QColor fill, QColor stroke, double lineWidth, QSizeF size) {
    QLinearGradient fillGradient = plotGradient(size);
    fillGradient.setStops({{0, fill}, {1, clear(fill)}});
    painter.fillPath(trace.area, fillGradient);

    QLinearGradient strokeGradient = plotGradient(size);
    strokeGradient.setStops({{0, stroke}, {GraphLight::fadeLocation(size.height()), stroke}, {1, clear(stroke)}});
    painter.strokePath(trace.line, QPen{strokeGradient, lineWidth, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin});
}

void drawRoomGlow(QPainter& painter, const Trace& trace, double floorLevel, QSizeF size) {
    const GraphGlow::Tuning tuning;
    const double power = tuning.bright / 100.0 * floorLevel;
    if (!(power > 0))
        return;
    const double strength = std::min(power, 1.0);
    QLinearGradient light = plotGradient(size);
    light.setStops(GraphLight::glowStops(size.height(), tuning));

    painter.setOpacity(tuning.fill * strength / 100);
    painter.fillPath(trace.area, light);
    painter.setOpacity(tuning.halo * strength / 100 / 3);
    for (const double width : haloWidths)
        painter.strokePath(trace.line, QPen{light, width, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin});
    painter.setOpacity(tuning.line * strength / 100);
    painter.strokePath(trace.line, QPen{light, outputLineWidth, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin});
}

/// A disc's glow, in one colour, remembered by its size: the handles' sizes come in few steps.
const QImage& discGlow(double radius, double sigma, const QColor& color, double scale) {
    using Key = std::tuple<int, int, QRgb, int>;
    static std::map<Key, QImage> remembered;
    const Key key{qRound(radius * 10), qRound(sigma * scale * 4), color.rgba(), qRound(scale * 4)};
    if (const auto found = remembered.find(key); found != remembered.end())
        return found->second;
    if (remembered.size() > 512)
        remembered.clear();
    const double pixels = std::round(sigma * scale * 4) / 4;
    const double reach = radius + blurReach * pixels / scale;
    const int side = static_cast<int>(std::ceil(2 * reach * scale)) + 1;
    QImage mask{side, side, QImage::Format_Alpha8};
    mask.fill(Qt::transparent);
    {
        QPainter maskPainter{&mask};
        maskPainter.setRenderHint(QPainter::Antialiasing);
        maskPainter.setPen(Qt::NoPen);
        maskPainter.setBrush(Qt::black);
        maskPainter.drawEllipse(QPointF{side / 2.0, side / 2.0}, radius * scale, radius * scale);
    }
    QImage glow = tinted(blurred(mask, pixels), color);
    glow.setDevicePixelRatio(scale);
    return remembered.emplace(key, std::move(glow)).first->second;
}

}  // namespace

StudioGraphLight::StudioGraphLight(QQuickItem* parent) : PaintedItem(parent) {
    redrawOnChangesOf(this, staticMetaObject);
}

void StudioGraphLight::classBegin() {
    PaintedItem::classBegin();
    context_ = &StudioContext::of(*this);
    const auto redrawNow = [this] { redraw(); };
    subscriptions_.push_back(context_->motion.frame.connect(redrawNow));
    subscriptions_.push_back(context_->motion.changed.connect(redrawNow));
    // While the room's frames run, a new spectrum waits for the next of them: drawn as it comes, it would cost the
    // window frames of its own between the room's, at the spectrum's pace on top of theirs.
    subscriptions_.push_back(context_->services.audio.spectrumFeed().changed.connect([this] {
        if (isSpectrumOn_ && context_->motion.floorMode().kind != StudioFloorMode::Kind::live)
            redraw();
    }));
}

QMarginsF StudioGraphLight::overhang() const {
    return {handleGlowReach, handleGlowReach, handleGlowReach, handleGlowReach};
}

QRectF StudioGraphLight::inkRect() const {
    return context_ ? spectrumInk() | curveInk() : QRectF{};
}

QRectF StudioGraphLight::spectrumInk() const {
    const SpectrumFrame& frame = context_->services.audio.spectrumFeed().frame();
    if (!isSpectrumOn_ || !frame.hasSignal)
        return {};
    // A trace lies within its control points, its widest halo half a halo beyond, and its area reaches the plot's
    // bottom; all of it is clipped to the plot.
    const double reach = haloWidths.back() / 2 + 1;
    double top = plotRect(size()).bottom();
    for (const auto* levels : {&frame.inputLevelsDB, &frame.outputLevelsDB}) {
        if (levels->size() < 2)
            continue;
        const auto points = GraphLight::tracePoints(*levels, frame.minFrequencyHz, frame.maxFrequencyHz, size());
        top = std::min(top, StudioCurveShape::catmullRomPath(points).controlPointRect().top() - reach);
    }
    const QRectF plot = plotRect(size());
    return QRectF{QPointF{plot.left(), top}, plot.bottomRight()}.intersected(plot);
}

QRectF StudioGraphLight::curveInk() const {
    const auto curve = curve_.value<PresetCurve>();
    const auto points = StudioEQGraph::graphPoints(curve, GraphicEQConfiguration::bandFrequencies, size());
    if (points.empty())
        return {};
    // The wash runs between the curve, within its control points, and the 0 dB line.
    const double zero = StudioEQGraph::zeroLineY(height());
    const QRectF washed = StudioCurveShape::path(points, curve.kind).controlPointRect();
    QRectF ink = washed.united(QRectF{washed.left(), zero, washed.width(), 0}) + QMarginsF{1, 1, 1, 1};
    if (curve.kind != PresetCurve::Kind::bands)
        return ink;
    // A handle's glow is rounded up to a whole pixel.
    const double reach = handleGlowReach + 1;
    for (const QPointF& centre : points)
        ink |= QRectF{centre - QPointF{reach, reach}, centre + QPointF{reach, reach}};
    return ink;
}

void StudioGraphLight::paint(QPainter& painter) {
    if (!context_)
        return;
    StudioMotion& motion = context_->motion;
    const StudioAtmosphere& atmosphere = motion.atmosphere();
    const GraphLight::Strength strength =
        motion.reducesMotion() ? GraphLight::still(atmosphere) : GraphLight::moving(atmosphere);
    const double floorLevel = GraphLight::floorLevel(motion.floorMode(), atmosphere.light);
    drawSpectrum(painter, strength.intensity, floorLevel);
    drawCurveWash(painter);
    drawBandHandles(painter, strength.scale);
}

void StudioGraphLight::drawSpectrum(QPainter& painter, double intensity, double floorLevel) {
    const SpectrumFrame& frame = context_->services.audio.spectrumFeed().frame();
    if (!isSpectrumOn_ || !frame.hasSignal)
        return;
    painter.save();
    painter.setClipRect(plotRect(size()));
    painter.setOpacity(intensity);
    if (frame.inputLevelsDB.size() >= 2) {
        const auto points =
            GraphLight::tracePoints(frame.inputLevelsDB, frame.minFrequencyHz, frame.maxFrequencyHz, size());
        drawTrace(painter, traceOf(points, size()), StudioPalette::graphKeyFill, StudioPalette::graphKeyStroke,
                  inputLineWidth, size());
    }
    if (frame.outputLevelsDB.size() >= 2) {
        const auto points =
            GraphLight::tracePoints(frame.outputLevelsDB, frame.minFrequencyHz, frame.maxFrequencyHz, size());
        const Trace output = traceOf(points, size());
        drawTrace(painter, output, StudioPalette::graphKeyFillStrong, StudioPalette::graphKeyStrokeStrong,
                  outputLineWidth, size());
        drawRoomGlow(painter, output, floorLevel, size());
    }
    painter.restore();
}

void StudioGraphLight::drawCurveWash(QPainter& painter) {
    const auto curve = curve_.value<PresetCurve>();
    const auto points = StudioEQGraph::graphPoints(curve, GraphicEQConfiguration::bandFrequencies, size());
    const QColor boost = isBypassed_ ? StudioPalette::faded(StudioPalette::inactive, 0.09) : StudioPalette::boostWash;
    const QColor cut = isBypassed_ ? StudioPalette::faded(StudioPalette::inactive, 0.1) : StudioPalette::cutWash;
    StudioEQGraph::drawWash(painter, points, curve.kind, size(), boost, cut);
}

void StudioGraphLight::drawBandHandles(QPainter& painter, double scale) {
    const auto curve = curve_.value<PresetCurve>();
    if (curve.kind != PresetCurve::Kind::bands)
        return;
    const auto points = StudioEQGraph::graphPoints(curve, GraphicEQConfiguration::bandFrequencies, size());
    const double pixelScale = painter.device()->devicePixelRatioF();
    const QColor glow = isBypassed_ ? StudioPalette::inactive : StudioPalette::accent;
    for (std::size_t index = 0; index < points.size(); ++index) {
        const int handle = static_cast<int>(index);
        const QPointF centre = points[index];
        const bool isSelected = selectedBand_ == handle;
        const double radius = isSelected ? selectedHandleRadius : handleRadius;
        const double emphasis =
            GraphLight::handleEmphasis(handle, band(selectedBand_), band(hoveredBand_), isInteractive_) * scale;
        const QColor top = isBypassed_  ? StudioPalette::bandHandleTopBypassed
                           : isSelected ? StudioPalette::bandHandleTopSelected
                                        : StudioPalette::bandHandleTop;
        const QColor rim = isBypassed_ ? StudioPalette::bandHandleRimBypassed : StudioPalette::bandHandleRim;
        const QColor gloss = isBypassed_ ? StudioPalette::bandHandleGlossBypassed : StudioPalette::bandHandleGloss;

        const QImage& halo = discGlow(radius, handleGlowRadius * emphasis, glow, pixelScale);
        const QSizeF haloSize = QSizeF{halo.size()} / pixelScale;
        painter.setOpacity(std::min(0.55 * emphasis, 0.9));
        painter.drawImage(QRectF{centre - QPointF{haloSize.width(), haloSize.height()} / 2, haloSize}, halo);
        painter.setOpacity(1);

        const QPointF light = centre - QPointF{0.35 * radius, 0.45 * radius};
        QRadialGradient ball{light, 1.55 * radius, light, 0.1 * radius};
        ball.setStops({{0, top}, {0.45, glow}, {1, rim}});
        painter.setPen(QPen{rim, 0.16 * radius});
        painter.setBrush(ball);
        painter.drawEllipse(centre, radius, radius);
        painter.setPen(Qt::NoPen);
        painter.setBrush(gloss);
        painter.drawEllipse(centre - QPointF{0.32 * radius, 0.42 * radius}, 0.26 * radius, 0.26 * radius);
    }
}

}  // namespace lq
