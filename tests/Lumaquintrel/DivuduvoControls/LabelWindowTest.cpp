/*
 * Checks how labels set names in left-to-right and right-to-left scripts: where the ink begins and
 * ends, and when text shaping may be skipped. The first test finds the ink by comparing the window
 * with and without text; the second compares an unshaped label with a shaped one and reads the
 * font's style strategy.
 */
#include "support/Window/WindowTest.h"

#include <QImage>

namespace lq {
namespace {

using Label = WindowTest;

/// Names as devices, apps and presets give them, in scripts written both ways.
const QStringList names{
    "Speakers",         u"Беспроводные наушники"_qs, u"Ηχεία σαλονιού"_qs,
    u"客厅的扬声器"_qs, u"רמקולים בסלון"_qs,         u"سماعات غرفة المعيشة"_qs,
};

TEST_F(Label, ANameInAnyScriptStartsAtTheLeftEdgeAsTheOthersInItsColumnDo) {
    show(R"(StudioLabel { objectName: "label"; width: 360; height: 30; size: 14 })");
    const QImage empty = window().grabWindow();
    for (const QString& name : names) {
        item("label").setProperty("text", name);
        settle();
        const QImage drawn = window().grabWindow();
        const double scale = window().effectiveDevicePixelRatio();
        // The bounds start crossed over, so a name that draws nothing leaves the left one at the
        // picture's width and fails the check below.
        int left = drawn.width();
        int right = -1;
        for (int y = 0; y < 30 * scale; ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                if (drawn.pixel(x, y) != empty.pixel(x, y)) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        }
        EXPECT_LE(left / scale, 2) << name.toStdString();
        // The limit is 270 of 360 points. A Hebrew or Arabic name set against the right edge would
        // reach far beyond it.
        EXPECT_LT(right / scale, 360 * 0.75) << name.toStdString() << " is short, and ends well before the right edge";
    }
}

TEST_F(Label, AListThatSetsItsNamesUnshapedStillJoinsTheLettersOfAScriptThatNeedsIt) {
    show(R"(Column {
        StudioLabel { objectName: "shaped" }
        StudioLabel { objectName: "unshaped"; isShaped: false }
    })");
    const auto set = [&](const QString& name) {
        for (const char* label : {"shaped", "unshaped"})
            item(label).setProperty("text", name);
        settle();
    };
    const auto isUnshaped = [&] {
        // The label asks for unshaped text through this flag of its font, so the flag tells which
        // way it chose for the present name.
        return (item("unshaped").property("font").value<QFont>().styleStrategy() & QFont::PreferNoShaping) != 0;
    };
    // Arabic letters take a form of their own at the start, in the middle and at the end of a word; set alone, each
    // is wider, and the name falls apart.
    set(names[5]);
    EXPECT_FALSE(isUnshaped());
    // Equal widths show that the letters were joined here too, although the label was told not to
    // shape.
    EXPECT_EQ(item("unshaped").implicitWidth(), item("shaped").implicitWidth());
    // These are the Latin, Cyrillic, Greek and Chinese names; the Hebrew and Arabic ones follow
    // them in the list.
    for (const QString& name : names.mid(0, 4)) {
        set(name);
        EXPECT_TRUE(isUnshaped()) << name.toStdString() << " reads as well, and costs less, unshaped";
    }
    set(u"Cafe\u0301"_qs);
    // Here the e is followed by a separate combining accent, unlike the single character é.
    EXPECT_FALSE(isUnshaped()) << "an accent that is a character of its own is placed by shaping";
    set(u"𠀀𠀁 Studio"_qs);
    // Each of the two Chinese characters takes two UTF-16 units, so a check made unit by unit
    // would meet halves that belong to no script.
    EXPECT_TRUE(isUnshaped()) << "Chinese beyond the first plane is read as one character, not as two halves";
}

}  // namespace
}  // namespace lq
