#include "Lumaquintrel/Studio/Shell/Chassis/WaveOutline.h"

#include <QImage>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace lq {
namespace {

/// The whole number at or after `at`, which must be well within the range of one: as std::ceil gives it, without a
/// call to the maths library for each of a frame's thousands of samples.
std::ptrdiff_t wholeAtOrAfter(double at) {
    const auto whole = static_cast<std::ptrdiff_t>(at);
    return static_cast<double>(whole) < at ? whole + 1 : whole;
}

/// The whole number at or before `at`, in the same way as std::floor.
std::ptrdiff_t wholeAtOrBefore(double at) {
    const auto whole = static_cast<std::ptrdiff_t>(at);
    return static_cast<double>(whole) > at ? whole - 1 : whole;
}

/// The part of the stroke that crosses one upright line.
struct Span {
    double top = std::numeric_limits<double>::infinity();
    double bottom = -std::numeric_limits<double>::infinity();

    void include(double from, double to) {
        top = std::min(top, from);
        bottom = std::max(bottom, to);
    }
};

/// A straight piece of the stroke, `half` × 2 thick: a column's upright one, or a link to the next column with round
/// ends where it joins the uprights; with its direction worked out once for every upright line that crosses it.
struct Segment {
    Segment(QPointF from, QPointF to, double half)
        : from(from), to(to), reachTop(std::min(from.y(), to.y()) - half),
          reachBottom(std::max(from.y(), to.y()) + half) {
        const QPointF delta = to - from;
        length = std::hypot(delta.x(), delta.y());
        if (length != 0) {
            dx = delta.x() / length;
            dy = delta.y() / length;
            perDx = dx == 0 ? 0 : 1 / dx;
            perDy = dy == 0 ? 0 : 1 / dy;
        }
    }

    QPointF from;
    QPointF to;
    /// The highest and lowest that the piece reaches, round ends and all.
    double reachTop;
    double reachBottom;
    double length = 0;
    double dx = 0;
    double dy = 0;
    /// 1 / `dx` and 1 / `dy`, or 0 where that is 0.
    double perDx = 0;
    double perDy = 0;
};

/// Where the upright line at `x` crosses a column's own upright piece, which has no round ends: whole or not at all.
/// One of no length adds nothing; the links' round ends cover it.
void includeUpright(Span& span, double x, const Segment& upright, double half) {
    if (upright.length != 0 && std::abs(x - upright.from.x()) <= half)
        span.include(std::min(upright.from.y(), upright.to.y()), std::max(upright.from.y(), upright.to.y()));
}

/// Where the upright line at `x` crosses a link, round ends and all. A link always reaches on to the next column, so
/// it has a length and leans to the right.
void includeLink(Span& span, double x, const Segment& link, double half) {
    // Most links lie within what the uprights beside them already cover, and can add nothing.
    if (link.reachTop >= span.top && link.reachBottom <= span.bottom)
        return;
    for (const QPointF end : {link.from, link.to}) {
        if (const double across = std::abs(x - end.x()); across <= half) {
            const double reach = std::sqrt(half * half - across * across);
            span.include(end.y() - reach, end.y() + reach);
        }
    }
    const double dx = link.dx;
    const double dy = link.dy;
    // Along the line, t = dx (x − x0) + dy (Y − y0) must lie in 0…length, and across it, n = dx (Y − y0) − dy (x − x0)
    // within ±half; both are linear in Y.
    const double offset = x - link.from.x();
    double low = -std::numeric_limits<double>::infinity();
    double high = std::numeric_limits<double>::infinity();
    const auto within = [&](double slope, double perSlope, double constant, double least, double most) {
        if (slope == 0) {
            if (constant < least || constant > most)
                high = low - 1;
            return;
        }
        const double a = (least - constant) * perSlope;
        const double b = (most - constant) * perSlope;
        low = std::max(low, std::min(a, b));
        high = std::min(high, std::max(a, b));
    };
    within(dy, link.perDy, dx * offset, 0, link.length);
    within(dx, link.perDx, -dy * offset, -half, half);
    if (low <= high)
        span.include(link.from.y() + low, link.from.y() + high);
}

/// The four samples' spans of a pixel column, two by two, so that a partly covered row works out how much of it each
/// covers at once: with a wave's steep links, many of the rows that a column paints are covered only in part.
class SampleSpans {
public:
    explicit SampleSpans(const std::array<Span, 4>& spans)
        : tops_{Lanes{spans[0].top, spans[1].top}, Lanes{spans[2].top, spans[3].top}},
          bottoms_{Lanes{spans[0].bottom, spans[1].bottom}, Lanes{spans[2].bottom, spans[3].bottom}} {}

