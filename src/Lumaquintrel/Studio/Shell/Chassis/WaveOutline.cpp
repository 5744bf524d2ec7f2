#include "Lumaquintrel/Studio/Shell/Chassis/WaveOutline.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace lq {
namespace {

/// The part of the stroke that crosses one upright line.
struct Span {
    double top = std::numeric_limits<double>::infinity();
    double bottom = -std::numeric_limits<double>::infinity();

    void include(double from, double to) {
        top = std::min(top, from);
        bottom = std::max(bottom, to);
    }
};

/// Where the upright line at `x` crosses the segment from `from` to `to` drawn `half` × 2 thick, with a round end
/// where it joins another one.
void includeSegment(Span& span, double x, QPointF from, QPointF to, double half, bool joinsFrom = true,
                    bool joinsTo = true) {
    for (const auto& [end, joins] : {std::pair{from, joinsFrom}, std::pair{to, joinsTo}}) {
        if (const double across = std::abs(x - end.x()); joins && across <= half) {
            const double reach = std::sqrt(half * half - across * across);
            span.include(end.y() - reach, end.y() + reach);
        }
    }
    const QPointF delta = to - from;
    const double length = std::hypot(delta.x(), delta.y());
    if (length == 0)
        return;
    const double dx = delta.x() / length;
    const double dy = delta.y() / length;
    // Along the line, t = dx (x − x0) + dy (Y − y0) must lie in 0…length, and across it, n = dx (Y − y0) − dy (x − x0)
    // within ±half; both are linear in Y.
    const double offset = x - from.x();
    double low = -std::numeric_limits<double>::infinity();
    double high = std::numeric_limits<double>::infinity();
    const auto within = [&](double slope, double constant, double least, double most) {
        if (slope == 0) {
            if (constant < least || constant > most)
                high = low - 1;
            return;
        }
        const double a = (least - constant) / slope;
        const double b = (most - constant) / slope;
        low = std::max(low, std::min(a, b));
        high = std::min(high, std::max(a, b));
    };
    within(dy, dx * offset, 0, length);
    within(dx, -dy * offset, -half, half);
    if (low <= high)
        span.include(from.y() + low, from.y() + high);
}

}  // namespace

void paintWaveOutline(QPainter& painter, std::span<const float> lows, std::span<const float> highs, double width,
                      double (*y)(float), QColor color) {
    const auto count = static_cast<std::ptrdiff_t>(std::min(lows.size(), highs.size()));
    if (count == 0)
        return;
    const double half = width / 2;
    const QTransform device = painter.deviceTransform();
    const double scale = device.m11();
    const auto centre = [](std::ptrdiff_t column) { return static_cast<double>(column) + 0.5; };
    // The link to the next column runs down through even columns and up through odd ones, so it joins their low
    // ends when this one is even and their high ends when it is odd.
    const auto linkEnd = [&](std::ptrdiff_t column) { return y(column % 2 == 0 ? lows[column] : highs[column]); };
    const auto linkStart = [&](std::ptrdiff_t column) { return y(column % 2 == 1 ? lows[column] : highs[column]); };

    painter.save();
    painter.resetTransform();
    const auto firstPixel = static_cast<int>(std::floor(device.dx() + 0.5 * scale - half * scale));
    const auto lastPixel = static_cast<int>(std::ceil(device.dx() + (centre(count - 1) + half) * scale));
    // Four upright lines across each pixel column, so that the sides of the stroke are smooth too.
    constexpr int samples = 4;
    for (int pixel = firstPixel; pixel < lastPixel; ++pixel) {
        std::array<Span, samples> spans;
        double top = std::numeric_limits<double>::infinity();
        double bottom = -top;
        for (int sample = 0; sample < samples; ++sample) {
            const double x = (pixel + (sample + 0.5) / samples - device.dx()) / scale;
            Span& span = spans[static_cast<std::size_t>(sample)];
            const auto nearest = static_cast<std::ptrdiff_t>(std::floor(x));
            for (std::ptrdiff_t column = std::max<std::ptrdiff_t>(nearest - 2, 0);
                 column <= std::min(nearest + 2, count - 1); ++column) {
                const double at = centre(column);
                // The zigzag begins at the top of the first column and ends where it leaves the last, with flat ends.
                const bool isLast = column + 1 == count;
                const bool endsHigh = isLast && column % 2 == 1;
                includeSegment(span, x, {at, y(highs[column])}, {at, y(lows[column])}, half, column > 0 && !endsHigh,
                               !isLast || endsHigh);
                if (column + 1 < count)
                    includeSegment(span, x, {at, linkEnd(column)}, {at + 1, linkStart(column + 1)}, half);
            }
            span.top = span.top * scale + device.dy();
            span.bottom = span.bottom * scale + device.dy();
            if (span.top < span.bottom) {
                top = std::min(top, span.top);
                bottom = std::max(bottom, span.bottom);
            }
        }
        if (top >= bottom)
            continue;
        // Rows that every sample covers whole go in one fill; the others are blended by their coverage.
        const auto coverage = [&](int row) {
            double covered = 0;
            for (const Span& span : spans)
                covered += std::clamp(std::min(span.bottom, row + 1.0) - std::max(span.top, double(row)), 0.0, 1.0);
            return covered / samples;
        };
        int solidFrom = -1;
        const auto flushSolid = [&](int row) {
            if (solidFrom >= 0)
                painter.fillRect(QRect{pixel, solidFrom, 1, row - solidFrom}, color);
            solidFrom = -1;
        };
        const auto lastRow = static_cast<int>(std::ceil(bottom));
        for (auto row = static_cast<int>(std::floor(top)); row < lastRow; ++row) {
            const double covered = coverage(row);
            if (covered >= 1) {
                if (solidFrom < 0)
                    solidFrom = row;
                continue;
            }
            flushSolid(row);
            if (covered > 0) {
                QColor faded = color;
                faded.setAlphaF(static_cast<float>(color.alphaF() * covered));
                painter.fillRect(QRect{pixel, row, 1, 1}, faded);
            }
        }
        flushSolid(lastRow);
    }
    painter.restore();
}

}  // namespace lq
