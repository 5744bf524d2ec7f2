/*
 * Paints the tray's picture in layers on a transparent square: the brand mark, then the wave's
 * band or the plucked string, then a badge for a failure. Columns win over a pluck, and a null or
 * empty wave leaves the mark at full strength. Lengths scale with `side`, and nothing is kept
 * between calls.
 */
#include "Lumaquintrel/App/StatusItem/StatusIcon.h"

#include "Lumaquintrel/DivuduvoControls/Glyphs/Artwork.h"
#include "Lumaquintrel/DivuduvoControls/Look/StudioPalette.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace lq {
namespace {

constexpr double side = statusIconSide;
/// The wave's amplitudes are points of a bar this high.
constexpr double barHeight = 22;

QColor inkOf(MenuBarMark mark) {
    return mark == MenuBarMark::notWorking ? StudioPalette::inactive : StudioPalette::textPrimary;
}

void drawBadge(QPainter& painter) {
    const double radius = side * 0.17;
    // With a side of 48 the radius is 8.16 and the centre 38.84, so the disc ends one pixel short
    // of the right and bottom edges.
    const QPointF centre{side - radius - 1, side - radius - 1};
    painter.setPen(QPen(StudioPalette::windowBackground, side * 0.06));
    painter.setBrush(StudioPalette::danger);
    painter.drawEllipse(centre, radius, radius);
}

/// The columns as a band between their lows and highs.
void drawColumns(QPainter& painter, const MenuBarWaveBandFrame& wave, const QColor& color) {
    const auto count = static_cast<double>(wave.highs.size());
    const double middle = side / 2;
    // Levels grow upwards while y grows downwards, hence the subtraction below: 1 lands at 24 -
    // 21.12 = 2.88 and -1 at 45.12.
    const double reach = side * 0.44;
    QPainterPath band;
    for (std::size_t index = 0; index < wave.highs.size(); ++index) {
        const QPointF point{side * static_cast<double>(index) / (count - 1), middle - reach * wave.highs[index]};
        index == 0 ? band.moveTo(point) : band.lineTo(point);
    }
    // Going back from right to left makes one closed outline of both edges. The test comes before
    // the decrement, so index 0 is still drawn and the unsigned index ends the loop there.
    for (std::size_t index = wave.lows.size(); index-- > 0;) {
        // However quiet, the band stays a line that can be seen.
        const double low = std::min<double>(wave.lows[index], wave.highs[index] - 0.06);
        band.lineTo(side * static_cast<double>(index) / (count - 1), middle - reach * low);
    }
    band.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawPath(band);
}

/// A string that swings out after the sound has stopped.
void drawPluck(QPainter& painter, const MenuBarWaveBandPluck& pluck, const QColor& color) {
    const double fading = 1 - pluck.elapsed / MenuBarWaveCadence::pluckTime;
    // An amplitude of 1 starts at 48 / 22, about 2.2 pixels, and fades linearly to nothing at
    // `pluckTime`.
    const double swing =
        pluck.amplitude * (side / barHeight) * fading * std::cos(2 * std::numbers::pi * 4 * pluck.elapsed);
    QPainterPath string;
    string.moveTo(0, side / 2);
    // A quadratic curve passes midway between its ends and its control point, so the doubled swing
    // puts the middle of the string exactly at `swing`.
    string.quadTo(side / 2, side / 2 + 2 * swing, side, side / 2);
    painter.setPen(QPen(color, side * 0.07, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(string);
}

}  // namespace

QImage statusIconImage(MenuBarMark mark, const MenuBarWaveBandFrame* wave) {
    QImage image(statusIconSide, statusIconSide, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    const bool hasColumns = wave != nullptr && !wave->highs.empty();
    const bool hasPluck = wave != nullptr && wave->pluck;
    // The mark steps back only where a wave is drawn over it; full opacity returns before the wave
    // and the badge.
    painter.setOpacity(hasColumns || hasPluck ? 0.35 : 1);
    painter.drawImage(QPointF{}, brandMarkImage(statusIconSide, inkOf(mark)));
    painter.setOpacity(1);

    const QColor waveColor = mark == MenuBarMark::working ? StudioPalette::accent : inkOf(mark);
    if (hasColumns)
        drawColumns(painter, *wave, waveColor);
    else if (hasPluck)
        drawPluck(painter, *wave->pluck, waveColor);
    if (mark == MenuBarMark::failure)
        drawBadge(painter);
    return image;
}

}  // namespace lq
