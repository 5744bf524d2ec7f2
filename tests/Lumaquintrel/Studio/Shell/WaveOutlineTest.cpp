#include "Lumaquintrel/Studio/Shell/Chassis/WaveOutline.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

namespace lq {
namespace {

constexpr int columns = 104;

double waveY(float value) {
    return 21.5 - 19.5 * value;
}

struct Wave {
    const char* name;
    std::vector<float> lows;
    std::vector<float> highs;
};

/// Lows and highs of a signal sampled 16 times a column, as a scope gathers them.
Wave gathered(const char* name, double (*signal)(double)) {
    Wave wave{name, {}, {}};
    for (int column = 0; column < columns; ++column) {
        float low = 1;
        float high = -1;
        for (int step = 0; step < 16; ++step) {
            const auto value = static_cast<float>(signal(column + step / 16.0));
            low = std::min(low, value);
            high = std::max(high, value);
        }
        wave.lows.push_back(low);
        wave.highs.push_back(high);
    }
    return wave;
}

QImage clearCard(double scale) {
    QImage image{QSize{columns, 44} * scale, QImage::Format_ARGB32_Premultiplied};
    image.fill(Qt::transparent);
    return image;
}

/// A transparent card, painted on with a painter in its own points at that scale.
QImage painted(double scale, const std::function<void(QPainter&)>& paint) {
    QImage image = clearCard(scale);
    QPainter painter{&image};
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    paint(painter);
    return image;
}

/// The same card, painted on straight.
QImage drawn(double scale, const std::function<void(const PixelCanvas&)>& paint) {
    QImage image = clearCard(scale);
    paint(PixelCanvas{.image = image, .origin = {}, .scale = scale});
    return image;
}

/// What the outline is meant to look like: the zigzag through every column, stroked with round joins.
QImage stroked(const Wave& wave, double width, double scale) {
    return painted(scale, [&](QPainter& painter) {
        QPainterPath zigzag{{0.5, waveY(wave.highs[0])}};
        for (std::size_t column = 0; column < wave.lows.size(); ++column) {
            const bool isEven = column % 2 == 0;
            zigzag.lineTo(static_cast<double>(column) + 0.5, waveY(isEven ? wave.highs[column] : wave.lows[column]));
            zigzag.lineTo(static_cast<double>(column) + 0.5, waveY(isEven ? wave.lows[column] : wave.highs[column]));
        }
        painter.strokePath(zigzag, QPen{Qt::white, width, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin});
    });
}

QImage filled(const Wave& wave, double width, double scale) {
    return drawn(scale, [&](const PixelCanvas& canvas) {
        paintWaveOutline(canvas, wave.lows, wave.highs, width, waveY, Qt::white);
    });
}

/// What the area is meant to look like: the path through the middle of every column, closed along the centre line.
QImage areaPath(const Wave& wave, double scale) {
    return painted(scale, [&](QPainter& painter) {
        QPainterPath area{{0, 21.5}};
        for (std::size_t column = 0; column < wave.lows.size(); ++column)
            area.lineTo(static_cast<double>(column) + 0.5, waveY((wave.lows[column] + wave.highs[column]) / 2));
        area.lineTo(columns, 21.5);
        area.closeSubpath();
        painter.fillPath(area, Qt::white);
    });
}

QImage areaColumns(const Wave& wave, double scale) {
    return drawn(scale, [&](const PixelCanvas& canvas) {
        paintWaveArea(canvas, wave.lows, wave.highs, waveY, 21.5, Qt::white);
    });
}

struct Comparison {
    double inkRatio = 0;
    int misplaced = 0;
};

/// Coverage is alpha: how heavy the ink is next to the expected, and in how many pixels one shows half ink where the
/// other shows none.
Comparison compare(const QImage& expected, const QImage& actual) {
    double inkExpected = 0;
    double inkActual = 0;
    Comparison comparison;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            const int a = qAlpha(expected.pixel(x, y));
            const int b = qAlpha(actual.pixel(x, y));
            inkExpected += a;
            inkActual += b;
            comparison.misplaced += (a >= 128 && b == 0) || (b >= 128 && a == 0) ? 1 : 0;
        }
    }
    comparison.inkRatio = inkExpected > 0 ? inkActual / inkExpected : 0;
    return comparison;
}

