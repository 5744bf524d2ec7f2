/*
 * Drives the studio sliders with pointer, key and accessibility input in a test window and checks
 * the value that results. A slider does not change its own value: it reports an edit, and the
 * handler in the test's QML decides whether to assign it. The handler from showSlider agrees to
 * edits, while the last test's handler merely records them. Expected numbers follow from the
 * pixels, since the width fixes how far the knob travels.
 */
#include "Lumaquintrel/DivuduvoControls/Look/StudioPalette.h"
#include "support/Window/WindowTest.h"

namespace lq {
namespace {

class Sliders : public WindowTest {
protected:
    /// The slider lies at the window's corner, and its owner accepts every edit.
    void showSlider(const QString& type, const QString& properties) {
        show(QStringLiteral(R"(%1 { id: slider; objectName: "slider"; onEdited: edit => value = edit; %2 })")
                 .arg(type, properties));
    }

    /// The knob travels 240 points from x = 7: ten points a decibel.
    void showRuler() {
        showSlider("StudioRulerSlider", "width: 254; from: -12; to: 12; step: 0.5; onReset: value = 0");
    }

    double value() { return evaluate("slider.value").toDouble(); }
};

TEST_F(Sliders, TheRulerSnapsThePointerToItsStepAndItsRange) {
    showRuler();
    // The value is (x - 7) / 10 - 12, rounded to halves: 87 gives -4, and 160 gives 3.3, which
    // snaps to 3.5. The first two points lie beyond the knob's travel and stop at the ends of the
    // range.
    for (const auto& [x, decibels] : {std::pair{1.0, -12.0}, {253, 12}, {87, -4}, {159, 3}, {160, 3.5}}) {
        click(QPointF{x, 2});
        EXPECT_EQ(value(), decibels) << "at " << x;
    }
    drag({100, 9}, {390, 200});
    EXPECT_EQ(value(), 12);
}

TEST_F(Sliders, TheRulerFillsFromZeroInTheColourOfItsSide) {
    showRuler();
    evaluate("slider.value = 6");
    EXPECT_EQ(colorAt({150, 9}), StudioPalette::accent);
    EXPECT_NE(colorAt({100, 9}), StudioPalette::cut);
    evaluate("slider.value = -6");
    EXPECT_EQ(colorAt({100, 9}), StudioPalette::cut);
    EXPECT_NE(colorAt({150, 9}), StudioPalette::accent);
}

TEST_F(Sliders, ADoubleClickLeavesTheRulerReset) {
    showRuler();
    doubleClick({207, 9});
    EXPECT_EQ(value(), 0);
    click(QPointF{207, 9});
    EXPECT_EQ(value(), 8);
}

TEST_F(Sliders, KeysStepFromWhereTheValueIs) {
    struct Case {
        const char* type;
        const char* properties;
        Qt::Key key;
        double result;
    };
    for (const auto& [type, properties, arrow, result] : {
             // Arrows move one step from the present value without rounding to the grid: 0.3 - 0.5
             // is -0.2. The ruler ignores Up, and the volume's step of 0.05 stops at 1 when it
             // starts from 0.98.
             Case{"StudioRulerSlider", "from: -12; to: 12; step: 0.5; value: 0.3", Qt::Key_Left, -0.2},
             Case{"StudioRulerSlider", "from: -12; to: 12; step: 0.5; value: 3", Qt::Key_Up, 3},
             Case{"StudioVolumeSlider", "value: 0.98", Qt::Key_Right, 1},
             Case{"StudioVolumeSlider", "value: 0.5", Qt::Key_Left, 0.45},
             Case{"StudioSlider", "to: 2; step: 0.01; value: 0.555", Qt::Key_Right, 0.565},
         }) {
        SCOPED_TRACE(properties);
        showSlider(type, properties);
        key(Qt::Key_Tab);
        EXPECT_TRUE(find("focusRing"));
        key(arrow);
        EXPECT_NEAR(value(), result, 1e-9);
    }
}

TEST_F(Sliders, AVolumeIsNotSnappedAndSaysWhenItGainsFocus) {
    showSlider("StudioVolumeSlider", R"(width: 216; onFocusGained: record("focus"))");
    click(QPointF{75, 8});
    // The knob travels 200 points from x = 8 here, so x = 75 gives 67 / 200 = 0.335, and x = 5
    // falls before the start.
    EXPECT_NEAR(value(), 0.335, 1e-9);
    click(QPointF{5, 8});
    EXPECT_EQ(value(), 0);
    EXPECT_THAT(recorded(), testing::ElementsAre("focus"));
}

TEST_F(Sliders, AScreenReaderAsksTheOwnerLikeAnyoneElse) {
    show(R"(StudioVolumeSlider { objectName: "slider"; value: 0.5; label: "Output volume"; spokenValue: "50%"
                                 onEdited: edit => record(edit) })");
    QAccessibleInterface& slider = accessible("slider");
    EXPECT_EQ(slider.role(), QAccessible::Slider);
    EXPECT_EQ(slider.text(QAccessible::Name), "Output volume");
    EXPECT_EQ(slider.text(QAccessible::Description), "50%");

    slider.actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
    slider.valueInterface()->setCurrentValue(7);
    // The handler assigns nothing, so both requests start from 0.5: one step makes 0.55, and 7 is
    // cut to the top of the range.
    EXPECT_THAT(recorded(), testing::ElementsAre(0.55, 1.0));
    EXPECT_EQ(slider.valueInterface()->currentValue(), 0.5) << "the owner has not agreed";
}

}  // namespace
}  // namespace lq
