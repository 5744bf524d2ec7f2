/*
 * Paints the preview's graph in layers, from the back: grid, wash, gain labels, the dashed ghost,
 * then the previewed curve with its glow and highlight. The geometry, grid and pens come from
 * `StudioEQGraph`, so both graphs share one look. The legend's swatch uses the same `ghostPen` as
 * the ghost, which keeps the sample and the line alike.
 */
#include "Lumaquintrel/Studio/Presets/Preview/StudioAuditionGraph.h"

#include "AppState/Equalizer/Display/PresetCurve.h"
#include "EQCore/Curve/GraphicEQConfiguration.h"
#include "Lumaquintrel/DivuduvoControls/Look/StudioPalette.h"
#include "Lumaquintrel/Studio/Equalizer/Graph/StudioEQGraph.h"
#include "Lumaquintrel/Studio/Shell/Shared/StudioCurveShape.h"

#include <QPainter>

namespace lq {
namespace {

constexpr double ghostWidth = 1;
constexpr double ghostOpacity = 0.55;
/// In points; a pen's dashes are counted in its widths, which for these two lines are a point.
const QList<qreal> dashes{3, 3};

QPen ghostPen() {
    // The flat cap keeps the dashes true: a square cap would add half a point to both ends,
    // turning 3 on and 3 off into 4 on and 2 off.
    QPen pen{StudioPalette::faded(StudioPalette::textSecondary, ghostOpacity), ghostWidth, Qt::CustomDashLine,
             Qt::FlatCap, Qt::RoundJoin};
    pen.setDashPattern(dashes);
    return pen;
}

}  // namespace

StudioAuditionGraph::StudioAuditionGraph(QQuickItem* parent)
    : PaintedItem(parent),
      frequencies_(GraphicEQConfiguration::bandFrequencies.begin(), GraphicEQConfiguration::bandFrequencies.end()) {
    // The properties are bound straight to members, with no setters that could ask for a repaint,
    // so that is left to this call.
    redrawOnChangesOf(this, staticMetaObject);
}

QMarginsF StudioAuditionGraph::overhang() const {
    return StudioEQGraph::curveOverhang();
}

void StudioAuditionGraph::paint(QPainter& painter) {
    const QColor positive = isBypassed_ ? StudioPalette::inactive : StudioPalette::accent;
    const QColor negative = isBypassed_ ? StudioPalette::inactive : StudioPalette::cut;
    const auto curve = curve_.value<PresetCurve>();
    const auto points = StudioEQGraph::graphPoints(curve, frequencies_, size());

    StudioEQGraph::drawGrid(painter, frequencies_, size());
    StudioEQGraph::drawWash(painter, points, curve.kind, size(), StudioPalette::faded(positive, 0.09),
                            StudioPalette::faded(negative, 0.1));
    StudioEQGraph::drawGainLabels(painter, height());

    // Stroked before the curve, so that the curve lies on top where the two meet.
    if (ghost_.isValid()) {
        const auto ghost = ghost_.value<PresetCurve>();
        const auto ghostPoints = StudioEQGraph::graphPoints(ghost, frequencies_, size());
        if (!ghostPoints.empty())
            painter.strokePath(StudioCurveShape::path(ghostPoints, ghost.kind), ghostPen());
    }

    // Only the curve's own strokes are skipped: the grid, the labels and the ghost are already
    // painted.
    if (points.empty())
        return;
    const QPainterPath path = StudioCurveShape::path(points, curve.kind);
    const QPen line = StudioEQGraph::curvePen(positive);
    if (!isBypassed_)
        StudioEQGraph::drawCurveGlow(painter, path, line, positive);
    painter.strokePath(path, line);
    // The highlight goes over the line just stroked; while bypassed it is left out even if the
    // preset plays.
    if (isPlaying_ && !isBypassed_)
        painter.strokePath(path, StudioEQGraph::curveHighlightPen());
}

void StudioDashSwatch::paint(QPainter& painter) {
    const double middle = height() / 2;
    painter.setPen(ghostPen());
    painter.drawLine(QPointF{0, middle}, QPointF{width(), middle});
}

}  // namespace lq
