#include "Lumaquintrel/Studio/Equalizer/Graph/StudioGraphLight.h"

#include "EQCore/Curve/GraphicEQConfiguration.h"
#include "Lumaquintrel/Audio/AudioController.h"
#include "Lumaquintrel/DivuduvoControls/Look/StudioPalette.h"
#include "Lumaquintrel/DivuduvoControls/Painting/ColumnStroke.h"
#include "Lumaquintrel/DivuduvoControls/Painting/Masks.h"
#include "Lumaquintrel/Studio/Equalizer/Graph/GraphLight.h"
#include "Lumaquintrel/Studio/Equalizer/Graph/StudioEQGraph.h"
#include "Lumaquintrel/Studio/Shell/Presenting/StudioContext.h"
#include "Lumaquintrel/Studio/Shell/Shared/StudioCurveShape.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <ranges>
#include <utility>

namespace lq {
namespace {

constexpr double inputLineWidth = 0.7;
constexpr double outputLineWidth = 1.1;
constexpr std::array haloWidths{3.0, 6.0, 9.0};
constexpr double handleRadius = 4;
constexpr double selectedHandleRadius = 5.2;
constexpr double handleGlowRadius = 6.5;
constexpr double handleGlowReach = blurReach * handleGlowRadius * 1.2 + selectedHandleRadius;

QColor clear(QColor color) {
    color.setAlpha(0);
    return color;
}

std::optional<int> band(int index) {
    return index >= 0 ? std::optional{index} : std::nullopt;
}

QRectF plotRect(QSizeF size) {
    return {0, StudioEQGraph::plotTop, size.width(), StudioEQGraph::plotHeight(size.height())};
}

/// `color` at `weight` of 256, premultiplied.
QRgb scaled(QRgb color, uint weight) {
    const uint redBlue = (((color & 0x00FF00FFU) * weight) >> 8) & 0x00FF00FFU;
    const uint alphaGreen = (((color >> 8) & 0x00FF00FFU) * weight) & 0xFF00FF00U;
    return redBlue | alphaGreen;
}

/// Lays premultiplied `source` over the pixel.
void blend(QRgb& pixel, QRgb source) {
    pixel = source + scaled(pixel, 256 - qAlpha(source));
}

/// The nearest whole number to a value that is not negative, at a small part of what `std::lround` costs.
int rounded(double value) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): wrong only for negative values, which it is never given
    return static_cast<int>(value + 0.5);
}

/// A value for each of the strokes that a line is drawn with at once: the halos and the line over them.
using StrokeLanes = float __attribute__((vector_size((haloWidths.size() + 1) * sizeof(float))));
/// Red, green, blue and alpha.
using Channels = float __attribute__((vector_size(4 * sizeof(float))));

/// One of the strokes of a line at once: its width in points and its opacity.
struct Pen {
    double width = 0;
    double opacity = 0;
};

/// A colour that a vertical gradient over the plot gives each row of pixels, as a stroke in it shows where it covers a
/// pixel in full: its colour at full strength, 0 to 255 a channel, and the gradient's own opacity there.
struct RowShades {
    std::vector<Channels> colors;
    std::vector<float> opacities;
};

StrokeLanes max(StrokeLanes a, StrokeLanes b) {
    return a > b ? a : b;
}

StrokeLanes min(StrokeLanes a, StrokeLanes b) {
    return a < b ? a : b;
}

/// Between the plot's top edge and `bottom`.
StrokeLanes clampedToPlot(StrokeLanes values, float bottom) {
    return min(max(values, StrokeLanes{}), StrokeLanes{} + bottom);
}

/// A premultiplied colour, 0 to 255 a channel, rounded to a pixel.
QRgb packed(Channels color) {
    using Whole = int __attribute__((vector_size(4 * sizeof(int))));
    const Whole channels = __builtin_convertvector(color + 0.5F, Whole);
    return qRgba(channels[0], channels[1], channels[2], channels[3]);
}

