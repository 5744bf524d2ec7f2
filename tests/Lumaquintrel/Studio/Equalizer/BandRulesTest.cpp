/*
 * Checks the arithmetic and colours behind the equalizer's band controls, without opening a
 * window. Pointer heights become gains and gains become knob heights on one track, limited to ±12
 * dB in steps of 0.5 dB. The same limits and grid shape the text that a gain field opens with,
 * while the shown text keeps the real value to one decimal. The colour tests then fix how gain,
 * selection and bypass together decide a pill's tint and a bar's colour.
 */
#include "AppState/Equalizer/BuiltInPresets.h"
#include "Lumaquintrel/Studio/Equalizer/Bands/BandColors.h"
#include "Lumaquintrel/Studio/Equalizer/Bands/BandFieldPresenter.h"
#include "Lumaquintrel/Studio/Equalizer/Bands/VerticalFaderTravel.h"
#include "Lumaquintrel/Studio/Shell/Shared/StudioWords.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lq {
namespace {

// A 162-pt fader: the knob's centre travels 145 pt, from 8.5 pt below the top (+12 dB) to 8.5 pt above the bottom.
TEST(VerticalFaderTravel, APointerHeightIsAGainOnTheHalfDecibelGrid) {
    struct Case {
        double y, height, gain;
    };
    // The track's 145 pt hold 48 half-decibel steps of about 3.02 pt each. From the middle at 81,
    // 0.49 of a step still rounds to 0 dB and 0.51 reaches 0.5 dB. A quarter of the way down is 12
    // − 24 × 0.25 = 6 dB. At y = 150 the raw gain is about −11.42, which snaps to −11.5. Heights
    // beyond the track are held at its ends.
    for (const auto& [y, height, gain] : {
             Case{-5, 162, 12},
             {4, 162, 12},
             {81, 162, 0},
             {81 - 145.0 / 48 * 0.49, 162, 0},
             {81 - 145.0 / 48 * 0.51, 162, 0.5},
             {8.5 + 145 * 0.25, 162, 6},
             {150, 162, -11.5},
             {170, 162, -12},
             {8.5, 10, 12},
             {9.5, 10, -12},  // Too short a fader still has a track of 1 pt.
         }) {
        EXPECT_DOUBLE_EQ(VerticalFaderTravel::valueAtY(y, height), gain) << y << " in " << height;
    }
}

TEST(VerticalFaderTravel, TheKnobSitsWhereItsGainIs) {
    EXPECT_DOUBLE_EQ(VerticalFaderTravel::centreY(0, 162), 81);
    EXPECT_DOUBLE_EQ(VerticalFaderTravel::centreY(12, 162), 8.5);
    // A gain out of range is held at −12 dB before it is placed, so the knob cannot leave the
    // track: 8.5 + 145 = 153.5.
    EXPECT_DOUBLE_EQ(VerticalFaderTravel::centreY(-30, 162), 153.5);
}

TEST(VerticalFaderTravel, AnArrowStepSnapsBackOntoTheGridAndStopsAtTheEnds) {
    struct Case {
        double from, delta, to;
    };
    // The step is added first and the sum then snapped: 0.3 + 0.5 = 0.8 becomes 1, and 0.3 − 0.5 =
    // −0.2 becomes 0. The limit applies to the sum as well: −14 + 0.5 = −13.5 ends at −12, not at
    // −11.5.
    for (const auto& [from, delta, to] : {Case{11.5, 0.5, 12},
                                          {12, 0.5, 12},
                                          {-12, -0.5, -12},
                                          {0.3, 0.5, 1},
                                          {0.3, -0.5, 0},
                                          {-0.3, -0.5, -1},
                                          {-14, 0.5, -12}}) {
        EXPECT_DOUBLE_EQ(VerticalFaderTravel::step(from, delta), to) << from << " by " << delta;
    }
}

TEST(BandField, AGainIsShownSignedAndOpensOnTheFadersGrid) {
    struct Case {
        double gain;
        const char* shown;
        const char* opens;
    };
    // The two texts differ on purpose. The shown one uses a true minus sign, a unit and one
    // decimal, and may exceed the range; the editable one uses a plain hyphen and is already
    // snapped and limited, so 20 shows as "+20.0 dB" but opens as "12". Negative zero carries no
    // sign in either.
    for (const auto& [gain, shown, opens] : {
             Case{3, "+3.0 dB", "3"},
             {-1.5, "−1.5 dB", "-1.5"},
             {-0.0, "0.0 dB", "0"},
             {-0.04, "−0.0 dB", "0"},     // A cut, however small.
             {-0.25, "−0.2 dB", "-0.5"},  // Halves away from zero.
             {20, "+20.0 dB", "12"},
             {1e-60, "0.0 dB", "0"},  // Nothing, as the controller's 32-bit gains hold it.
         }) {
        // The cast matters for 1e-60, which is too small for a float and becomes exactly zero, so
        // it gets no plus sign.
        EXPECT_EQ(signedDecibelText(static_cast<float>(gain)), shown) << gain;
        EXPECT_EQ(bandEditText(gain), opens) << gain;
    }
    // Not a number opens as zero, so the field still begins with something that can be edited.
    EXPECT_EQ(bandEditText(NAN), "0");
}

TEST(GainFieldEdit, AnEditFollowsItsPresetIntoItsDraftCopyAndNowhereElse) {
    const std::string draft = BuiltInPresets::draftPresetID;
    // An edit of 3 dB within ±12 dB on the 0.5 dB grid, bound to the preset "mine".
    GainFieldEdit edit = GainFieldEdit::begin(3, {-12, 12}, 0.5, "mine");
    // A draft made from another preset must not receive this edit. One made from "mine" does, and
    // the edit then belongs to the draft: following it again succeeds, while going back to "mine"
    // is refused.
    EXPECT_FALSE(edit.follow(draft, "theirs"));
    EXPECT_TRUE(edit.follow(draft, "mine"));
    EXPECT_EQ(edit.presetID, draft);
    EXPECT_TRUE(edit.follow(draft, "mine"));
    EXPECT_FALSE(edit.follow("mine", std::nullopt));
}

TEST(BandColors, APillIsTintedByItsGainUnlessTheGainIsTooSmallToShow) {
    struct Case {
        double gain;
        bool isSelected, isBypassed;
        QRgb text;
        QRgb fill;
        double fillOpacity;
    };
    // The limit lies where one decimal stops showing zero: 0.04 stays neutral and −0.05 is already
    // tinted. For a neutral gain, selection brightens only the text, and bypass does not change
    // the grey. For a tinted one, selection raises the fill's opacity from 0.08 to 0.14, and
    // bypass replaces the hue but keeps that opacity.
    for (const auto& [gain, isSelected, isBypassed, text, fill, opacity] : {
             Case{0.04, false, false, 0x666666, 0xADADAD, 0.05},
             {0.04, true, true, 0xC9C9C9, 0xADADAD, 0.05},
             {-0.05, false, false, 0x7C8CFF, 0x7C8CFF, 0.08},
             {3, true, false, 0x0BFDB0, 0x0BFDB0, 0.14},
             {3, false, true, 0x737373, 0x737373, 0.08},
             {-3, true, true, 0x737373, 0x737373, 0.14},
         }) {
        EXPECT_EQ(BandColors::text(gain, isSelected, isBypassed), QColor{text}) << gain;
        const QColor filled = BandColors::fill(gain, isSelected, isBypassed);
        // The mask drops the alpha byte, which rgb() reports as opaque, so that only the hue is
        // compared here.
        EXPECT_EQ(filled.rgb() & 0xFFFFFF, fill) << gain;
        // The tolerance is just over half of 1/255, enough for an opacity that was rounded to 8
        // bits.
        EXPECT_NEAR(filled.alphaF(), opacity, 0.002) << gain;
    }
}

TEST(BandColors, AFadersBarIsMintUpIndigoDownAndGreyWhileBypassed) {
    // Zero counts as up here and gives mint, unlike a pill, which is grey at zero. Bypass
    // overrides either direction.
    for (const auto& [gain, isBypassed, bar] : {std::tuple{3.0, false, 0x0BFDB0},
                                                {0.0, false, 0x0BFDB0},
                                                {-0.5, false, 0x7C8CFF},
                                                {-0.5, true, 0x737373},
                                                {6.0, true, 0x737373}})
        EXPECT_EQ(BandColors::bar(gain, isBypassed), QColor{static_cast<QRgb>(bar)}) << gain << isBypassed;
}

}  // namespace
}  // namespace lq
