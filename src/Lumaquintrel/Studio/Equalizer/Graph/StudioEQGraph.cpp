/*
 * Holds the geometry of the equalizer graph and paints its grid, labels, wash and glow. Gains and
 * frequencies become positions through `yForGain`, `bandCentreX` and `xForFrequency`, and the
 * painting functions place things by these, so grid, curve and handles line up; `gainAtY` goes the
 * other way for a drag. The functions depend on the size they are given, and the one thing kept
 * between calls is the set of blurred label shadows.
 */
#include "Lumaquintrel/Studio/Equalizer/Graph/StudioEQGraph.h"

#include "Lumaquintrel/DivuduvoControls/Look/QtText.h"
#include "Lumaquintrel/DivuduvoControls/Look/StudioFont.h"
#include "Lumaquintrel/DivuduvoControls/Look/StudioMetrics.h"
#include "Lumaquintrel/DivuduvoControls/Look/StudioPalette.h"
#include "Lumaquintrel/DivuduvoControls/Painting/Masks.h"
#include "Lumaquintrel/Studio/Shell/Shared/StudioCurveShape.h"

#include <QPainter>
#include <QPainterPath>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace lq::StudioEQGraph {
namespace {

// These two frequencies fall on the centres of the first and the last band in `xForFrequency`, so
// they have to match the outer bands.
constexpr double lowestHz = 31.5;
constexpr double highestHz = 16000;
constexpr std::array gridGains{-12.0, -6.0, 0.0, 6.0, 12.0};
constexpr std::array labelGains{12.0, 6.0, 0.0, -6.0, -12.0};
constexpr double labelSize = 10;
constexpr double tickLength = 4;
/// Where the frequency labels' middles lie, above the bottom edge.
constexpr double frequencyLabelRise = 8;
constexpr double gainLabelLeft = 8;
constexpr double gainLabelLift = 5;
// The largest radius stands first, because `gainLabelsArea` takes the front one as the reach of
// them all.
constexpr std::array gainLabelShadowRadii{3.0, 2.0};
constexpr const char* minus = "\u2212";

double lowerGain() {
    return StudioMetrics::gainRange.lowerBound;
}

double upperGain() {
    return StudioMetrics::gainRange.upperBound;
}

bool isWhole(double value) {
    return value == std::round(value);
}

/// "%.0f" when whole, else "%.1f", in the C locale's digits whatever the process's.
std::string shortNumber(double value) {
    return isWhole(value) ? fmt::format("{:.0f}", value) : fmt::format("{:.1f}", value);
}

QFont labelFont() {
    return StudioFont::font(labelSize, QFont::Normal, true);
}

/// A text with its middle at `y`, beginning at `x` or centred on it.
void drawText(QPainter& painter, const QString& text, QPointF anchor, bool isCentred) {
    const QFontMetricsF metrics{painter.font()};
    const double width = metrics.horizontalAdvance(text);
    const double left = isCentred ? anchor.x() - width / 2 : anchor.x();
    // `drawText` of the painter wants a baseline. With an ascent of 9 and a descent of 3 it lies 3
    // below the middle, and the text reaches 6 above and 6 below it.
    painter.drawText(QPointF{left, anchor.y() + (metrics.ascent() - metrics.descent()) / 2}, text);
}

void drawGainLabelTexts(QPainter& painter, double height) {
    painter.setFont(labelFont());
    for (const double gain : labelGains) {
        painter.setPen(StudioPalette::faded(StudioPalette::textSecondary, gain == 0 ? 0.78 : 0.62));
        // Lifted, so that the label stands above its grid line and is not crossed by it.
        drawText(painter, toQt(gainLabel(gain)), {gainLabelLeft, yForGain(gain, height) - gainLabelLift}, false);
    }
}

/// The dB labels' shadows, one image for each radius: the labels' outlines in a mask the size of their column, blurred
/// and tinted. They depend only on the graph's height, the pixels' scale and the labels' font, so the last ones are
/// kept: each opening of the Equalizer page makes its graph anew at the same size, and blurring them again would cost
/// that frame as much as the rest of the graph's layers together. Main thread.
const std::array<QImage, gainLabelShadowRadii.size()>& gainLabelShadows(double height, double scale) {
    struct Shadows {
        double height = -1;
        double scale = 0;
        /// The font's key rather than the font, which would outlive the application.
        QString font;
        std::array<QImage, gainLabelShadowRadii.size()> images;
    };
    // One set is kept, and callers get a reference into it. A call with another height, scale or
    // font overwrites those images, so the reference must not be held past the next call.
    static Shadows kept;
    const QString font = labelFont().key();
    if (kept.height == height && kept.scale == scale && kept.font == font)
        return kept.images;
    // The size is rounded to whole pixels, and the extra one keeps the last row and column from
    // being cut off.
    QImage mask{(gainLabelsArea(height).size() * scale).toSize() + QSize{1, 1}, QImage::Format_Alpha8};
    mask.fill(Qt::transparent);
    {
        // The inner block ends this painter before the mask is read for blurring.
        QPainter maskPainter{&mask};
        maskPainter.setRenderHint(QPainter::Antialiasing);
        maskPainter.scale(scale, scale);
        drawGainLabelTexts(maskPainter, height);
    }
    kept = {.height = height, .scale = scale, .font = font, .images = {}};
    for (std::size_t index = 0; index < gainLabelShadowRadii.size(); ++index)
        kept.images[index] = tinted(blurred(mask, gainLabelShadowRadii[index] * scale), StudioPalette::deepBlack);
    return kept.images;
}

}  // namespace