uint weightOf(double coverage) {
    return static_cast<uint>(rounded(std::clamp(coverage, 0.0, 1.0) * 256));
}

/// The plot in the pixels of the image that the painter draws into, where the spectrum is painted a column of pixels at
/// a time: to the eye the stroker and the gradient fill that it stands for, at a small part of their cost. What is
/// painted is clipped to the plot.
class PlotPixels {
public:
    /// Nothing is painted unless the painter draws into a premultiplied image, scaled and shifted, as a painted item's
    /// painter does.
    PlotPixels(QPainter& painter, QSizeF size) {
        auto* const image = dynamic_cast<QImage*>(painter.device());
        const QTransform device = painter.deviceTransform();
        if (image == nullptr || image->format() != QImage::Format_ARGB32_Premultiplied ||
            device.type() > QTransform::TxScale)
            return;
        const QRect plot = device.mapRect(plotRect(size)).toRect().intersected(image->rect());
        if (plot.isEmpty())
            return;
        width_ = plot.width();
        height_ = plot.height();
        stride_ = image->bytesPerLine();
        bits_ = image->scanLine(plot.top()) + static_cast<std::ptrdiff_t>(plot.left()) * 4;
        toPixels_ = device * QTransform::fromTranslate(-plot.left(), -plot.top());
        rowsFrom_ = plotRect(size).top();
        rowsTo_ = plotRect(size).bottom();
        partly_.resize(rowCount() + 1);
        steps_.resize(partly_.size());
    }

    /// The trace through the plot's pixels.
    [[nodiscard]] ColumnLine line(const QPainterPath& trace) const {
        const QList<QPolygonF> lines = trace.toSubpathPolygons(toPixels_);
        return lines.isEmpty() ? ColumnLine{} : columnLine(lines[0], width_);
    }

    /// For each row of pixels its colour under a vertical gradient over the plot, from its top to its bottom, at
    /// `opacity`; premultiplied, as the gradient is interpolated.
    [[nodiscard]] std::vector<QRgb> shades(const QGradientStops& stops, double opacity) const {
        std::vector<QRgb> rows(rowCount());
        eachShade(stops, [&](std::size_t row, Channels premultiplied) {
            const auto channel = [&](int index) {
                return static_cast<int>(std::lround(premultiplied[index] * opacity));
            };
            rows[row] = qRgba(channel(0), channel(1), channel(2), channel(3));
        });
        return rows;
    }

    /// The same gradient as a stroke shows it.
    [[nodiscard]] RowShades strokeShades(const QGradientStops& stops) const {
        RowShades rows{std::vector<Channels>(rowCount()), std::vector<float>(rowCount())};
        eachShade(stops, [&](std::size_t row, Channels premultiplied) {
            const float alpha = premultiplied[3] / 255;
            rows.colors[row] = alpha > 0 ? premultiplied / alpha : Channels{};
            rows.opacities[row] = alpha;
        });
        return rows;
    }

    /// The area under a line, down to the plot's bottom, in a colour for each row.
    struct Area {
        const ColumnLine* line = nullptr;
        std::span<const QRgb> rows;
    };

