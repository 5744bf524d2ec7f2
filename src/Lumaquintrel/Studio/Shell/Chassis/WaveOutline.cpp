#include "Lumaquintrel/Studio/Shell/Chassis/WaveOutline.h"

#include "Platform/Math/SampleLanes.h"

#include <QImage>

#if defined(__SSE__)
#include <xmmintrin.h>
#endif

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <concepts>
#include <cstdint>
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

/// One value for each of the four upright lines across a device pixel column at which its coverage is sampled, worked
/// on together.
using Lanes = SampleLanes;
constexpr int samples = static_cast<int>(sampleLanes);

/// The square root of each lane, none of which may be negative.
Lanes rootOf(Lanes lanes) {
#if defined(__SSE__)
    return _mm_sqrt_ps(lanes);
#else
    for (int lane = 0; lane < samples; ++lane)
        lanes[lane] = std::sqrt(lanes[lane]);
    return lanes;
#endif
}

/// Whether a comparison of lanes holds in every lane, and in any. A processor with lanes tells both in one instruction,
/// where the compiler would otherwise look at each lane in turn.
template <typename Mask>
bool allOf(Mask mask) {
#if defined(__SSE__)
    return _mm_movemask_ps(std::bit_cast<__m128>(mask)) == 0xf;
#else
    return mask[0] && mask[1] && mask[2] && mask[3];
#endif
}

template <typename Mask>
bool anyOf(Mask mask) {
#if defined(__SSE__)
    return _mm_movemask_ps(std::bit_cast<__m128>(mask)) != 0;
#else
    return mask[0] || mask[1] || mask[2] || mask[3];
#endif
}

/// The part of the stroke that crosses each of the four upright lines; none where the top lies below the bottom.
struct Spans {
    Lanes top = lanesOf(std::numeric_limits<float>::infinity());
    Lanes bottom = lanesOf(-std::numeric_limits<float>::infinity());

    /// Takes in, on the lines where `where` holds, the stretch from `from` to `to`.
    template <typename Where>
    void include(Where where, Lanes from, Lanes to) {
        top = where ? lesser(top, from) : top;
        bottom = where ? greater(bottom, to) : bottom;
    }

    /// The part of each of the four rows from `first` on that the four cover together, from none to all four. A
    /// column's partly covered rows come in runs, and working through four of them at once, a line at a time, costs
    /// much less than four lines for each row. Each row's sum is taken as one row's alone would be, the first two lines
    /// and the last two apart, so that its coverage does not depend on the rows worked out with it.
    [[nodiscard]] Lanes coverageOfRows(int first) const {
        const Lanes above = lanesOf(static_cast<float>(first)) + Lanes{0, 1, 2, 3};
        const Lanes below = above + 1;
        const auto partOn = [&](int line) {
            const Lanes part = lesser(lanesOf(bottom[line]), below) - greater(lanesOf(top[line]), above);
            return lesser(greater(part, Lanes{}), lanesOf(1));
        };
        return (partOn(0) + partOn(1)) + (partOn(2) + partOn(3));
    }
};

/// A column's own upright piece of the stroke, from its high value to its low one, which has no round ends, and the
/// round joins at its ends, where the links on either side of it meet it. The first column and the last have a link
/// on one side only, and so a join at one end only, which is kept as both; a wave of one column has none.
struct Upright {
    float x;
    float top;
    float bottom;
    std::array<float, 2> joins;
    bool isJoined;
};

/// Where the lines at `x` cross an upright, `half` either side of it: whole or not at all. One of no length adds
/// nothing; its joins cover it. The joins are the links' round ends, looked at here rather than with each link, so
/// that how far the two centred on a column reach is worked out once.
void includeUpright(Spans& spans, Lanes x, const Upright& upright, float half) {
    const Lanes across = x - upright.x;
    if (upright.top != upright.bottom)
        spans.include(greater(across, -across) <= half, lanesOf(upright.top), lanesOf(upright.bottom));
    const Lanes left = half * half - across * across;
    if (const auto reaches = left >= 0; upright.isJoined && anyOf(reaches)) {
        const Lanes reach = rootOf(greater(left, Lanes{}));
        for (const float y : upright.joins)
            spans.include(reaches, y - reach, y + reach);
    }
}

