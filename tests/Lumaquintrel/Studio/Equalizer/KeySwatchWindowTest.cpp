/*
 * Lays one swatch over the window, changes its properties and reads single points of the drawing
 * back as colours. Red, blue and green mark the line, its highlight and the veil's edge, so one
 * colour channel is enough to tell which part was hit.
 */
#include "support/Studio/StudioTest.h"

#include <QImage>

namespace lq {
namespace {

/// A swatch at (100, 100): its drawing of 18 × 8 lies 4 pt in from the left and 3 pt down.
class KeySwatch : public StudioTest {
protected:
    KeySwatch() {
        open();
        swatch_ = &layOver("StudioKeySwatchView { x: 100; y: 100 }");
    }

    // The margins are added to the swatch's place: (9, 4), the middle of the drawing, is read at
    // (113, 107) in the window.
    QColor colorOfDrawingAt(double x, double y) { return colorAt(QPointF{104 + x, 103 + y}); }

    QQuickItem* swatch_ = nullptr;
};

TEST_F(KeySwatch, ACurveIsALineWithItsHighlightAndAVeilHangsFromItsEdge) {
    swatch_->setProperty("color", QColor{Qt::red});
    settle();
    EXPECT_GT(colorOfDrawingAt(9, 4).red(), 150) << "a 2-pt line across the middle";
    EXPECT_LT(colorOfDrawingAt(9, 4).blue(), 20) << "without a highlight, as while bypassed";
    swatch_->setProperty("highlight", QColor{Qt::blue});
    settle();
    EXPECT_GT(colorOfDrawingAt(9, 4).blue(), 60) << "the highlight along its middle";
    // A 2-pt line centred on y 4 covers 3 to 5, so y 6 lies outside it.
    EXPECT_LT(colorOfDrawingAt(9, 6).red(), 40) << "no wider than 2 pt";

    swatch_->setProperty("isVeil", true);
    swatch_->setProperty("edgeColor", QColor{Qt::green});
    swatch_->setProperty("edgeWidth", 1.1);
    settle();
    EXPECT_GT(colorOfDrawingAt(9, 1.1).green(), 150) << "the edge, 1.1 pt down";
    EXPECT_GT(colorOfDrawingAt(9, 4.5).red(), 80) << "the veil's own colour below it";
    EXPECT_LT(colorOfDrawingAt(9, 7.8).red(), 40) << "fading out at the bottom";
}

}  // namespace
}  // namespace lq