    /// Fills the areas, each over those before it, in one pass over the plot's pixels: a pixel takes the colour that
    /// the areas give it together. Below the rows where the lines cross a column that colour is the row's own, which
    /// is laid a row at a time. The first to paint: the plot is clear.
    void fill(std::span<const Area> areas) {
        if (areas.size() > maxAreas ||
            std::ranges::any_of(areas, [&](const Area& area) { return area.rows.size() < rowCount(); }))
            return;
        int first = width_;
        int last = 0;
        for (const Area& area : areas) {
            if (area.line->columns.empty())
                continue;
            first = std::min(first, area.line->first);
            last = std::max(last, area.line->first + static_cast<int>(area.line->columns.size()));
        }
        if (first >= last)
            return;
        std::vector<QRgb> whole(rowCount());
        for (std::size_t row = 0; row < whole.size(); ++row) {
            for (const Area& area : areas)
                blend(whole[row], area.rows[row]);
        }
        // From which row down each column is covered whole.
        std::vector<int> wholeFroms(static_cast<std::size_t>(last - first));
        for (int column = first; column < last; ++column) {
            std::array<Edge, maxAreas> edges{};
            int start = height_;
            int covered = 0;
            bool isWhole = true;
            for (std::size_t index = 0; index < areas.size(); ++index) {
                Edge& edge = edges[index] = edgeOf(*areas[index].line, column);
                if (edge.crossings.empty()) {
                    isWhole = false;
                    continue;
                }
                start = std::min(start, edge.from);
                covered = std::max(covered, edge.to);
                isWhole = isWhole && edge.weight == 256;
            }
            const int wholeFrom = isWhole ? covered : height_;
            wholeFroms[static_cast<std::size_t>(column - first)] = wholeFrom;
            for (int row = start; row < wholeFrom; ++row) {
                const auto at = static_cast<std::size_t>(row);
                QRgb color = 0;
                for (std::size_t index = 0; index < areas.size(); ++index) {
                    if (row >= edges[index].from)
                        blend(color, scaled(areas[index].rows[at], edges[index].weightIn(row)));
                }
                if (color != 0)
                    paint(row, column, color);
            }
        }
        for (int row = std::ranges::min(wholeFroms); row < height_; ++row) {
            const QRgb color = whole[static_cast<std::size_t>(row)];
            if (color == 0)
                continue;
            QRgb* const pixels = reinterpret_cast<QRgb*>(bits_ + static_cast<std::ptrdiff_t>(row) * stride_) + first;
            // Four columns at a time, each taking the colour where it is covered whole by now.
            using Four = int __attribute__((vector_size(4 * sizeof(int))));
            const Four colors = Four{} + static_cast<int>(color);
            std::size_t column = 0;
            for (; column + 4 <= wholeFroms.size(); column += 4) {
                Four froms;
                Four now;
                std::memcpy(&froms, &wholeFroms[column], sizeof froms);
                std::memcpy(&now, &pixels[column], sizeof now);
                const Four isCovered = froms <= row;
                now = (now & ~isCovered) | (colors & isCovered);
                std::memcpy(&pixels[column], &now, sizeof now);
            }
            for (; column < wholeFroms.size(); ++column) {
                if (wholeFroms[column] <= row)
                    pixels[column] = color;
            }
        }
    }

