/*
 * Checks painted output against something worked out another way: a Gaussian formula, a fresh
 * drawing of the whole window, paintShape() on an image, or Qt's own stroker. Tests in the window
 * show a shape from QML, change it and read back pixels, with small tolerances where blending or
 * rounding comes in. The last two cases, on ShapeStretch and ColumnStroke, call the painting code
 * directly and need no window. Where a style is given both as QML and as a ShapeStyle, the
 * comparison holds only while the two describe the same shape.
 */
#include "Lumaquintrel/DivuduvoControls/Painting/ColumnStroke.h"
#include "Lumaquintrel/DivuduvoControls/Painting/ShapeStyle.h"
#include "support/Window/WindowTest.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

#include <cmath>
#include <numbers>

namespace lq {
namespace {

using Painting = WindowTest;

TEST_F(Painting, MonospacedDigitsKeepTheirWidthInEveryWeight) {
    show(R"(StudioLabel { id: label; objectName: "label"; size: 12.5 })");
    const auto widthOf = [&](const QString& text) {
        item("label").setProperty("text", text);
        return item("label").implicitWidth();
    };
    // With a fallback font the widths measured below would say nothing about Inter's digits.
    ASSERT_EQ(QFontInfo{item("label").property("font").value<QFont>()}.family(), "Inter");
    double lighterWord = 0;
    for (const int weight : {QFont::Normal, QFont::Medium, QFont::DemiBold, QFont::Bold}) {
        SCOPED_TRACE(weight);
        evaluate(QStringLiteral("label.weight = %1; label.monospacedDigits = false").arg(weight));
        // Without the option the digits have their natural widths, and three narrow ones make the
        // first text shorter although both have the same number of characters.
        EXPECT_LT(widthOf("−11.1 dB"), widthOf("−40.8 dB"));
        const double word = widthOf("Limiting");
        // The exchange returns the word's width in the previous weight and stores this one, so
        // each weight must be wider than the last; the first is compared with 0. This shows that
        // the weight really takes effect.
        EXPECT_GT(word, std::exchange(lighterWord, word));

        evaluate("label.monospacedDigits = true");
        EXPECT_EQ(widthOf("Limiting"), word) << "the letters are still Inter's, in this weight";
        // One of the numbers has a plus sign, so the signs must be equally wide too, or a level
        // would jump when it crosses zero.
        for (const char* number : {"−11.1 dB", "+23.5 dB", "−67.9 dB"})
            EXPECT_NEAR(widthOf(number), widthOf("−40.8 dB"), 0.05) << number;
    }
}

TEST_F(Painting, AShadowFallsOffAsAGaussianOfItsRadius) {
    for (const int radius : {2, 8, 20}) {
        show(QStringLiteral(R"(Rectangle { anchors.fill: parent; color: "white" }
            StudioShape { x: 100; width: 200; height: 100; y: 50; color: "white"
                          shadows: StudioShadow { radius: %1; y: 6 } })")
                 .arg(radius));
        // The shape ends at y 150 and its shadow, set 6 lower, at 156. The samples therefore lie
        // inside the shadow, at its edge, and one and two radii beyond it.
        for (const int below : {0, 6, 6 + radius, 6 + 2 * radius}) {
            // Half a point further lies the middle of the pixel. The far edge takes a little from a wide shadow.
            const auto beyond = [&](double distance) { return std::erfc(distance / radius / std::numbers::sqrt2) / 2; };
            // The shadow is what lies past its near edge less what lies past its far edge, 100
            // points away. For radius 8 and 6 below, that is about 0.475 - 0, so the pixel should
            // be a little under half dark.
            const double darkness = beyond(below + 0.5 - 6) - beyond(below + 100.5 - 6);
            // The sample at x 200 is 100 points from either side of the shape, at least five
            // radii, so the sides take next to nothing from the darkness.
            EXPECT_NEAR(1 - colorAt({200, 150.0 + below}).redF(), darkness, 0.015) << radius << " " << below;
        }
    }
}

TEST_F(Painting, AnInnerShadowAndAStrokeStayInsideTheCorners) {
    show(R"(StudioShape { x: 20; y: 20; width: 100; height: 100; radius: 20; color: "white"; strokeColor: "red"
                          shadows: StudioShadow { isInner: true; radius: 3; y: 3 } })");
    EXPECT_EQ(colorAt({70, 19}), window().color());
    // The corner's circle has its centre at (40, 40) and a radius of 20. This point is about 25
    // away from it, so it is outside the shape although it is inside the square.
    EXPECT_EQ(colorAt({22, 22}), window().color());
    EXPECT_EQ(colorAt({70, 20}), QColor{Qt::red});
    EXPECT_EQ(colorAt({70, 70}), QColor{Qt::white});
    // Both pixels are the third one in from their edge, so without the shadow's shift of 3
    // downwards they would be equally dark.
    EXPECT_LT(colorAt({70, 22}).red(), colorAt({70, 117}).red() - 80) << "the light comes from above";
}

TEST_F(Painting, AShapeChangedWhileHiddenComesBackCurrent) {
    show(R"(Item { id: page; StudioShape { id: shape; width: 50; height: 50; color: "red" } })");
    evaluate("page.visible = false");
    // Both changes are made while nothing is being drawn, so they have to be remembered until the
    // page returns.
    evaluate("shape.color = 'blue'; shape.width = 100");
    evaluate("page.visible = true");
    // At x 75 the point lies beyond the old width of 50 and inside the new one, so one pixel
    // proves both the colour and the size.
    EXPECT_EQ(colorAt({75, 25}), QColor{Qt::blue});
}

TEST_F(Painting, AShapeThatTurnsClearLeavesNothingBehind) {
    show(R"(StudioShape { id: shape; x: 10; y: 10; width: 50; height: 50 })");
    // A shape that is given no colours paints nothing at all.
    EXPECT_EQ(colorAt({35, 35}), window().color());
    // Each step clears the paint of the step before and adds another kind: a fill seen in the
    // middle, a stroke at the left edge, a highlight at the top edge.
    const struct {
        const char* change;
        QPoint inked;
    } steps[] = {{"shape.color = 'red'", {35, 35}},
                 {"shape.color = 'transparent'; shape.strokeColor = 'red'", {10, 35}},
                 {"shape.strokeColor = 'transparent'; shape.topHighlight = 'red'", {35, 10}}};
    for (const auto& [change, inked] : steps) {
        SCOPED_TRACE(change);
        evaluate(change);
        EXPECT_NE(colorAt(inked), window().color());
    }
    evaluate("shape.topHighlight = 'transparent'");
    // With the last paint cleared, all three places are looked at again, since ink from an earlier
    // step could have stayed behind unnoticed.
    for (const auto& step : steps)
        EXPECT_EQ(colorAt(step.inked), window().color()) << step.change;
}

/// The window draws again only what changed, and an outline's clear middle is no patch of its own: as the outline
/// fades in, turns another colour, is filled and emptied, what is on screen is what a drawing of the whole window
/// would show, with no pixels left from before under its middle.
TEST_F(Painting, AnOutlineThatFadesOrChangesLeavesNothingStaleOnScreen) {
    const std::vector<const char*> changes{"outline.opacity = 0",
                                           "outline.strokeColor = 'red'",
                                           "outline.opacity = 0.4",
                                           "outline.opacity = 1",
                                           "outline.color = '#80ffff00'",
                                           "outline.color = 'transparent'",
                                           "outline.opacity = 0.5; outline.color = 'blue'",
                                           "outline.opacity = 0; outline.color = 'transparent'",
                                           "outline.opacity = 1"};
    // A drawing of the whole window leaves the next frame to draw it all again, so each step starts afresh.
    for (std::size_t count = 1; count <= changes.size(); ++count) {
        SCOPED_TRACE(changes[count - 1]);
        show(R"(Rectangle {
                anchors.fill: parent
                color: "#204060"
                StudioShape { id: outline; x: 20; y: 20; width: 360; height: 260; radius: 28; strokeColor: "white" }
            })");
        // The steps up to this one are replayed in the new window and only the last is compared.
        // For the third, that means fading out, turning red, then fading in to 0.4.
        for (std::size_t index = 0; index < count; ++index)
            evaluate(changes[index]);
        // The screen has to be read first: it holds what the partial updates left behind, while
        // grabbing the window draws everything anew and would cover up stale pixels.
        const QImage onScreen = QGuiApplication::primaryScreen()->grabWindow(window().winId()).toImage();
        // Both pictures are brought to one format without alpha, so that only their colours are
        // compared.
        EXPECT_EQ(onScreen.convertToFormat(QImage::Format_RGB32),
                  window().grabWindow().convertToFormat(QImage::Format_RGB32));
    }
}