    /// The part of `row` that the samples cover together, from none to all four.
    [[nodiscard]] double coverageOf(int row) const {
        const Lanes top = Lanes{} + row;
        const Lanes bottom = top + 1;
        std::array<Lanes, 2> parts{};
        for (std::size_t pair = 0; pair < parts.size(); ++pair) {
            // What std::clamp(std::min(bottom, row + 1) - std::max(top, row), 0, 1) gives for each, lane by lane.
            const Lanes upper = bottom < bottoms_[pair] ? bottom : bottoms_[pair];
            const Lanes lower = tops_[pair] < top ? top : tops_[pair];
            const Lanes part = upper - lower;
            const Lanes none{};
            const Lanes whole = none + 1;
            parts[pair] = part < none ? none : (whole < part ? whole : part);
        }
        // Added in the samples' order, so that the sum rounds as it always has.
        return ((parts[0][0] + parts[0][1]) + parts[1][0]) + parts[1][1];
    }

private:
    using Lanes = double __attribute__((vector_size(2 * sizeof(double))));

    std::array<Lanes, 2> tops_;
    std::array<Lanes, 2> bottoms_;
};

/// A premultiplied colour's four components times `weight` / 255, rounded; two at a time, in the halves of a word.
QRgb weighted(QRgb color, unsigned weight) {
    const auto times = [weight](unsigned pair) {
        const unsigned product = pair * weight;
        return ((product + ((product >> 8) & 0xff00ffU) + 0x800080U) >> 8) & 0xff00ffU;
    };
    return times(color & 0xff00ffU) | (times((color >> 8) & 0xff00ffU) << 8);
}

/// The weight, out of 255, of a part `coverage` of a pixel, from none to all of it (or more, which counts as all).
unsigned weightOf(double coverage) {
    // Coverage is never negative, so this rounds as lround would, without its call.
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): only negative values round wrongly so
    return static_cast<unsigned>(std::min(coverage, 1.0) * 255 + 0.5);
}

/// A premultiplied `source` laid over `target`. Much of what is painted lands on clear pixels, which need no blend.
QRgb over(QRgb source, QRgb target) {
    return target == 0 ? source : source + weighted(target, 255 - qAlpha(source));
}

/// A premultiplied colour at each of the 256 weights that a partly covered pixel may take, worked out once rather than
/// for each of the thousands of such pixels in a frame.
std::array<QRgb, 256> weightsOf(QRgb color) {
    std::array<QRgb, 256> weights{};
    for (unsigned weight = 0; weight < weights.size(); ++weight)
        weights[weight] = weighted(color, weight);
    weights.back() = color;
    return weights;
}