    /// Strokes the line once with each of `pens`, in the rows' shades. Strokes of one colour at coverages c₁, c₂, …
    /// laid over one another are that colour once at 1 − ∏(1 − cᵢ), so they are drawn in one pass over the pixels.
    void stroke(const ColumnLine& line, const RowShades& rows, std::span<const Pen> pens) {
        if (rows.colors.size() < rowCount() || pens.size() > haloWidths.size() + 1)
            return;
        StrokeLanes halfWidths{};
        StrokeLanes opacities{};
        for (std::size_t lane = 0; lane < pens.size(); ++lane) {
            halfWidths[lane] = static_cast<float>(pens[lane].width * toPixels_.m22() / 2);
            opacities[lane] = static_cast<float>(std::clamp(pens[lane].opacity, 0.0, 1.0));
        }
        // What each stroke covers of each row of a column, in a lane of its own: the rows that an edge crosses in
        // `partly_`, and the rows between as steps up and down in `steps_`, summed down the column.
        constexpr float share = 1.0F / samplesPerColumn;
        const auto bottomEdge = static_cast<float>(height_);
        for (std::size_t index = 0; index < line.columns.size(); ++index) {
            const ColumnLine::Column& column = line.columns[index];
            int highest = height_;
            int lowest = -1;
            for (const ColumnLine::Crossing& crossing :
                 std::span{column.crossings}.first(static_cast<std::size_t>(column.count))) {
                const auto y = static_cast<float>(crossing.y);
                const auto reach = static_cast<float>(crossing.reach * 2);
                const StrokeLanes tops = clampedToPlot(
                    max(y - halfWidths * reach, static_cast<float>(crossing.top) - halfWidths), bottomEdge);
                const StrokeLanes bottoms = clampedToPlot(
                    min(y + halfWidths * reach, static_cast<float>(crossing.bottom) + halfWidths), bottomEdge);
                for (std::size_t lane = 0; lane < pens.size(); ++lane) {
                    const float top = tops[lane];
                    const float bottom = bottoms[lane];
                    if (!(bottom > top))
                        continue;
                    // Both are at least 0, so a cast is their floor.
                    const auto topRow = static_cast<int>(top);
                    const auto bottomRow = static_cast<int>(bottom);
                    highest = std::min(highest, topRow);
                    StrokeLanes& topPart = partly_[static_cast<std::size_t>(topRow)];
                    if (topRow == bottomRow) {
                        topPart[lane] += (bottom - top) * share;
                        lowest = std::max(lowest, topRow);
                        continue;
                    }
                    topPart[lane] += (static_cast<float>(topRow + 1) - top) * share;
                    steps_[static_cast<std::size_t>(topRow) + 1][lane] += share;
                    steps_[static_cast<std::size_t>(bottomRow)][lane] -= share;
                    const float bottomPart = bottom - static_cast<float>(bottomRow);
                    if (bottomPart > 0)
                        partly_[static_cast<std::size_t>(bottomRow)][lane] += bottomPart * share;
                    lowest = std::max(lowest, bottomPart > 0 ? bottomRow : bottomRow - 1);
                }
            }
            const int x = line.first + static_cast<int>(index);
            StrokeLanes whole{};
            for (int row = highest; row <= lowest; ++row) {
                const auto at = static_cast<std::size_t>(row);
                whole += std::exchange(steps_[at], StrokeLanes{});
                const StrokeLanes covered = std::exchange(partly_[at], StrokeLanes{}) + whole;
                const StrokeLanes kept = 1 - rows.opacities[at] * opacities * min(covered, StrokeLanes{} + 1);
                const float clear = (kept[0] * kept[1]) * (kept[2] * kept[3]);
                if (clear < 1)
                    paint(row, x, packed(rows.colors[at] * (1 - clear)));
            }
            if (lowest >= 0)
                steps_[static_cast<std::size_t>(lowest) + 1] = StrokeLanes{};
        }
    }

private:
    static constexpr std::size_t maxAreas = 3;

    /// Calls `use` with each row and the gradient's colour there, premultiplied, 0 to 255 a channel.
    void eachShade(const QGradientStops& stops, const auto& use) const {
        if (stops.isEmpty())
            return;
        const QTransform toItem = toPixels_.inverted();
        // Each stop's colour once, premultiplied, for every row between it and the next.
        std::vector<Channels> colors;
        colors.reserve(static_cast<std::size_t>(stops.size()));
        for (const auto& [at, color] : stops) {
            const auto alpha = static_cast<float>(color.alphaF());
            colors.push_back(Channels{color.redF(), color.greenF(), color.blueF(), 1} * alpha * 255);
        }
        qsizetype next = 0;
        for (std::size_t row = 0; row < rowCount(); ++row) {
            const double y = toItem.map(QPointF{0, static_cast<double>(row) + 0.5}).y();
            const double at = std::clamp((y - rowsFrom_) / (rowsTo_ - rowsFrom_), 0.0, 1.0);
            while (next < stops.size() && stops[next].first < at)
                ++next;
            const qsizetype end = std::min(next, stops.size() - 1);
            const qsizetype start = std::max(next - 1, qsizetype{0});
            const double endAt = stops[end].first;
            const double startAt = stops[start].first;
            const auto along =
                static_cast<float>(endAt > startAt ? std::clamp((at - startAt) / (endAt - startAt), 0.0, 1.0) : 1);
            const Channels& from = colors[static_cast<std::size_t>(start)];
            use(row, from + (colors[static_cast<std::size_t>(end)] - from) * along);
        }
    }