/// A card, a floor's lit band, a framed panel, an outline, and a bar shaded across, opaque: each is stretched from a
/// drawing of its corners and edges, the band and the bar from strips of their middles.
TEST_F(Painting, AStretchedShapeLooksAsOneDrawnWhole) {
    // The odd sizes and the place away from the corner keep the match from depending on round
    // numbers.
    const QRectF bounds{60, 50, 481, 333};
    // Spreads the colours evenly from one side of the bounds to the other: three of them get the
    // stops 0, 0.5 and 1. The gradient is in the same coordinates as the bounds that paintShape()
    // receives.
    const auto ramp = [&](std::initializer_list<QColor> colors, Qt::Orientation along = Qt::Vertical) {
        QLinearGradient gradient{bounds.topLeft(), along == Qt::Vertical ? bounds.bottomLeft() : bounds.topRight()};
        double stop = 0;
        for (const QColor& color : colors) {
            gradient.setColorAt(stop, color);
            stop += 1.0 / (static_cast<double>(colors.size()) - 1);
        }
        return QBrush{gradient};
    };
    // Every entry describes one shape twice, in QML and as a style, and a change to one side must
    // be made to the other. A shadow without a colour in QML is written as black in the style.
    const struct {
        const char* qml;
        ShapeStyle style;
    } shapes[] = {
        {R"(radius: 16; color: "#3a3d4c"
            shadows: [StudioShadow { radius: 18; y: 8; color: "#90000000" }, StudioShadow { radius: 1.5; y: 1 }])",
         {.radii = CornerRadii::all(16),
          .fill = QColor{"#3a3d4c"},
          .shadows = {{QColor{"#90000000"}, 18, {0, 8}}, {Qt::black, 1.5, {0, 1}}}}},
        {R"(radii: [0, 0, 28, 28]; gradient: ["#00ff8040", "#40ff8040", "#ffff8040"])",
         {.radii = {0, 0, 28, 28}, .fill = ramp({QColor{"#00ff8040"}, QColor{"#40ff8040"}, QColor{"#ffff8040"}})}},
        {R"(radius: 22; color: "white"; strokeColor: "red"; strokeWidth: 1.5; topHighlight: "#80ff00ff"
            shadows: StudioShadow { isInner: true; radius: 3; y: 3; color: "#a0000000" })",
         {.radii = CornerRadii::all(22),
          .fill = QColor{Qt::white},
          .stroke = QColor{Qt::red},
          .strokeWidth = 1.5,
          .topHighlight = QColor{"#80ff00ff"},
          .shadows = {{QColor{"#a0000000"}, 3, {0, 3}, true}}}},
        {R"(radius: 28; strokeColor: "#1fffffff")", {.radii = CornerRadii::all(28), .stroke = QColor{"#1fffffff"}}},
        {R"(radii: [12, 12, 0, 0]; isGradientHorizontal: true; gradient: ["#ff3050", "#2040ff", "#30ff60"])",
         {.radii = {12, 12, 0, 0},
          .fill = ramp({QColor{"#ff3050"}, QColor{"#2040ff"}, QColor{"#30ff60"}}, Qt::Horizontal)}},
    };
    for (const auto& [qml, style] : shapes) {
        SCOPED_TRACE(qml);
        const QSizeF stretch = style.stretchableMiddle(bounds.size(), 1);
        // A plain fill has no gradient and gives null here. The cast is valid because every
        // gradient in the list is linear.
        const auto* shading = static_cast<const QLinearGradient*>(style.fill.gradient());
        // A gradient that runs straight down has the same x at both ends.
        const bool isShadedDown = shading && shading->finalStop().x() == shading->start().x();
        const bool isShadedAcross = shading && !isShadedDown;
        // The middle may be stretched only along a side where the colour stays the same. The
        // limits of 200 and 100 ask for a large part of the 481 by 333, not just a token strip.
        EXPECT_EQ(stretch.width() > 200, !isShadedAcross);
        EXPECT_EQ(stretch.height() > 100, !isShadedDown);

        show(QStringLiteral("StudioShape { x: %1; y: %2; width: %3; height: %4; %5 }")
                 .arg(bounds.x())
                 .arg(bounds.y())
                 .arg(bounds.width())
                 .arg(bounds.height())
                 .arg(qml),
             {600, 440});
        const QImage shown = window().grabWindow().convertToFormat(QImage::Format_RGB32);
        // The reference has the size of the grabbed picture and is painted without a scale, so the
        // two line up when one point is one pixel.
        QImage whole{shown.size(), QImage::Format_RGB32};
        whole.fill(window().color());
        QPainter painter{&whole};
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        paintShape(painter, bounds, style);
        painter.end();

        int mostApart = 0;
        for (int y = 0; y < whole.height(); ++y) {
            for (int x = 0; x < whole.width(); ++x) {
                const QRgb one = shown.pixel(x, y);
                const QRgb other = whole.pixel(x, y);
                // Keeps the largest difference in any one channel, so a single wrong pixel can't
                // be averaged away by the many that match.
                mostApart = std::max({mostApart, std::abs(qRed(one) - qRed(other)),
                                      std::abs(qGreen(one) - qGreen(other)), std::abs(qBlue(one) - qBlue(other))});
            }
        }
        EXPECT_LE(mostApart, 1) << "in any channel of any pixel";
    }
}