/// The piece of the stroke, `half` × 2 thick, that links a column to the next one, with round ends where it joins
/// their uprights, which are looked at with the uprights. It always reaches on to the next column, so it has a length
/// and leans to the right. Where an upright line at `x` crosses its body is a stretch whose ends are linear in x,
/// worked out here once for all the lines that cross it.
struct Link {
    Link(QPointF from, QPointF to, double half)
        : from(from), reachTop(static_cast<float>(std::min(from.y(), to.y()) - half)),
          reachBottom(static_cast<float>(std::max(from.y(), to.y()) + half)),
          levelLength(static_cast<float>(to.x() - from.x())) {
        const QPointF delta = to - from;
        const double length = std::sqrt(delta.x() * delta.x() + delta.y() * delta.y());
        const double dx = delta.x() / length;
        const double dy = delta.y() / length;
        // Along the piece, t = dx (x − x0) + dy (Y − y0) lies in 0…length, and across it, n = dx (Y − y0) − dy (x − x0)
        // within ±half. Since dx is never 0, where dy is, the first asks only that x lie between the ends, and leaves
        // Y free.
        const auto line = [](double base, double slope) { return std::pair{float(base), float(slope)}; };
        lowest = line(-half / dx, dy / dx);
        highest = line(half / dx, dy / dx);
        if (dy != 0) {
            auto [atStart, startSlope] = line(0, -dx / dy);
            auto [atEnd, endSlope] = line(length / dy, -dx / dy);
            if (dy < 0) {
                std::swap(atStart, atEnd);
                std::swap(startSlope, endSlope);
            }
            alongLowest = {atStart, startSlope};
            alongHighest = {atEnd, endSlope};
            isLevel = false;
        }
    }

    QPointF from;
    /// The highest and lowest that the piece reaches, round ends and all.
    float reachTop;
    float reachBottom;
    /// Below `from`, the least and most Y − y0 within the piece's width and within its length, as base + slope × (x −
    /// x0); only the first two where the piece is level.
    std::pair<float, float> lowest;
    std::pair<float, float> highest;
    std::pair<float, float> alongLowest;
    std::pair<float, float> alongHighest;
    /// How far to the right a level piece reaches, for which only that bounds it along its length.
    float levelLength;
    bool isLevel = true;
};

/// Where the lines at `x` cross a link's body.
void includeLink(Spans& spans, Lanes x, const Link& link) {
    // Some links lie within what the uprights beside them and their joins already cover, and can add nothing.
    if (allOf(spans.top <= link.reachTop && spans.bottom >= link.reachBottom))
        return;
    const Lanes offset = x - static_cast<float>(link.from.x());
    const auto line = [&](std::pair<float, float> stretch) { return stretch.first + stretch.second * offset; };
    const auto y = static_cast<float>(link.from.y());
    if (link.isLevel) {
        spans.include(offset >= 0 && offset <= link.levelLength, y + line(link.lowest), y + line(link.highest));
        return;
    }
    const Lanes low = greater(line(link.lowest), line(link.alongLowest));
    const Lanes high = lesser(line(link.highest), line(link.alongHighest));
    spans.include(low <= high, y + low, y + high);
}

/// A premultiplied colour's four components times `weight` / 255, rounded; two at a time, in the halves of a word.
QRgb weighted(QRgb color, unsigned weight) {
    const auto times = [weight](unsigned pair) {
        const unsigned product = pair * weight;
        return ((product + ((product >> 8) & 0xff00ffU) + 0x800080U) >> 8) & 0xff00ffU;
    };
    return times(color & 0xff00ffU) | (times((color >> 8) & 0xff00ffU) << 8);
}

/// The weight, out of 255, of a part `coverage` of a pixel, from none to all of it (or more, which counts as all).
template <std::floating_point Coverage>
unsigned weightOf(Coverage coverage) {
    // Coverage is never negative, so this rounds as lround would, without its call.
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): only negative values round wrongly so
    return static_cast<unsigned>(std::min(coverage, Coverage{1}) * 255 + Coverage{0.5});
}

/// Four weights, one for each lane, worked out together as `weightOf` works out one.
using Weights = std::int32_t __attribute__((vector_size(sizeof(Lanes))));

