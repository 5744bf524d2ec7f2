#include "Lumaquintrel/DivuduvoControls/Containers/VerticalReveal.h"
#include "Lumaquintrel/Studio/Equalizer/Shared/AppVersionText.h"
#include "Lumaquintrel/Studio/Equalizer/Shared/SafetyTint.h"

#include <gtest/gtest.h>

namespace lq {
namespace {

TEST(VerticalReveal, ARowIsBroughtWhollyIntoViewByTheLeastScroll) {
    struct Case {
        VerticalSpan visible;
        double document;
        VerticalSpan row;
        double top;
    };
    for (const auto& [visible, document, row, top] : {
             Case{{100, 300}, 1000, {150, 200}, 100},  // already in view: stays
             Case{{100, 300}, 1000, {80, 120}, 80},    // top half hidden above: its top meets the top
             Case{{100, 300}, 1000, {280, 330}, 130},  // bottom half hidden below: its bottom meets the bottom
             Case{{100, 300}, 1000, {40, 100}, 40},    // wholly above: its top meets the top
             Case{{100, 300}, 1000, {300, 340}, 140},  // wholly below: its bottom meets the bottom
             Case{{100, 300}, 1000, {150, 500}, 150},  // taller than the view: its top shows
             Case{{100, 300}, 1000, {20, 600}, 20},    // also from below its top
             Case{{0, 200}, 150, {120, 220}, 0},       // a short document never scrolls past its top
             Case{{700, 900}, 950, {880, 960}, 750},   // nor past its end
         }) {
        EXPECT_EQ(verticalRevealTop(visible, document, row), top) << row.top << "…" << row.bottom;
    }
}

TEST(VerticalReveal, AScrollViewAsksWithItsOwnNumbers) {
    EXPECT_EQ(StudioVerticalReveal::top(100, 200, 1000, 280, 50), 130);
    EXPECT_EQ(StudioVerticalReveal::top(100, 200, 1000, 600, 50), 450);
    EXPECT_EQ(StudioVerticalReveal::top(100, 200, 150, 120, 50), 0);
}

TEST(AppVersionText, TheReleaseComesFirstAndIsNeeded) {
    EXPECT_EQ(appVersionText("2.1", "57"), "2.1 (57)");
    EXPECT_EQ(appVersionText("2.1", std::nullopt), "2.1");
    EXPECT_EQ(appVersionText(std::nullopt, "57"), "Unknown");
}

TEST(SafetyTint, ProtectionIsMintOnlyWhileTheEqualizerShapesTheSound) {
    EXPECT_EQ(safetyTint(StudioSafetyState::protected_, false, false).rgba(), QColor(0x0BFDB0).rgba());
    EXPECT_EQ(safetyTint(StudioSafetyState::protected_, false, true).rgba(), QColor(0x737373).rgba())
        << "grey during a held comparison";
    EXPECT_EQ(safetyTint(StudioSafetyState::protected_, true, false).rgba(), QColor(0x737373).rgba());
    EXPECT_EQ(safetyTint(StudioSafetyState::limiting, true, true).rgba(), QColor(0xFF8A80).rgba());
    const QColor bypassed = safetyTint(StudioSafetyState::bypassed, false, false);
    EXPECT_EQ(bypassed.rgb(), QColor(0xF0F0F0).rgb());
    EXPECT_NEAR(bypassed.alphaF(), 0.28, 0.002);
}

}  // namespace
}  // namespace lq