/// A stretched card whose white edge lies half a pixel off the window's pixels, from the start or moved there once
/// drawn: its edges blend into the pixels beside them as any image does, where drawn unsmoothed they would jump to
/// whole pixels.
TEST_F(Painting, AStretchedShapeOffWholePixelsIsSmoothed) {
    // The first text places the card and the second, if it is not empty, moves it later, so that
    // both a first drawing and one already made are tested.
    const struct {
        const char* what;
        const char* at;
        const char* then;
    } cases[] = {
        {"placed off them", "x: 60.5; y: 50.5", ""},
        {"moved off them once drawn", "x: 60; y: 50", "card.x = 60.5; card.y = 50.5"},
        {"moved off them by a transform", "transform: Translate { x: 0.5; y: 0.5 }\nx: 60; y: 50", ""},
    };
    for (const auto& [what, at, then] : cases) {
        SCOPED_TRACE(what);
        show(QStringLiteral(R"(Item {
                StudioShape {
                    id: card
                    %1; width: 481; height: 333; radius: 16
                    color: "black"; strokeColor: "white"; strokeWidth: 2
                }
            })")
                 .arg(at),
             {600, 440});
        (void)window().grabWindow();
        // The card was grabbed once before this, so it is moved only after it has been drawn at
        // its first place.
        if (*then != '\0')
            evaluate(then);
        // The edge covers x and y from 60.5 to 62.5: the pixel at 62 is half edge, half fill. The left edge is
        // stretched down and the top edge across.
        for (const QPointF inside : {QPointF{62, 220}, QPointF{300, 52}}) {
            // Half white edge over black fill gives a red of about 128. Unsmoothed, the pixel
            // would be all edge or all fill, 255 or 0, and both lie outside the limits.
            const int red = colorAt(inside).red();
            EXPECT_GT(red, 70) << "at " << inside.x() << ", " << inside.y();
            EXPECT_LT(red, 190) << "at " << inside.x() << ", " << inside.y();
        }
    }
}