double plotBottom(double height) {
    return height - plotBottomMargin;
}

double plotHeight(double height) {
    // At least 1, since other functions divide by it; a graph smaller than its margins still gets
    // finite positions.
    return std::max(height - plotTop - plotBottomMargin, 1.0);
}

double columnWidth(double width) {
    // What is left of the width after the gaps between the columns, shared equally; never under 1,
    // even in a very narrow graph.
    return std::max((width - columnGap * (bandCount - 1)) / bandCount, 1.0);
}

double bandCentreX(int band, double width) {
    const double column = columnWidth(width);
    return band * (column + columnGap) + column / 2;
}

// Gains beyond the range are drawn on the plot's edge. The upper bound lies at `plotTop`, and y
// grows as the gain falls.
double yForGain(double gainDB, double height) {
    const double clamped = StudioMetrics::gainRange.clamp(gainDB);
    return plotTop + (upperGain() - clamped) / (upperGain() - lowerGain()) * plotHeight(height);
}

double xForFrequency(double hertz, double width) {
    const double column = columnWidth(width);
    // Logarithmic, with 0 at 31.5 Hz and 1 at 16 kHz. It is not limited to that span: 20 Hz gives
    // about −0.07 and lies left of the first band's centre. Frequencies under 1 Hz count as 1 Hz
    // to keep the logarithm finite.
    const double across = (std::log10(std::max(hertz, 1.0)) - std::log10(lowestHz)) / std::log10(highestHz / lowestHz);
    return column / 2 + across * (bandCount - 1) * (column + columnGap);
}

double zeroLineY(double height) {
    return std::round(yForGain(0, height)) + 0.5;
}

std::vector<QPointF> bandPoints(std::span<const float> gainsDB, QSizeF size) {
    std::vector<QPointF> points;
    points.reserve(gainsDB.size());
    for (std::size_t band = 0; band < gainsDB.size(); ++band)
        points.emplace_back(bandCentreX(static_cast<int>(band), size.width()), yForGain(gainsDB[band], size.height()));
    return points;
}

std::vector<QPointF> curvePoints(std::span<const double> frequenciesHz, std::span<const float> gainsDB, QSizeF size) {
    // Should the two lists differ in length, the surplus of the longer one is ignored.
    const std::size_t count = std::min(frequenciesHz.size(), gainsDB.size());
    std::vector<QPointF> points;
    points.reserve(count);
    for (std::size_t index = 0; index < count; ++index)
        points.emplace_back(xForFrequency(frequenciesHz[index], size.width()), yForGain(gainsDB[index], size.height()));
    return points;
}

std::vector<QPointF> graphPoints(const PresetCurve& curve, std::span<const double> bandFrequencies, QSizeF size) {
    if (curve.kind == PresetCurve::Kind::response)
        return curvePoints(curve.frequenciesHz, curve.gainsDb, size);
    // Without one gain for each band the points would stand under the wrong frequencies, so none
    // are given, and `drawWash` then paints nothing.
    if (curve.gainsDb.size() != bandFrequencies.size())
        return {};
    return bandPoints(curve.gainsDb, size);
}