    /// Where an area's line crosses one column: the area covers the column from `from` down, all of each row from
    /// `to` on, and `weight` of each such row where the line leaves gaps in the column.
    struct Edge {
        std::span<const ColumnLine::Crossing> crossings;
        int from = 0;
        int to = 0;
        uint weight = 0;

        /// In a row at or below `from`.
        [[nodiscard]] uint weightIn(int row) const {
            if (row >= to)
                return weight;
            double share = 0;
            for (const ColumnLine::Crossing& crossing : crossings)
                share += std::clamp(row + 1 - crossing.y, 0.0, 1.0);
            return weightOf(share / samplesPerColumn);
        }
    };

    /// Without crossings, and below the plot, where the line does not cross the column.
    [[nodiscard]] Edge edgeOf(const ColumnLine& line, int column) const {
        const int at = column - line.first;
        if (at < 0 || at >= static_cast<int>(line.columns.size()) || line.columns[at].count == 0)
            return {.from = height_, .to = height_};
        const ColumnLine::Column& crossed = line.columns[static_cast<std::size_t>(at)];
        Edge edge{.crossings = std::span{crossed.crossings}.first(static_cast<std::size_t>(crossed.count))};
        const auto [top, bottom] = std::ranges::minmax(edge.crossings, {}, &ColumnLine::Crossing::y);
        edge.from = std::clamp(static_cast<int>(std::floor(top.y)), 0, height_);
        edge.to = std::clamp(static_cast<int>(std::floor(bottom.y)) + 1, 0, height_);
        edge.weight = static_cast<uint>(crossed.count * 256 / samplesPerColumn);
        return edge;
    }

    [[nodiscard]] std::size_t rowCount() const { return static_cast<std::size_t>(height_); }

    /// Lays the colour over the pixel; on clear ground, as the plot is before the first area, that is the colour.
    void paint(int row, int column, QRgb color) {
        QRgb& pixel = reinterpret_cast<QRgb*>(bits_ + static_cast<std::ptrdiff_t>(row) * stride_)[column];
        if (pixel == 0)
            pixel = color;
        else
            blend(pixel, color);
    }

    int width_ = 0;
    int height_ = 0;
    qsizetype stride_ = 0;
    uchar* bits_ = nullptr;
    QTransform toPixels_;
    double rowsFrom_ = 0;
    double rowsTo_ = 0;
    /// What each stroke of a column covers of each row, and one row more.
    std::vector<StrokeLanes> partly_;
    std::vector<StrokeLanes> steps_;
};