TEST(ShapeStretch, NothingIsStretchedAlongWhatChanges) {
    const QSizeF size{400, 300};
    // A dash pattern or a gradient would be pulled out of shape along the side on which it
    // changes, so that side must report no middle. The radial fill changes both ways. The
    // capsule's radius of 150 is half its height, and neither of its sides is to be stretched.
    const struct {
        const char* what;
        ShapeStyle style;
        bool isWidthStretched;
        bool isHeightStretched;
    } cases[] = {
        {"a plain card", {.radii = CornerRadii::all(12), .fill = QColor{Qt::white}}, true, true},
        {"a dashed frame", {.stroke = QColor{Qt::white}, .dashes = {3, 3}}, false, false},
        {"a capsule", {.radii = CornerRadii::all(150), .fill = QColor{Qt::white}}, false, false},
        {"a gradient from left to right", {.fill = QLinearGradient{{}, {400, 0}}}, false, true},
        {"a gradient from top to bottom", {.fill = QLinearGradient{{}, {0, 300}}}, true, false},
        {"a stroke's gradient", {.stroke = QLinearGradient{{}, {0, 300}}}, true, false},
        {"a radial glow", {.fill = QRadialGradient{{200, 150}, 100}}, false, false},
    };
    for (const auto& [what, style, isWidthStretched, isHeightStretched] : cases) {
        // The second argument is the drawing's scale. At 1.5 pixels to the point a middle of 100
        // points is 150 whole pixels, while one of 101 would end in the middle of a pixel.
        const QSizeF stretch = style.stretchableMiddle(size, 1.5);
        EXPECT_EQ(stretch.width() > 0, isWidthStretched) << what;
        EXPECT_EQ(stretch.height() > 0, isHeightStretched) << what;
        // Whole pixels of the drawing.
        EXPECT_DOUBLE_EQ(std::round(stretch.width() * 1.5), stretch.width() * 1.5) << what;
    }
}