Weights weightOf(Lanes coverage) {
    return __builtin_convertvector(lesser(coverage, lanesOf(1)) * 255 + 0.5F, Weights);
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

/// Paints, in each device pixel column from `from` to `to` (in points), the spans that `spansAt` gives at the four
/// upright lines across it, each row blended by the part of it that they cover.
template <typename SpansAt>
void paintColumns(const PixelCanvas& canvas, double from, double to, SpansAt spansAt, QColor color) {
    const double scale = canvas.scale;
    const QPointF origin = canvas.origin;
    const QRgb ink = qPremultiply(color.rgba());
    const std::array<QRgb, 256> inkAt = weightsOf(ink);
    // Once, rather than for every pixel: asking a line of an image for writing checks whether it is shared.
    uchar* const bits = canvas.image.bits();
    const qsizetype stride = canvas.image.bytesPerLine();
    const QSize size = canvas.image.size();
    // Where the four lines lie across a pixel column, from its left edge, in points.
    const Lanes lines = Lanes{0.5F, 1.5F, 2.5F, 3.5F} / static_cast<float>(samples * scale);
    const auto pixelScale = static_cast<float>(scale);
    const auto pixelTop = static_cast<float>(origin.y());
    // Pixels outside the image are clipped: columns here, and rows by keeping each column's spans to the image.
    const int firstPixel = std::max(static_cast<int>(std::floor(origin.x() + from * scale)), 0);
    const int lastPixel = std::min(static_cast<int>(std::ceil(origin.x() + to * scale)), size.width());
    for (int pixel = firstPixel; pixel < lastPixel; ++pixel) {
        Spans spans = spansAt(static_cast<float>((pixel - origin.x()) / scale) + lines);
        // In rows, and kept to the image, so that no row outside it is covered and each row within it as much as it
        // would be without the bound. A line that the stroke does not cross covers nothing, whatever its span, and is
        // left with none.
        spans.top = greater(spans.top * pixelScale + pixelTop, Lanes{});
        spans.bottom = lesser(spans.bottom * pixelScale + pixelTop, lanesOf(static_cast<float>(size.height())));
        const auto isCrossed = spans.top < spans.bottom;
        spans.top = isCrossed ? spans.top : lanesOf(std::numeric_limits<float>::infinity());
        spans.bottom = isCrossed ? spans.bottom : lanesOf(-std::numeric_limits<float>::infinity());
        const float top = leastOf(spans.top);
        const float bottom = greatestOf(spans.bottom);
        if (!(top < bottom))
            continue;
        const int firstRow = static_cast<int>(wholeAtOrBefore(top));
        const int lastRow = static_cast<int>(wholeAtOrAfter(bottom));
        // Where every sample is covered, the rows are whole: none unless every sample's span is whole across one.
        const int firstWholeRow = static_cast<int>(wholeAtOrAfter(std::min(greatestOf(spans.top), bottom)));
        const int lastWholeRow =
            static_cast<int>(wholeAtOrBefore(std::max(leastOf(spans.bottom), static_cast<float>(firstWholeRow))));
        const auto pixelAt = [&](int row) -> QRgb& { return reinterpret_cast<QRgb*>(bits + row * stride)[pixel]; };
        // The rows that are partly covered, four at a time. The last four before the whole rows may reach into them,
        // and those after them past the last row that any span reaches, or past the image. Whole rows come out at the
        // full weight here; a row that no span reaches, within the image or past it, at none, and only a row with a
        // weight is touched: that is what keeps the rows past the image, which have no pixels, unread and unwritten.
        const auto paintFourRows = [&](int first) {
            const Weights weights = weightOf(spans.coverageOfRows(first) / samples);
            for (int step = 0; step < samples; ++step)
                if (weights[step] != 0)
                    pixelAt(first + step) = over(inkAt[static_cast<unsigned>(weights[step])], pixelAt(first + step));
        };
        int row = firstRow;
        for (; row < firstWholeRow; row += samples)
            paintFourRows(row);
        for (; row < lastWholeRow; ++row)
            pixelAt(row) = over(ink, pixelAt(row));
        for (; row < lastRow; row += samples)
            paintFourRows(row);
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
    thread_local std::vector<Upright> uprights;
    thread_local std::vector<Link> links;
    uprights.clear();
    links.clear();
    for (std::ptrdiff_t column = 0; column < count; ++column) {
        const double at = centre(column);
        // The joins are the links' round ends, which every upright meets at both of its ends but the first column's
        // top and the last one's end: the zigzag begins and ends there flat.
        const auto [top, bottom] = std::minmax({y(highs[column]), y(lows[column])});
        const auto joinedFrom = static_cast<float>(column > 0 ? linkStart(column) : linkEnd(column));
        const auto joinedTo = static_cast<float>(column + 1 < count ? linkEnd(column) : linkStart(column));
        uprights.push_back({.x = static_cast<float>(at),
                            .top = static_cast<float>(top),
                            .bottom = static_cast<float>(bottom),
                            .joins = {joinedFrom, joinedTo},
                            .isJoined = count > 1});
        if (column + 1 < count)
            links.emplace_back(QPointF{at, linkEnd(column)}, QPointF{at + 1, linkStart(column + 1)}, half);
    }
    const auto spansAt = [&, half = static_cast<float>(half)](Lanes x) {
        Spans spans;
        // A column's upright stroke reaches half a width either side of its centre, and its link on to half a width
        // right of the next one's: only the pieces that reach the lines are looked at.
        const std::ptrdiff_t last = std::min(wholeAtOrBefore(x[samples - 1] - 0.5 + half), count - 1);
        for (std::ptrdiff_t upright = std::max<std::ptrdiff_t>(wholeAtOrAfter(x[0] - 0.5 - half), 0); upright <= last;
             ++upright)
            includeUpright(spans, x, uprights[static_cast<std::size_t>(upright)], half);
        for (std::ptrdiff_t link = std::max<std::ptrdiff_t>(wholeAtOrAfter(x[0] - 1.5 - half), 0);
             link <= std::min(last, count - 2); ++link)
            includeLink(spans, x, links[static_cast<std::size_t>(link)]);
        return spans;
    };
    paintColumns(canvas, centre(0) - half, centre(count - 1) + half, spansAt, color);
}

void paintWaveArea(const PixelCanvas& canvas, std::span<const float> lows, std::span<const float> highs,
                   double (*y)(float), double baseline, QColor color) {
    const auto count = static_cast<std::ptrdiff_t>(std::min(lows.size(), highs.size()));
    if (count == 0)
        return;
    // Through the middle of each column, from the baseline at the left edge to the baseline at the right one: a
    // straight piece from each column's middle to the next one's, and one from either edge to the column beside it.
    // Worked out once for each column rather than at every sample, and kept from one frame to the next, as the
    // outline's pieces are.
    struct Piece {
        /// Where it begins, its height there, and how much its height changes for each point to the right.
        double start;
        double from;
        double slope;
    };
    thread_local std::vector<Piece> pieces;
    pieces.clear();
    const auto right = static_cast<double>(count);
    const auto middle = [&](std::ptrdiff_t column) { return y((lows[column] + highs[column]) / 2); };
    // The edges' pieces are half a column long, so their slopes are twice what they rise along them: doubled, exactly,
    // as the distance along them would be.
    double from = middle(0);
    pieces.push_back({0, baseline, (from - baseline) * 2});
    for (std::ptrdiff_t column = 0; column + 1 < count; ++column) {
        const double to = middle(column + 1);
        pieces.push_back({static_cast<double>(column) + 0.5, from, to - from});
        from = to;
    }
    pieces.push_back({right - 0.5, from, (baseline - from) * 2});
    // The piece that an upright line at `x` crosses. Where two pieces meet, it is the one to the right, but at the
    // last column's middle, the one that ends there.
    const auto heightAt = [&](double x) {
        const std::ptrdiff_t piece =
            x > right - 0.5 ? count : std::clamp<std::ptrdiff_t>(wholeAtOrBefore(x - 0.5) + 1, 0, count - 1);
        const Piece& crossed = pieces[static_cast<std::size_t>(piece)];
        return crossed.from + crossed.slope * (x - crossed.start);
    };
    const auto spansAt = [&](Lanes x) {
        const Lanes at{static_cast<float>(heightAt(x[0])), static_cast<float>(heightAt(x[1])),
                       static_cast<float>(heightAt(x[2])), static_cast<float>(heightAt(x[3]))};
        const Lanes base = lanesOf(static_cast<float>(baseline));
        return Spans{.top = lesser(at, base), .bottom = greater(at, base)};
    };
    paintColumns(canvas, 0, right, spansAt, color);
}

}  // namespace lq