/// The spectrum's traces, the input's behind the output's, each a fill under a line, and the room's light on the
/// output. The fills go first, in one pass, then the lines.
void drawTraces(PlotPixels& plot, const ColumnLine& input, const ColumnLine& output, double intensity,
                double floorLevel, QSizeF size) {
    const auto fillOf = [&](QColor color) { return plot.shades({{0, color}, {1, clear(color)}}, intensity); };
    const auto lineOf = [&](QColor color) {
        return plot.strokeShades({{0, color}, {GraphLight::fadeLocation(size.height()), color}, {1, clear(color)}});
    };
    const GraphGlow::Tuning tuning;
    const double power = tuning.bright / 100.0 * floorLevel;
    const bool glows = power > 0;
    const double strength = glows ? std::min(power, 1.0) : 0;
    const QGradientStops light = glows ? GraphLight::glowStops(size.height(), tuning) : QGradientStops{};

    const std::vector<QRgb> inputFill = fillOf(StudioPalette::graphKeyFill);
    const std::vector<QRgb> outputFill = fillOf(StudioPalette::graphKeyFillStrong);
    const std::vector<QRgb> lightFill = glows ? plot.shades(light, tuning.fill * strength / 100) : std::vector<QRgb>{};
    std::vector<PlotPixels::Area> areas{{&input, inputFill}, {&output, outputFill}};
    if (glows)
        areas.push_back({&output, lightFill});
    plot.fill(areas);

    plot.stroke(input, lineOf(StudioPalette::graphKeyStroke), std::array{Pen{inputLineWidth, intensity}});
    plot.stroke(output, lineOf(StudioPalette::graphKeyStrokeStrong), std::array{Pen{outputLineWidth, intensity}});
    if (!glows)
        return;
    // The light's halos and its line over them, in the light's colour.
    const double halo = tuning.halo * strength / 100 / 3;
    plot.stroke(output, plot.strokeShades(light),
                std::array{Pen{haloWidths[0], halo}, Pen{haloWidths[1], halo}, Pen{haloWidths[2], halo},
                           Pen{outputLineWidth, tuning.line * strength / 100}});
}

/// A disc's glow, in one colour, remembered by its size: the handles' sizes come in few steps.
const QImage& discGlow(double radius, double sigma, const QColor& color, double scale) {
    using Key = std::tuple<int, int, QRgb, int>;
    static std::map<Key, QImage> remembered;
    const Key key{qRound(radius * 10), qRound(sigma * scale * 4), color.rgba(), qRound(scale * 4)};
    if (const auto found = remembered.find(key); found != remembered.end())
        return found->second;
    if (remembered.size() > 512)
        remembered.clear();
    const double pixels = std::round(sigma * scale * 4) / 4;
    const double reach = radius + blurReach * pixels / scale;
    const int side = static_cast<int>(std::ceil(2 * reach * scale)) + 1;
    QImage mask{side, side, QImage::Format_Alpha8};
    mask.fill(Qt::transparent);
    {
        QPainter maskPainter{&mask};
        maskPainter.setRenderHint(QPainter::Antialiasing);
        maskPainter.setPen(Qt::NoPen);
        maskPainter.setBrush(Qt::black);
        maskPainter.drawEllipse(QPointF{side / 2.0, side / 2.0}, radius * scale, radius * scale);
    }
    QImage glow = tinted(blurred(mask, pixels), color);
    glow.setDevicePixelRatio(scale);
    return remembered.emplace(key, std::move(glow)).first->second;
}

}  // namespace

StudioGraphLight::StudioGraphLight(QQuickItem* parent) : PaintedItem(parent) {
    redrawOnChangesOf(this, staticMetaObject);
}

void StudioGraphLight::classBegin() {
    PaintedItem::classBegin();
    context_ = &StudioContext::of(*this);
    subscriptions_.push_back(context_->motion.frame.connect([this] { followRoom(); }));
    subscriptions_.push_back(context_->motion.changed.connect([this] { followRoom(); }));
    // While the room's frames run, a new spectrum waits for the next of them: drawn as it comes, it would cost the
    // window frames of its own between the room's, at the spectrum's pace on top of theirs. Without them the handles
    // glow with what the new spectrum's sound sets.
    subscriptions_.push_back(context_->services.audio.meters().spectrumFeed().changed.connect([this] {
        if (context_->motion.floorMode().kind == StudioFloorMode::Kind::live)
            return;
        if (canvas_ == Canvas::Curve)
            followRoom();
        else if (isSpectrumOn_)
            redraw();
    }));
}

GraphLight::Strength StudioGraphLight::strength() const {
    StudioMotion& motion = context_->motion;
    GraphLight::Strength strength =
        motion.reducesMotion() ? GraphLight::still(motion.atmosphere()) : GraphLight::moving(motion.atmosphere());
    // Finer steps of the handles' glow than these would change no pixel.
    constexpr double scaleSteps = 512;
    strength.scale = std::round(strength.scale * scaleSteps) / scaleSteps;
    return strength;
}