TEST(ColumnStroke, InksAsTheStrokerDoes) {
    // Gentle, steep and sharply turning, partly outside the image.
    const std::vector<QPointF> points{{-3, 20}, {10, 18.4}, {30, 21}, {34, 4}, {38, 30}, {52, 24.2}, {70, 26}};
    // Draws the same line with the code under test or with Qt's stroker, on images alike in size
    // and format, so the results can be compared pixel by pixel.
    const auto drawn = [&](bool byColumns) {
        // The points run from x -3 to 70 and the image is 64 wide, so the line is cut off at both
        // sides.
        QImage image{64, 32, QImage::Format_ARGB32_Premultiplied};
        image.fill(Qt::transparent);
        if (byColumns) {
            strokeColumns(image, points, Qt::white, 1.5);
        } else {
            QPainter painter{&image};
            painter.setRenderHint(QPainter::Antialiasing);
            QPainterPath path{points.front()};
            for (const QPointF& point : points)
                path.lineTo(point);
            // Flat caps and bevel joins keep the stroker from adding round ends or long points
            // where the line turns sharply.
            painter.strokePath(path, QPen{Qt::white, 1.5, Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin});
        }
        return image;
    };
    const QImage columns = drawn(true);
    const QImage stroked = drawn(false);

    double inkByColumns = 0;
    double inkStroked = 0;
    int differing = 0;
    for (int y = 0; y < columns.height(); ++y) {
        for (int x = 0; x < columns.width(); ++x) {
            // Alpha stands for the share of the pixel that is covered, so the two sums are the
            // inked areas in pixels.
            const double one = qAlpha(columns.pixel(x, y)) / 255.0;
            const double other = qAlpha(stroked.pixel(x, y)) / 255.0;
            inkByColumns += one;
            inkStroked += other;
            // Small differences in shading are expected at the edges; only a pixel that is more
            // than 0.35 apart is counted, and at most 6 of the 2048 may be.
            differing += std::abs(one - other) > 0.35 ? 1 : 0;
            // In premultiplied form a half-covered white pixel holds 128 in its red as well as in
            // its alpha. A red of 255 there would come out too bright when blended.
            EXPECT_EQ(qRed(columns.pixel(x, y)), qAlpha(columns.pixel(x, y))) << "premultiplied white";
        }
    }
    // The total may differ by 6 per cent, which catches a line that is too thick or too thin
    // throughout even when no single pixel stands out.
    EXPECT_NEAR(inkByColumns, inkStroked, inkStroked * 0.06);
    EXPECT_LE(differing, 6) << "pixels that the two shade visibly apart";
}

}  // namespace
}  // namespace lq
