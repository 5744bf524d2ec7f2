/*
 * Draws a polyline straight into an image's pixels, column by column. `columnLine` first finds
 * where the line passes each column's sample positions and how steep it is there; `strokeColumns`
 * turns those crossings into a coverage for each row, and `blend` lays the colour over the pixel
 * by that amount. The points have to run from left to right, since the search for the current
 * segment only moves forward. One coverage buffer serves all columns and must be back at zero
 * before the next one begins.
 */
#include "Lumaquintrel/DivuduvoControls/Painting/ColumnStroke.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

namespace lq {
namespace {

/// Adds `color` over the pixel at `coverage`, both premultiplied.
void blend(QRgb& pixel, const double (&color)[4], double coverage) {
    // Alpha in `color` runs from 0 to 1, but the other channels run to 255. Opaque white at a
    // coverage of 0.5 over opaque black gives 127.5 + 0, rounded to 128, and alpha stays 255.
    const double keep = 1 - color[3] * coverage;
    const auto channel = [&](int shift, double source) {
        const double value = source * coverage + static_cast<double>((pixel >> shift) & 0xFF) * keep;
        // Never negative, so adding a half and cutting rounds it as `lround` would, at a fraction of its cost: a
        // list's curves blend thousands of pixels as the user types.
        // NOLINTNEXTLINE(bugprone-incorrect-roundings): as said above
        return static_cast<QRgb>(std::min(value, 255.0) + 0.5) << shift;
    };
    pixel = channel(24, color[3] * 255) | channel(16, color[0]) | channel(8, color[1]) | channel(0, color[2]);
}

}  // namespace

ColumnLine columnLine(std::span<const QPointF> points, int width) {
    ColumnLine line;
    if (points.size() < 2 || width <= 0)
        return line;
    line.first = std::max(0, static_cast<int>(std::floor(points.front().x())));
    const int last = std::min(width, static_cast<int>(std::ceil(points.back().x())));
    line.columns.reserve(static_cast<std::size_t>(std::max(last - line.first, 0)));
    std::size_t segment = 0;
    for (int column = line.first; column < last; ++column) {
        ColumnLine::Column& crossed = line.columns.emplace_back();
        for (int sample = 0; sample < samplesPerColumn; ++sample) {
            // Samples sit in the middle of four equal strips: column 10 is read at 10.125, 10.375,
            // 10.625 and 10.875. Those before the first point or after the last are skipped, so an
            // end column can hold fewer crossings.
            const double x = column + (sample + 0.5) / samplesPerColumn;
            if (x < points.front().x() || x > points.back().x())
                continue;
            // Stops at the last segment, so `segment + 1` is always a valid point. The index
            // carries over between columns, which walks the points once for the whole line.
            while (segment + 2 < points.size() && points[segment + 1].x() < x)
                ++segment;
            const QPointF& left = points[segment];
            const QPointF& right = points[segment + 1];
            const double across = right.x() - left.x();
            // Two points at the same x would divide by zero, so such a segment counts as flat.
            const double slope = across > 0 ? (right.y() - left.y()) / across : 0;
            crossed.crossings[static_cast<std::size_t>(crossed.count++)] = {.y = left.y() + slope * (x - left.x()),
                                                                            .reach = std::sqrt(1 + slope * slope) / 2,
                                                                            .top = std::min(left.y(), right.y()),
                                                                            .bottom = std::max(left.y(), right.y())};
        }
    }
    return line;
}

void strokeColumns(QImage& image, std::span<const QPointF> points, QColor color, double width) {
    if (points.size() < 2 || image.format() != QImage::Format_ARGB32_Premultiplied)
        return;
    const double alpha = color.alphaF();
    const double premultiplied[4] = {color.redF() * alpha * 255, color.greenF() * alpha * 255,
                                     color.blueF() * alpha * 255, alpha};

    std::vector<double> coverage(static_cast<std::size_t>(image.height()));
    uchar* const pixels = image.bits();
    const auto pixelAt = [&](int row, int column) -> QRgb& {
        return reinterpret_cast<QRgb*>(pixels + static_cast<std::ptrdiff_t>(row) * image.bytesPerLine())[column];
    };
    const ColumnLine line = columnLine(points, image.width());
    for (std::size_t index = 0; index < line.columns.size(); ++index) {
        const ColumnLine::Column& crossed = line.columns[index];
        // Starts as an empty range, so a column without crossings blends nothing.
        int highest = image.height();
        int lowest = -1;
        for (const ColumnLine::Crossing& crossing : std::span(crossed.crossings).first(crossed.count)) {
            // Measured from top to bottom, a sloping line is thicker than it is square to itself. Where it turns,
            // it reaches no further past its corner than half its width.
            const double half = width * crossing.reach;
            const double top = std::max(crossing.y - half, crossing.top - width / 2);
            const double bottom = std::min(crossing.y + half, crossing.bottom + width / 2);
            const int topRow = std::max(0, static_cast<int>(std::floor(top)));
            const int bottomRow = std::min(image.height() - 1, static_cast<int>(std::ceil(bottom)) - 1);
            highest = std::min(highest, topRow);
            lowest = std::max(lowest, bottomRow);
            for (int row = topRow; row <= bottomRow; ++row) {
                // The part of this row between `top` and `bottom`: from 3.25 to 4.75, rows 3 and 4
                // are each covered by 0.75, and one sample adds a quarter of that.
                const double covered = std::min(bottom, row + 1.0) - std::max(top, static_cast<double>(row));
                coverage[static_cast<std::size_t>(row)] += std::max(covered, 0.0) / samplesPerColumn;
            }
        }
        const int column = line.first + static_cast<int>(index);
        for (int row = highest; row <= lowest; ++row) {
            double& covered = coverage[static_cast<std::size_t>(row)];
            if (covered > 0)
                blend(pixelAt(row, column), premultiplied, std::min(covered, 1.0));
            // Clears the row for the next column, which would otherwise add to this one's
            // coverage.
            covered = 0;
        }
    }
}

}  // namespace lq