void StudioGraphLight::followRoom() {
    if (canvas_ == Canvas::Spectrum || strength().scale != drawnScale_)
        redraw();
}

QMarginsF StudioGraphLight::overhang() const {
    // The spectrum stays within the plot.
    if (canvas_ == Canvas::Spectrum)
        return {};
    return {handleGlowReach, handleGlowReach, handleGlowReach, handleGlowReach};
}

QRectF StudioGraphLight::inkRect() const {
    if (!context_)
        return {};
    return canvas_ == Canvas::Spectrum ? spectrumInk() : curveInk();
}

QRectF StudioGraphLight::spectrumInk() const {
    const SpectrumFrame& frame = context_->services.audio.meters().spectrumFeed().frame();
    if (!isSpectrumOn_ || !frame.hasSignal)
        return {};
    // A segment of a trace lies within its control points and its widest halo half a halo beyond; its area reaches
    // the plot's bottom. A segment that lies no higher than the plot's lowest point, as the spectrum's floor does,
    // leaves nothing to be seen in it: there the light is gone and the line has faded to a twentieth.
    const QRectF plot = plotRect(size());
    const double reach = haloWidths.back() / 2 + 1;
    QRectF ink;
    for (const auto* levels : {&frame.inputLevelsDB, &frame.outputLevelsDB}) {
        if (levels->size() < 2)
            continue;
        const QPainterPath trace = StudioCurveShape::catmullRomPath(
            GraphLight::tracePoints(*levels, frame.minFrequencyHz, frame.maxFrequencyHz, size()));
        for (int element = 1; element + 2 < trace.elementCount(); element += 3) {
            double left = trace.elementAt(element - 1).x;
            double right = left;
            double top = trace.elementAt(element - 1).y;
            for (int point = element; point < element + 3; ++point) {
                const QPainterPath::Element& at = trace.elementAt(point);
                left = std::min(left, at.x);
                right = std::max(right, at.x);
                top = std::min(top, at.y);
            }
            if (top < plot.bottom() - 1)
                ink |= QRectF{QPointF{left - reach, top - reach}, QPointF{right + reach, plot.bottom()}};
        }
    }
    return ink.intersected(plot);
}

QRectF StudioGraphLight::curveInk() const {
    const auto curve = curve_.value<PresetCurve>();
    const auto points = StudioEQGraph::graphPoints(curve, GraphicEQConfiguration::bandFrequencies, size());
    if (points.empty())
        return {};
    // The wash runs between the curve, within its control points, and the 0 dB line.
    const double zero = StudioEQGraph::zeroLineY(height());
    const QRectF washed = StudioCurveShape::path(points, curve.kind).controlPointRect();
    QRectF ink = washed.united(QRectF{washed.left(), zero, washed.width(), 0}) + QMarginsF{1, 1, 1, 1};
    if (curve.kind != PresetCurve::Kind::bands)
        return ink;
    // A handle's glow is rounded up to a whole pixel.
    const double reach = handleGlowReach + 1;
    for (const QPointF& centre : points)
        ink |= QRectF{centre - QPointF{reach, reach}, centre + QPointF{reach, reach}};
    return ink;
}

void StudioGraphLight::paint(QPainter& painter) {
    if (!context_)
        return;
    const GraphLight::Strength now = strength();
    if (canvas_ == Canvas::Spectrum) {
        StudioMotion& motion = context_->motion;
        drawSpectrum(painter, now.intensity, GraphLight::floorLevel(motion.floorMode(), motion.atmosphere().light));
        return;
    }
    drawCurveWash(painter);
    drawBandHandles(painter, now.scale);
    drawnScale_ = now.scale;
}

