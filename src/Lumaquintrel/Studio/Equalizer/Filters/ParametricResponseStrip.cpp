/*
 * Paints the summed response of a filter list as a line over a logarithmic frequency axis, with a
 * dot for the selected filter. `paint` turns the bands into usable filters, samples their response
 * at evenly spaced points and maps the levels with `yOf`; the dot uses the same response, so it
 * sits on the line.
 */
#include "Lumaquintrel/Studio/Equalizer/Filters/ParametricResponseStrip.h"

#include "AppState/Equalizer/EqualizerBand.h"
#include "EQCore/Curve/EQResponse.h"
#include "EQCore/GraphicEQError.h"
#include "Lumaquintrel/DivuduvoControls/Look/StudioPalette.h"
#include "Lumaquintrel/Studio/Shell/Shared/StudioCurveShape.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace lq {
namespace {

constexpr double lowestHz = 20;
// Three decades up from 20 Hz end at 20 · 10³ = 20,000 Hz.
constexpr double decades = 3;
constexpr double rangeDB = 15;
constexpr int segments = 160;
constexpr double fallbackRate = 48000;

// The result can be shorter than `bands`, so an index into one does not fit the other.
std::vector<ParametricEQFilter> realisable(const std::vector<EqualizerBand>& bands) {
    std::vector<ParametricEQFilter> filters;
    for (const EqualizerBand& band : bands) {
        try {
            filters.push_back(band.filter());
        } catch (const GraphicEQError&) {
        }
    }
    return filters;
}

void line(QPainter& painter, double y, double width, QColor color, double thickness) {
    painter.setPen(QPen{color, thickness});
    painter.drawLine(QPointF{0, y}, QPointF{width, y});
}

}  // namespace

ParametricResponseStrip::ParametricResponseStrip(QQuickItem* parent) : PaintedItem(parent) {
    redrawOnChangesOf(this, staticMetaObject);
}

// 200 Hz is one decade above 20 Hz and gives 1/3. Raising the input to 20 Hz first keeps zero and
// negative values out of the logarithm.
double ParametricResponseStrip::fractionAt(double hertz) {
    return std::clamp((std::log10(std::max(hertz, lowestHz)) - std::log10(lowestHz)) / decades, 0.0, 1.0);
}

// At a height of 100, +15 dB gives 2, 0 dB gives 50 and −15 dB gives 98.
double ParametricResponseStrip::yOf(double gainDB, double height) {
    return height / 2 + (height / 2 - 2) * (-std::clamp(gainDB, -rangeDB, rangeDB) / rangeDB);
}

void ParametricResponseStrip::paint(QPainter& painter) {
    const double w = width();
    const double h = height();
    line(painter, h / 2, w, StudioPalette::faded(StudioPalette::textSecondary, 0.18), 0.7);
    for (const double y : {h / 4, 3 * h / 4})
        line(painter, y, w, StudioPalette::faded(StudioPalette::hairline, 0.7), 0.5);

    const auto bands = bands_.value<std::vector<EqualizerBand>>();
    const std::vector<ParametricEQFilter> filters = realisable(bands);
    if (filters.empty())
        return;
    const double rate = sampleRate_ > 0 ? sampleRate_ : fallbackRate;
    std::vector<double> hertz;
    // Equal steps in the exponent match equal steps across the width, so `k / segments` serves as
    // the x position below. Both ends are included, which makes 161 points.
    for (int k = 0; k <= segments; ++k)
        hertz.push_back(lowestHz * std::pow(10, decades * static_cast<double>(k) / segments));
    const std::vector<double> levels = EQResponse::responseDB(filters, hertz, rate);

    std::vector<QPointF> points;
    for (int k = 0; k <= segments; ++k)
        points.emplace_back(w * static_cast<double>(k) / segments, yOf(levels[static_cast<std::size_t>(k)], h));
    painter.strokePath(StudioCurveShape::straightPath(points),
                       QPen{StudioPalette::accent, 2, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin});

    if (selected_ < 0 || selected_ >= std::ssize(bands))
        return;
    // The index is into `bands`, so even a selected filter that was left out gets a dot, at its
    // frequency on the others' response.
    const double markedHz = std::max(bands[static_cast<std::size_t>(selected_)].freqHz, lowestHz);
    const QPointF marker{w * fractionAt(markedHz), yOf(EQResponse::responseDB(filters, markedHz, rate), h)};
    painter.setPen(QPen{StudioPalette::accent, 1.8});
    painter.setBrush(StudioPalette::textPrimary);
    painter.drawEllipse(marker, 4.5, 4.5);
}

}  // namespace lq