float gainAtY(double y, double height) {
    // A drag that leaves the plot holds the gain at the nearest end of the range.
    const double withinPlot = std::min(plotBottom(height), std::max(plotTop, y));
    const double gain = upperGain() - (upperGain() - lowerGain()) * (withinPlot - plotTop) / plotHeight(height);
    const auto step = static_cast<float>(StudioMetrics::gainStep);
    // Snaps to the nearest whole number of steps: with a step of 0.5, a gain of 3.3 is 6.6 steps,
    // rounds to 7 and gives 3.5. The clamp follows, because rounding could step over a bound.
    const float snapped = std::round(static_cast<float>(gain) / step) * step;
    return std::clamp(snapped, static_cast<float>(lowerGain()), static_cast<float>(upperGain()));
}

void drawGrid(QPainter& painter, std::span<const double> bandFrequencies, QSizeF size) {
    const double width = size.width();
    const double height = size.height();
    QPainterPath grid;
    for (const double gain : gridGains) {
        const double y = yForGain(gain, height);
        grid.moveTo(0, y);
        grid.lineTo(width, y);
    }
    QPainterPath ticks;
    painter.setFont(labelFont());
    painter.setPen(StudioPalette::faded(StudioPalette::textSecondary, 0.62));
    // Bands past the end of the given frequencies keep their line and tick but get no label, which
    // also keeps the index below in range.
    const auto labelled = std::min<std::size_t>(bandFrequencies.size(), bandCount);
    for (int band = 0; band < bandCount; ++band) {
        const double x = bandCentreX(band, width);
        grid.moveTo(x, plotTop);
        grid.lineTo(x, plotBottom(height));
        ticks.moveTo(x, plotBottom(height));
        ticks.lineTo(x, plotBottom(height) + tickLength);
        if (static_cast<std::size_t>(band) < labelled)
            drawText(painter, toQt(frequencyLabel(bandFrequencies[band])), {x, height - frequencyLabelRise}, true);
    }
    painter.strokePath(grid, QPen{StudioPalette::faded(StudioPalette::hairline, 0.6), 0.5});
    painter.strokePath(ticks,
                       QPen{StudioPalette::faded(StudioPalette::textSecondary, 0.22), 1, Qt::SolidLine, Qt::FlatCap});
    // Drawn last and on the snapped position, so the zero line stays crisp over the fainter grid
    // line for 0 dB.
    const double zero = zeroLineY(height);
    painter.setPen(QPen{StudioPalette::faded(StudioPalette::textSecondary, 0.2), 1, Qt::SolidLine, Qt::FlatCap});
    painter.drawLine(QPointF{0, zero}, QPointF{width, zero});
}

void drawGainLabels(QPainter& painter, double height) {
    // The shadows are the labels' own outlines, blurred.
    const double scale = painter.device() ? painter.device()->devicePixelRatioF() : 1;
    const QPointF topLeft = gainLabelsArea(height).topLeft();
    // The shadows go down first and the text over them. Dividing the pixel size by the scale
    // brings each image back to graph units.
    for (const QImage& shadow : gainLabelShadows(height, scale))
        painter.drawImage(QRectF{topLeft, QSizeF{shadow.size()} / scale}, shadow);
    drawGainLabelTexts(painter, height);
}

QRectF gainLabelsArea(double height) {
    const double reach = blurReach * gainLabelShadowRadii.front();
    const QFontMetricsF metrics{labelFont()};
    // Measured with the label for +12, the only one that carries the unit, plus room for the
    // widest blur.
    return {0, 0, gainLabelLeft + metrics.horizontalAdvance(toQt(gainLabel(12))) + reach, height};
}

void drawWash(QPainter& painter, std::span<const QPointF> points, PresetCurve::Kind kind, QSizeF size, QColor boost,
              QColor cut) {
    if (points.empty())
        return;
    const double zero = zeroLineY(size.height());
    QPainterPath wash = StudioCurveShape::path(points, kind);
    // Runs from the curve's end down to the zero line and back along it, which closes the area
    // between the two. Parts above and below the line belong to one shape, so it is filled twice,
    // each time clipped to one side.
    wash.lineTo(points.back().x(), zero);
    wash.lineTo(points.front().x(), zero);
    wash.closeSubpath();
    double top = zero;
    double bottom = zero;
    // The farthest points on either side set where each gradient reaches its full colour.
    for (const QPointF& point : points) {
        top = std::min(top, point.y());
        bottom = std::max(bottom, point.y());
    }
    // The same colour at zero alpha, so the wash fades out without drifting towards another hue.
    const auto clear = [](QColor color) {
        color.setAlpha(0);
        return color;
    };
    // A rise of half a unit or less gets no wash, which also avoids a gradient of almost no
    // length.
    if (zero - top > 0.5) {
        painter.save();
        painter.setClipRect(QRectF{0, 0, size.width(), zero});
        QLinearGradient gradient{QPointF{0, top}, QPointF{0, zero}};
        gradient.setStops({{0, boost}, {1, clear(boost)}});
        painter.fillPath(wash, gradient);
        painter.restore();
    }
    if (bottom - zero > 0.5) {
        painter.save();
        // The zero line can lie below a very low graph, so the clip's height is kept from going
        // negative.
        painter.setClipRect(QRectF{0, zero, size.width(), std::max(size.height() - zero, 0.0)});
        QLinearGradient gradient{QPointF{0, zero}, QPointF{0, bottom}};
        gradient.setStops({{0, clear(cut)}, {1, cut}});
        painter.fillPath(wash, gradient);
        painter.restore();
    }
}

