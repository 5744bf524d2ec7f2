#pragma once

#include "AppState/Equalizer/Display/PresetCurve.h"

#include <QColor>
#include <QMarginsF>
#include <QPen>
#include <QPointF>
#include <QSizeF>

#include <span>
#include <string>
#include <vector>

class QPainter;
class QPainterPath;

/// The one coordinate system of every equalizer graph in the Studio, so that a curve, a spectrum and a pointer line up
/// wherever they are drawn. The graph's own drawing area: x to the right, y downwards, in points. Ten band columns
/// with 7-pt gaps; gains from −12 to +12 dB linearly from the plot's top to its bottom; frequencies logarithmically,
/// with 31.5 Hz on band 0's centre and 16 kHz on band 9's. Pure functions of their arguments.
namespace lq::StudioEQGraph {

inline constexpr int bandCount = 10;
inline constexpr double plotTop = 14;
/// Below the plot lie the band ticks and the frequency labels.
inline constexpr double plotBottomMargin = 24;
inline constexpr double columnGap = 7;

[[nodiscard]] double plotBottom(double height);
[[nodiscard]] double plotHeight(double height);  ///< Never less than 1.
[[nodiscard]] double columnWidth(double width);  ///< Never less than 1.
[[nodiscard]] double bandCentreX(int band, double width);

/// Clamped to the plot.
[[nodiscard]] double yForGain(double gainDB, double height);
/// Not clamped: below 31.5 Hz lies left of band 0's centre. A frequency that is not positive counts as 1 Hz.
[[nodiscard]] double xForFrequency(double hertz, double width);
/// The 0 dB line on a pixel's middle, so that a 1-pt line covers whole pixels.
[[nodiscard]] double zeroLineY(double height);

/// Band i at its column's centre.
[[nodiscard]] std::vector<QPointF> bandPoints(std::span<const float> gainsDB, QSizeF size);
/// The two lists paired in order, as far as the shorter goes.
[[nodiscard]] std::vector<QPointF> curvePoints(std::span<const double> frequenciesHz, std::span<const float> gainsDB,
                                               QSizeF size);
/// A `bands` curve whose count of gains is not that of the bands has no points at all.
[[nodiscard]] std::vector<QPointF> graphPoints(const PresetCurve& curve, std::span<const double> bandFrequencies,
                                               QSizeF size);

/// The gain that a height stands for: within the plot, on the 0.5 dB step.
[[nodiscard]] float gainAtY(double y, double height);

/// The grid, the band ticks and the frequency labels of the first ten frequencies.
void drawGrid(QPainter& painter, std::span<const double> bandFrequencies, QSizeF size);
/// The dB labels at the left edge, each lifted off the curve behind it by a dark shadow.
void drawGainLabels(QPainter& painter, double height);
/// The column at the left edge that the dB labels and their shadows cover.
[[nodiscard]] QRectF gainLabelsArea(double height);
/// The light between a curve's points and 0 dB: `boost` above the line fading towards it, `cut` below it growing away.
void drawWash(QPainter& painter, std::span<const QPointF> points, PresetCurve::Kind kind, QSizeF size, QColor boost,
              QColor cut);
/// A glow of `color` around the line that `line` would stroke along `path`, blurred by `radius`; the line itself is
/// left to the caller, which draws it over the glow.
void drawGlow(QPainter& painter, const QPainterPath& path, const QPen& line, QColor color, double radius);

/// The curve's line, the glow of its colour around it, and the thin highlight over it while it is heard.
[[nodiscard]] QPen curvePen(QColor color);
[[nodiscard]] QPen curveHighlightPen();
void drawCurveGlow(QPainter& painter, const QPainterPath& path, const QPen& line, QColor color);
/// How far the glow reaches beyond the curve's points, for an item that draws one.
[[nodiscard]] QMarginsF curveOverhang();

/// "31.5", "63", "1k", "16k".
[[nodiscard]] std::string frequencyLabel(double hertz);
/// "+12 dB", "+6", "0", "−6".
[[nodiscard]] std::string gainLabel(double gainDB);
/// "31.5 Hz", "1 kHz", "1.5 kHz".
[[nodiscard]] std::string frequencyText(double hertz);

/// The colour of a band's gain in the readout: grey when flat or bypassed, mint for a boost, indigo for a cut.
[[nodiscard]] QColor bandColor(float gainDB, bool isBypassed);

}  // namespace lq::StudioEQGraph