/// Paints, in each device pixel column from `from` to `to` (in points), the span that `spanAt` gives at four upright
/// lines across it, each row blended by the part of it that they cover.
template <typename SpanAt>
void paintColumns(const PixelCanvas& canvas, double from, double to, SpanAt spanAt, QColor color) {
    const double scale = canvas.scale;
    const QPointF origin = canvas.origin;
    const QRgb ink = qPremultiply(color.rgba());
    const std::array<QRgb, 256> inkAt = weightsOf(ink);
    // Once, rather than for every pixel: asking a line of an image for writing checks whether it is shared.
    uchar* const bits = canvas.image.bits();
    const qsizetype stride = canvas.image.bytesPerLine();
    const QSize size = canvas.image.size();
    const auto blend = [&](int pixel, int row, double coverage) {
        auto* const target = reinterpret_cast<QRgb*>(bits + row * stride) + pixel;
        *target = over(inkAt[weightOf(coverage)], *target);
    };
    constexpr int samples = 4;
    // Pixels outside the image are clipped: each column's rows once.
    const int firstPixel = std::max(static_cast<int>(std::floor(origin.x() + from * scale)), 0);
    const int lastPixel = std::min(static_cast<int>(std::ceil(origin.x() + to * scale)), size.width());
    for (int pixel = firstPixel; pixel < lastPixel; ++pixel) {
        std::array<Span, samples> spans;
        double top = std::numeric_limits<double>::infinity();
        double bottom = -top;
        // Where every sample is covered: the rows between are whole.
        double coveredTop = -std::numeric_limits<double>::infinity();
        double coveredBottom = -coveredTop;
        for (int sample = 0; sample < samples; ++sample) {
            Span& span = spans[static_cast<std::size_t>(sample)];
            span = spanAt((pixel + (sample + 0.5) / samples - origin.x()) / scale);
            span.top = span.top * scale + origin.y();
            span.bottom = span.bottom * scale + origin.y();
            if (span.top < span.bottom) {
                top = std::min(top, span.top);
                bottom = std::max(bottom, span.bottom);
            }
            coveredTop = std::max(coveredTop, span.top);
            coveredBottom = std::min(coveredBottom, span.bottom);
        }
        if (top >= bottom)
            continue;
        const SampleSpans lanes{spans};
        const auto partialRow = [&](int row) {
            if (const double covered = lanes.coverageOf(row); covered > 0)
                blend(pixel, row, covered / samples);
        };
        const auto rowWithin = [](double at, int least, int most) {
            return static_cast<int>(std::clamp(at, double(least), double(most)));
        };
        const int firstRow = rowWithin(std::floor(top), 0, size.height());
        const int lastRow = rowWithin(std::ceil(bottom), firstRow, size.height());
        // Empty unless every sample's span is whole across at least one row.
        const int firstWholeRow = rowWithin(std::ceil(coveredTop), firstRow, lastRow);
        const int lastWholeRow = rowWithin(std::floor(coveredBottom), firstWholeRow, lastRow);
        for (int row = firstRow; row < firstWholeRow; ++row)
            partialRow(row);
        auto* target = reinterpret_cast<QRgb*>(bits + firstWholeRow * stride) + pixel;
        for (int row = firstWholeRow; row < lastWholeRow; ++row, target += stride / sizeof(QRgb))
            *target = over(ink, *target);
        for (int row = lastWholeRow; row < lastRow; ++row)
            partialRow(row);
    }
}

/// How much of the pixel at `pixel` the stretch from `from` to `to` covers, from none to all of it.
double overlap(double from, double to, int pixel) {
    return std::clamp(std::min(to, pixel + 1.0) - std::max(from, static_cast<double>(pixel)), 0.0, 1.0);
}

}  // namespace

void fillRect(const PixelCanvas& canvas, QRectF rect, QColor color) {
    const QRectF pixels{canvas.origin + rect.topLeft() * canvas.scale, rect.size() * canvas.scale};
    const QRect reach = pixels.toAlignedRect().intersected(canvas.image.rect());
    if (reach.isEmpty())
        return;
    const QRgb ink = qPremultiply(color.rgba());
    uchar* const bits = canvas.image.bits();
    for (int row = reach.top(); row <= reach.bottom(); ++row) {
        const double down = overlap(pixels.top(), pixels.bottom(), row);
        auto* const line = reinterpret_cast<QRgb*>(bits + row * canvas.image.bytesPerLine());
        for (int column = reach.left(); column <= reach.right(); ++column) {
            const unsigned weight = weightOf(down * overlap(pixels.left(), pixels.right(), column));
            line[column] = over(weight == 255 ? ink : weighted(ink, weight), line[column]);
        }
    }
}

void cutToMask(const PixelCanvas& canvas, const QImage& mask, QRect area) {
    const QPoint origin = canvas.origin.toPoint();
    const QRect reach = area.translated(origin).intersected(canvas.image.rect());
    uchar* const bits = canvas.image.bits();
    for (int row = reach.top(); row <= reach.bottom(); ++row) {
        auto* const line = reinterpret_cast<QRgb*>(bits + row * canvas.image.bytesPerLine());
        const auto* const cover = reinterpret_cast<const QRgb*>(mask.constScanLine(row - origin.y())) - origin.x();
        for (int column = reach.left(); column <= reach.right(); ++column)
            line[column] = weighted(line[column], qAlpha(cover[column]));
    }
}

