#include "Lumaquintrel/Studio/Equalizer/Graph/StudioGraphCurve.h"

#include "EQCore/Curve/GraphicEQConfiguration.h"
#include "Lumaquintrel/DivuduvoControls/Look/StudioPalette.h"
#include "Lumaquintrel/Studio/Equalizer/Graph/StudioEQGraph.h"
#include "Lumaquintrel/Studio/Shell/Shared/StudioCurveShape.h"

#include <QPainter>

#include <cmath>

namespace lq {
namespace {

/// A pen that draws only the first `trim` of a path `length` long: one dash, then a gap longer than the rest.
QPen trimmedPen(QPen pen, double trim, double length) {
    if (trim >= 1)
        return pen;
    const double width = pen.widthF();
    pen.setDashPattern({std::max(trim * length / width, 0.0), length / width + 1});
    return pen;
}

}  // namespace

StudioGraphCurve::StudioGraphCurve(QQuickItem* parent) : PaintedItem(parent) {
    redrawOnChangesOf(this, staticMetaObject);
}

QMarginsF StudioGraphCurve::overhang() const {
    return StudioEQGraph::curveOverhang();
}

QPainterPath StudioGraphCurve::path() const {
    const auto curve = curve_.value<PresetCurve>();
    const auto points = StudioEQGraph::graphPoints(curve, GraphicEQConfiguration::bandFrequencies, size());
    return points.empty() ? QPainterPath{} : StudioCurveShape::path(points, curve.kind);
}

QRectF StudioGraphCurve::inkRect() const {
    // A curve lies within its control points; the glow's mask is rounded up by a pixel.
    const QPainterPath curve = path();
    return curve.isEmpty() ? QRectF{} : curve.controlPointRect() + overhang() + QMarginsF{1, 1, 1, 1};
}

void StudioGraphCurve::paint(QPainter& painter) {
    if (trim_ <= 0)
        return;
    const QPainterPath path = this->path();
    if (path.isEmpty())
        return;
    const double length = path.length();
    const QColor color = isBypassed_ ? StudioPalette::inactive : StudioPalette::accent;
    const QPen line = trimmedPen(StudioEQGraph::curvePen(color), trim_, length);

    if (!isBypassed_)
        StudioEQGraph::drawCurveGlow(painter, path, line, StudioPalette::accent);
    painter.strokePath(path, line);
    if (!isBypassed_)
        painter.strokePath(path, trimmedPen(StudioEQGraph::curveHighlightPen(), trim_, length));
}

}  // namespace lq