void StudioGraphLight::drawSpectrum(QPainter& painter, double intensity, double floorLevel) {
    const SpectrumFrame& frame = context_->services.audio.meters().spectrumFeed().frame();
    if (!isSpectrumOn_ || !frame.hasSignal)
        return;
    PlotPixels plot{painter, size()};
    // A trace of fewer than two levels is not drawn.
    const auto lineOf = [&](std::span<const float> levels) {
        if (levels.size() < 2)
            return ColumnLine{};
        return plot.line(StudioCurveShape::catmullRomPath(
            GraphLight::tracePoints(levels, frame.minFrequencyHz, frame.maxFrequencyHz, size())));
    };
    drawTraces(plot, lineOf(frame.inputLevelsDB), lineOf(frame.outputLevelsDB), intensity, floorLevel, size());
}

void StudioGraphLight::drawCurveWash(QPainter& painter) {
    const auto curve = curve_.value<PresetCurve>();
    const auto points = StudioEQGraph::graphPoints(curve, GraphicEQConfiguration::bandFrequencies, size());
    const QColor boost = isBypassed_ ? StudioPalette::faded(StudioPalette::inactive, 0.09) : StudioPalette::boostWash;
    const QColor cut = isBypassed_ ? StudioPalette::faded(StudioPalette::inactive, 0.1) : StudioPalette::cutWash;
    StudioEQGraph::drawWash(painter, points, curve.kind, size(), boost, cut);
}

void StudioGraphLight::drawBandHandles(QPainter& painter, double scale) {
    const auto curve = curve_.value<PresetCurve>();
    if (curve.kind != PresetCurve::Kind::bands)
        return;
    const auto points = StudioEQGraph::graphPoints(curve, GraphicEQConfiguration::bandFrequencies, size());
    const double pixelScale = painter.device()->devicePixelRatioF();
    const QColor glow = isBypassed_ ? StudioPalette::inactive : StudioPalette::accent;
    for (std::size_t index = 0; index < points.size(); ++index) {
        const int handle = static_cast<int>(index);
        const QPointF centre = points[index];
        const bool isSelected = selectedBand_ == handle;
        const double radius = isSelected ? selectedHandleRadius : handleRadius;
        const double emphasis =
            GraphLight::handleEmphasis(handle, band(selectedBand_), band(hoveredBand_), isInteractive_) * scale;
        const QColor top = isBypassed_  ? StudioPalette::bandHandleTopBypassed
                           : isSelected ? StudioPalette::bandHandleTopSelected
                                        : StudioPalette::bandHandleTop;
        const QColor rim = isBypassed_ ? StudioPalette::bandHandleRimBypassed : StudioPalette::bandHandleRim;
        const QColor gloss = isBypassed_ ? StudioPalette::bandHandleGlossBypassed : StudioPalette::bandHandleGloss;

        const QImage& halo = discGlow(radius, handleGlowRadius * emphasis, glow, pixelScale);
        const QSizeF haloSize = QSizeF{halo.size()} / pixelScale;
        painter.setOpacity(std::min(0.55 * emphasis, 0.9));
        painter.drawImage(QRectF{centre - QPointF{haloSize.width(), haloSize.height()} / 2, haloSize}, halo);
        painter.setOpacity(1);

        const QPointF light = centre - QPointF{0.35 * radius, 0.45 * radius};
        QRadialGradient ball{light, 1.55 * radius, light, 0.1 * radius};
        ball.setStops({{0, top}, {0.45, glow}, {1, rim}});
        painter.setPen(QPen{rim, 0.16 * radius});
        painter.setBrush(ball);
        painter.drawEllipse(centre, radius, radius);
        painter.setPen(Qt::NoPen);
        painter.setBrush(gloss);
        painter.drawEllipse(centre - QPointF{0.32 * radius, 0.42 * radius}, 0.26 * radius, 0.26 * radius);
    }
}

}  // namespace lq
