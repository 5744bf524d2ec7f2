#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>

#include <array>
#include <span>
#include <vector>

namespace lq {

/// Across each column of pixels a line is looked at in so many places.
constexpr int samplesPerColumn = 4;

/// A line through the pixels, from left to right, as each column of pixels meets it.
struct ColumnLine {
    /// Where the line crosses a column, at one of its samples.
    struct Crossing {
        double y = 0;
        /// How far a line 1 pixel wide reaches up and down from `y`: more than half a pixel where it slopes.
        double reach = 0;
        /// The span of the segment it lies on, beyond which a corner reaches no further than half a width.
        double top = 0;
        double bottom = 0;
    };
    struct Column {
        std::array<Crossing, samplesPerColumn> crossings;
        int count = 0;
    };

    int first = 0;
    std::vector<Column> columns;
};

/// How a line through points that run from left to right crosses the columns of pixels from 0 up to `width`.
[[nodiscard]] ColumnLine columnLine(std::span<const QPointF> points, int width);

/// Draws a line of `width` pixels through points that run from left to right, in the image's own pixels, one column
/// of pixels at a time: each pixel is shaded by how much of it the line covers, sampled across the column. A stroked
/// path to the eye, with bevelled corners, at a small part of what the stroker costs.
///
/// The image is of `QImage::Format_ARGB32_Premultiplied`; points outside it are clipped.
void strokeColumns(QImage& image, std::span<const QPointF> points, QColor color, double width);

}  // namespace lq
