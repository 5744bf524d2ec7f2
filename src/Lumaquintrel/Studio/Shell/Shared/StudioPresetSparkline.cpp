#include "Lumaquintrel/Studio/Shell/Shared/StudioPresetSparkline.h"

#include "Lumaquintrel/DivuduvoControls/Look/StudioPalette.h"
#include "Lumaquintrel/DivuduvoControls/Painting/ColumnStroke.h"
#include "Lumaquintrel/Studio/Shell/Shared/StudioCurveShape.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace lq {
namespace {

constexpr float rangeDB = 8;
constexpr double lineWidth = 1.5;
/// Across, in pixels of the screen, between the points of a response that are drawn.
constexpr double minimumStep = 1;

bool isDrawable(const PresetCurve& curve) {
    const auto& hertz = curve.frequenciesHz;
    return curve.gainsDb.size() > 1 && hertz.size() == curve.gainsDb.size() && hertz.back() > hertz.front();
}

std::vector<QPointF> pointsOf(const PresetCurve& curve, QSizeF size, double pixelRatio) {
    const auto& hertz = curve.frequenciesHz;
    std::vector<QPointF> points;
    for (std::size_t index = 0; index < hertz.size(); ++index) {
        const double across = curve.kind == PresetCurve::Kind::response
                                  ? std::log(hertz[index] / hertz.front()) / std::log(hertz.back() / hertz.front())
                                  : static_cast<double>(index) / static_cast<double>(hertz.size() - 1);
        const double up = std::clamp(curve.gainsDb[index], -rangeDB, rangeDB) / rangeDB;
        const QPointF point{across * size.width(), size.height() / 2 - up * (size.height() / 2 - 1)};
        // A response is sampled far more densely than a sparkline has pixels, and stroking the segments that no
        // pixel tells apart is most of what a row of the Presets list costs to draw as the user types.
        if (curve.kind == PresetCurve::Kind::response && points.size() > 1 && index + 1 < hertz.size() &&
            (point.x() - points.back().x()) * pixelRatio < minimumStep)
            continue;
        points.push_back(point);
    }
    return points;
}

}  // namespace

StudioPresetSparkline::StudioPresetSparkline(QQuickItem* parent) : PaintedItem(parent) {
    redrawOnChangesOf(this, staticMetaObject);
}

void StudioPresetSparkline::paint(QPainter& painter) {
    const auto curve = curve_.value<PresetCurve>();
    if (!isDrawable(curve))
        return;
    painter.fillRect(QRectF{0, std::round(height() / 2), width(), 1}, StudioPalette::fieldStroke);

    const double pixelRatio = painter.device()->devicePixelRatioF();
    std::vector<QPointF> points = pointsOf(curve, size(), pixelRatio);
    auto* image = painter.device()->devType() == QInternal::Image ? static_cast<QImage*>(painter.device()) : nullptr;
    if (curve.kind != PresetCurve::Kind::response || !image || image->format() != QImage::Format_ARGB32_Premultiplied) {
        painter.strokePath(StudioCurveShape::path(points, curve.kind),
                           QPen{color_, lineWidth, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin});
        return;
    }
    // A response has a point for every pixel across. Lists draw many of them at every keystroke, and the stroker
    // takes far longer than the columns do.
    for (QPointF& point : points)
        point = painter.deviceTransform().map(point);
    strokeColumns(*image, points, color_, lineWidth * pixelRatio);
}

}  // namespace lq