TEST(WaveOutline, LooksLikeTheStrokedZigzagAndTheFilledAreaItStandsFor) {
    const std::vector<Wave> waves{
        gathered("a low hum", [](double x) { return 0.8 * std::sin(2 * std::numbers::pi * x / 40); }),
        gathered("a voice", [](double x) { return 0.5 * std::sin(x * 1.3) * std::sin(x / 9); }),
        gathered("a hiss", [](double x) { return 0.9 * std::sin(x * 97.1) * std::cos(x * 13.7); }),
        gathered("a square", [](double x) { return std::fmod(x, 30) < 15 ? 0.7 : -0.7; }),
        gathered("a whisper", [](double x) { return 0.02 * std::sin(x * 0.7); }),
    };
    for (const Wave& wave : waves) {
        for (const double width : {1.0, 1.8}) {
            for (const double scale : {1.0, 2.0}) {
                SCOPED_TRACE(testing::Message() << wave.name << ", " << width << " points wide, at " << scale << "×");
                const Comparison outline = compare(stroked(wave, width, scale), filled(wave, width, scale));
                EXPECT_NEAR(outline.inkRatio, 1, 0.3);
                EXPECT_LE(outline.misplaced, 6) << "a pixel or so at the corners of the sharpest turns";
                const Comparison area = compare(areaPath(wave, scale), areaColumns(wave, scale));
                EXPECT_NEAR(area.inkRatio, 1, 0.1);
                EXPECT_EQ(area.misplaced, 0);
            }
        }
    }
}

/// The largest difference of any component of any pixel.
int largestDifference(const QImage& expected, const QImage& actual) {
    int largest = 0;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            const QRgb a = expected.pixel(x, y);
            const QRgb b = actual.pixel(x, y);
            for (const int shift : {0, 8, 16, 24})
                largest = std::max(largest, std::abs(int((a >> shift) & 0xff) - int((b >> shift) & 0xff)));
        }
    }
    return largest;
}

TEST(WaveOutline, PaintsABandCutFromTheCardAsTheCardItselfWouldBe) {
    // Louder than the card is tall, so that the stroke and the area run past the band's top and bottom.
    const Wave loud = gathered("a shout", [](double x) { return 1.3 * std::sin(x * 1.7); });
    for (const double scale : {1.0, 2.0}) {
        for (const int bandHeight : {13, 31}) {
            SCOPED_TRACE(testing::Message() << bandHeight << " rows at " << scale << "×");
            // The whole card with room above and below it, and a band of it whose height is no multiple of four.
            const auto paint = [&](QImage& image, QPointF origin) {
                image.fill(Qt::transparent);
                const PixelCanvas canvas{.image = image, .origin = origin, .scale = scale};
                paintWaveArea(canvas, loud.lows, loud.highs, waveY, 21.5, QColor{255, 255, 255, 70});
                paintWaveOutline(canvas, loud.lows, loud.highs, 1.8, waveY, Qt::white);
            };
            const int margin = static_cast<int>(8 * scale);
            QImage whole{QSize{columns, 44} * scale + QSize{0, 2 * margin}, QImage::Format_ARGB32_Premultiplied};
            paint(whole, {0, static_cast<double>(margin)});
            const int bandTop = margin + static_cast<int>(4 * scale);
            QImage band{static_cast<int>(columns * scale), bandHeight, QImage::Format_ARGB32_Premultiplied};
            paint(band, {0, static_cast<double>(margin - bandTop)});
            EXPECT_EQ(largestDifference(whole.copy(0, bandTop, band.width(), band.height()), band), 0);
        }
    }
}

TEST(PixelCanvas, FillsAndCutsAsAPainterWould) {
    // Whole pixels and parts of them, over clear pixels and over ink, and reaching past the card.
    const std::vector<QRectF> rects{{0, 21, 104, 1}, {10.25, 3.5, 2, 30.75}, {96, 40, 20, 10}, {-3, -2, 5.5, 5}};
    const QColor ink{240, 180, 90, 200};
    QImage mask = clearCard(2);
    {
        QPainter painter{&mask};
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(Qt::black);
        painter.drawEllipse(QRectF{mask.rect()}.adjusted(-20, 0, 20, 0));
    }
    for (const double scale : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE(testing::Message() << "at " << scale << "×");
        const QImage filledByPainter = painted(scale, [&](QPainter& painter) {
            for (const QRectF& rect : rects)
                painter.fillRect(rect, ink);
        });
        const QImage filledStraight = drawn(scale, [&](const PixelCanvas& canvas) {
            for (const QRectF& rect : rects)
                fillRect(canvas, rect, ink);
        });
        EXPECT_LE(largestDifference(filledByPainter, filledStraight), 1) << "the rounding of a part-covered pixel";
    }
    // A mask laid over a canvas whose origin lies within it, as the scope's band lies within its card.
    QImage byPainter = painted(2, [&](QPainter& painter) { painter.fillRect(QRectF{0, 0, 104, 44}, ink); });
    QImage straight = byPainter.copy(0, 30, 208, 20);
    {
        QPainter painter{&byPainter};
        painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        painter.drawImage(QPoint{}, mask);
    }
    cutToMask(PixelCanvas{.image = straight, .origin = {0, -30}, .scale = 2}, mask, mask.rect());
    EXPECT_EQ(largestDifference(byPainter.copy(0, 30, 208, 20), straight), 0);
}

}  // namespace
}  // namespace lq