void drawGlow(QPainter& painter, const QPainterPath& path, const QPen& line, QColor color, double radius) {
    // The glow is the line's own outline, blurred: drawn only over the part of the graph that the curve spans.
    const double scale = painter.device() ? painter.device()->devicePixelRatioF() : 1;
    // The path's bounds know nothing of the pen or the blur, so both are added; otherwise the glow
    // would end in a hard edge.
    const double reach = blurReach * radius + line.widthF();
    const QRectF area = path.boundingRect().adjusted(-reach, -reach, reach, reach);
    QImage mask{(area.size() * scale).toSize() + QSize{1, 1}, QImage::Format_Alpha8};
    mask.fill(Qt::transparent);
    {
        QPainter maskPainter{&mask};
        maskPainter.setRenderHint(QPainter::Antialiasing);
        maskPainter.scale(scale, scale);
        // Set after the scale, so the shift is in graph units and brings the area's corner to the
        // mask's origin.
        maskPainter.translate(-area.topLeft());
        maskPainter.strokePath(path, line);
    }
    painter.drawImage(QRectF{area.topLeft(), QSizeF{mask.size()} / scale},
                      tinted(blurred(mask, radius * scale), color));
}

namespace {

constexpr double curveLineWidth = 2;
constexpr double curveHighlightWidth = 0.7;
constexpr double curveGlowRadius = 3.5;
constexpr double curveGlowOpacity = 0.5;

}  // namespace

QPen curvePen(QColor color) {
    return QPen{color, curveLineWidth, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin};
}

QPen curveHighlightPen() {
    return QPen{StudioPalette::curveHighlight, curveHighlightWidth, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin};
}

void drawCurveGlow(QPainter& painter, const QPainterPath& path, const QPen& line, QColor color) {
    drawGlow(painter, path, line, StudioPalette::faded(color, curveGlowOpacity), curveGlowRadius);
}

QMarginsF curveOverhang() {
    // The same sum as the reach in `drawGlow` for this pen and radius. If one changes, the other
    // must follow, or the glow is clipped at the sides.
    const double reach = blurReach * curveGlowRadius + curveLineWidth;
    return {reach, reach, reach, reach};
}

std::string frequencyLabel(double hertz) {
    // 31.5 gives "31.5", 1000 gives "1k" and 2500 gives "2.5k".
    return hertz >= 1000 ? shortNumber(hertz / 1000) + "k" : shortNumber(hertz);
}

std::string gainLabel(double gainDB) {
    if (gainDB == upperGain())
        return "+12 dB";
    if (gainDB == 0)
        return "0";
    // The fraction is dropped, not rounded, which makes no difference to the whole gains on the
    // scale: −6 gives "−6" with a true minus sign.
    const auto whole = static_cast<long long>(std::abs(gainDB));
    return fmt::format("{}{}", gainDB > 0 ? "+" : minus, whole);
}

std::string frequencyText(double hertz) {
    return hertz >= 1000 ? shortNumber(hertz / 1000) + " kHz" : shortNumber(hertz) + " Hz";
}

QColor bandColor(float gainDB, bool isBypassed) {
    // Written as a negation so that a gain that is not a number also counts as flat. The test
    // precedes the bypass, so a flat band looks the same either way.
    if (!(std::abs(gainDB) >= 0.05F))
        return StudioPalette::textSecondary;
    if (isBypassed)
        return StudioPalette::inactive;
    return gainDB < 0 ? StudioPalette::cut : StudioPalette::accent;
}

}  // namespace lq::StudioEQGraph