void paintWaveOutline(const PixelCanvas& canvas, std::span<const float> lows, std::span<const float> highs,
                      double width, double (*y)(float), QColor color) {
    const auto count = static_cast<std::ptrdiff_t>(std::min(lows.size(), highs.size()));
    if (count == 0)
        return;
    const double half = width / 2;
    const auto centre = [](std::ptrdiff_t column) { return static_cast<double>(column) + 0.5; };
    // The link to the next column runs down through even columns and up through odd ones, so it joins their low
    // ends when this one is even and their high ends when it is odd.
    const auto linkEnd = [&](std::ptrdiff_t column) { return y(column % 2 == 0 ? lows[column] : highs[column]); };
    const auto linkStart = [&](std::ptrdiff_t column) { return y(column % 2 == 1 ? lows[column] : highs[column]); };
    // Each column's upright stroke, and the link from it to the next one. Kept from one frame to the next, so that
    // the wave, which is painted 60 times a second, allocates nothing; painting is only ever on one thread at a time.
    thread_local std::vector<Segment> segments;
    segments.clear();
    for (std::ptrdiff_t column = 0; column < count; ++column) {
        const double at = centre(column);
        // The joins are the links' round ends, which every upright meets, since the links on either side of a column
        // are looked at wherever its upright is. So the zigzag begins at the top of the first column and ends where it
        // leaves the last, with flat ends.
        segments.emplace_back(QPointF{at, y(highs[column])}, QPointF{at, y(lows[column])}, half);
        if (column + 1 < count)
            segments.emplace_back(QPointF{at, linkEnd(column)}, QPointF{at + 1, linkStart(column + 1)}, half);
    }
    const auto spanAt = [&](double x) {
        Span span;
        // A column's upright stroke reaches half a width either side of its centre, and its link on to half a width
        // right of the next one's: only the pieces that reach this far are looked at.
        const std::ptrdiff_t last = std::min(wholeAtOrBefore(x - 0.5 + half), count - 1);
        for (std::ptrdiff_t upright = std::max<std::ptrdiff_t>(wholeAtOrAfter(x - 0.5 - half), 0); upright <= last;
             ++upright)
            includeUpright(span, x, segments[static_cast<std::size_t>(2 * upright)], half);
        for (std::ptrdiff_t link = std::max<std::ptrdiff_t>(wholeAtOrAfter(x - 1.5 - half), 0);
             link <= std::min(last, count - 2); ++link)
            includeLink(span, x, segments[static_cast<std::size_t>(2 * link + 1)], half);
        return span;
    };
    paintColumns(canvas, centre(0) - half, centre(count - 1) + half, spanAt, color);
}

void paintWaveArea(const PixelCanvas& canvas, std::span<const float> lows, std::span<const float> highs,
                   double (*y)(float), double baseline, QColor color) {
    const auto count = static_cast<std::ptrdiff_t>(std::min(lows.size(), highs.size()));
    if (count == 0)
        return;
    // Through the middle of each column, from the baseline at the left edge to the baseline at the right one. Worked
    // out once for each column rather than at every sample, and kept from one frame to the next, as the segments are.
    thread_local std::vector<double> middles;
    middles.clear();
    for (std::ptrdiff_t column = 0; column < count; ++column)
        middles.push_back(y((lows[column] + highs[column]) / 2));
    const auto middle = [&](std::ptrdiff_t column) { return middles[static_cast<std::size_t>(column)]; };
    const auto right = static_cast<double>(count);
    const auto spanAt = [&](double x) {
        double at = baseline;
        if (x < 0.5) {
            at = baseline + (middle(0) - baseline) * (x / 0.5);
        } else if (x > right - 0.5) {
            at = middle(count - 1) + (baseline - middle(count - 1)) * ((x - (right - 0.5)) / 0.5);
        } else {
            const auto left = std::min(wholeAtOrBefore(x - 0.5), count - 2);
            const double along = x - 0.5 - static_cast<double>(left);
            at = middle(left) + (middle(left + 1) - middle(left)) * along;
        }
        Span span;
        span.include(std::min(at, baseline), std::max(at, baseline));
        return span;
    };
    paintColumns(canvas, 0, right, spanAt, color);
}

}  // namespace lq
