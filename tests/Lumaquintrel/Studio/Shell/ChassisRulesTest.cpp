/*
 * Checks the rules behind the window's frame: which safety state and output symbol are shown, how
 * offset and peak are worded, how long the peak caret is held, and how a typed gain is read and
 * stepped. The rules are plain functions and small value types, and the caret is handed its time
 * on each update, so nothing here waits or needs a window.
 */
#include "Lumaquintrel/Studio/Shell/Chassis/ChassisRules.h"
#include "Lumaquintrel/Studio/Shell/Chassis/StudioCaretHold.h"
#include "Lumaquintrel/Studio/Shell/Shared/GainFieldEdit.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lq {
namespace {

using enum StudioSafetyState;

TEST(ChassisRules, BypassOutranksTheLimiterAndOnlyAnAudibleLimiterIsShown) {
    struct Case {
        SafetyFacts facts;
        StudioSafetyState state;
    };
    for (const auto& [facts, state] : {
             Case{{}, protected_},
             Case{{.isLimiterEngaged = true}, limiting},
             Case{{.isAuditioningBypass = true, .isLimiterEngaged = true}, bypassed},
             Case{{.isEqualizerInactive = true, .isLimiterEngaged = true}, bypassed},
         }) {
        EXPECT_EQ(safetyState(facts), state);
        // Limiting is shown only where it is also the state, so an engaged limiter stays hidden
        // while the sound is bypassed.
        EXPECT_EQ(showsLimiting(facts), state == limiting);
    }
}

TEST(ChassisRules, TheOutputSymbolIsThatOfTheDefaultOutputOrHeadphones) {
    const std::vector<OutputDevicePicker::Device> devices{{"tv", "Living Room"}, {"usb", "Desk DAC"}};
    const auto kindOf = [](const std::string& uid, std::string_view) {
        return uid == "tv" ? OutputKind::display : OutputKind::usb;
    };
    EXPECT_EQ(outputSymbol(devices, "usb", kindOf), "cable.connector");
    EXPECT_EQ(outputSymbol(devices, "tv", kindOf), "display");
    // kindOf would call an unknown uid usb, so headphones here shows that the uid is looked up in
    // the list before its kind is asked for.
    EXPECT_EQ(outputSymbol(devices, "gone", kindOf), "headphones");
    EXPECT_EQ(outputSymbol(devices, std::nullopt, kindOf), "headphones");
}

TEST(ChassisRules, TheOffsetIsTheAppliedPreampOnGraphicCurvesOnly) {
    EXPECT_EQ(autoGainOffsetText(EqualizerPresetMode::graphic, -4.5F), "−4.5 dB offset");
    EXPECT_EQ(autoGainOffsetText(EqualizerPresetMode::graphic, 0), "0.0 dB offset");
    // The sign comes from the value before rounding, so -0.03 keeps its minus although the digits
    // read 0.0.
    EXPECT_EQ(autoGainOffsetText(EqualizerPresetMode::graphic, -0.03F), "−0.0 dB offset");
    EXPECT_EQ(autoGainOffsetText(EqualizerPresetMode::graphic, 2), "+2.0 dB offset");
    EXPECT_EQ(autoGainOffsetText(EqualizerPresetMode::parametric, -4.5F), "– offset");
    EXPECT_EQ(preampTravel(EqualizerPresetMode::parametric).from, -36);
    EXPECT_EQ(preampTravel(EqualizerPresetMode::graphic).step, 0.5);
}

TEST(ChassisRules, ThePeakIsShownWithAPointAndSpokenInTheUsersWay) {
    struct Case {
        float peak;
        const char* shown;
        const char* spoken;
    };
    for (const auto& [peak, shown, spoken] : {
             Case{-6.6F, "−6.6 dBFS", "Output: Protected. Peak -7 decibels, headroom 5.6 decibels."},
             Case{0, "0.0 dBFS", "Output: Protected. Peak 0 decibels, headroom 0.0 decibels."},
             Case{-0.5F, "−0.5 dBFS", "Output: Protected. Peak -1 decibels, headroom 0.0 decibels."},
             Case{-0.04F, "−0.0 dBFS", "Output: Protected. Peak 0 decibels, headroom 0.0 decibels."},
             Case{-60, "−60.0 dBFS", "Output: Protected. Peak -60 decibels, headroom 59.0 decibels."},
         }) {
        SCOPED_TRACE(peak);
        const OutputMeterFrame frame{.readoutPeakDB = peak, .hasSignal = true};
        // The shown text keeps one decimal and a true minus sign, while the spoken one rounds to
        // whole decibels: -0.5 becomes -1, and -0.04 becomes 0 without a sign. Headroom is counted
        // up to -1 dBFS and never goes below zero, so -6.6 leaves 5.6 and -0.5 leaves 0.0.
        EXPECT_EQ(peakText(frame), shown);
        EXPECT_EQ(outputZoneDescription(frame, protected_, "."), spoken);
    }
    const OutputMeterFrame loud{.readoutPeakDB = -6.6F, .hasSignal = true};
    EXPECT_EQ(outputZoneDescription(loud, limiting, ","), "Output: Limiting. Peak -7 decibels, headroom 5,6 decibels.");
    EXPECT_EQ(peakText({}), "–");
    EXPECT_EQ(outputZoneDescription({}, bypassed, "."), "Output: Bypassed. No signal.");
}

class CaretHold : public testing::Test {
protected:
    /// Updates every thirtieth of a second for `seconds`.
    void run(double seconds, bool isSounding, double target) {
        // Rounding keeps the frame count exact where the product is not a whole number in floating
        // point: 2.9 s gives 87 frames.
        for (int frame = 0; frame < std::lround(seconds * 30); ++frame) {
            now += fromSeconds(1.0 / 30);
            hold.update(now, isSounding, target);
        }
    }

    Instant now{100s};
    StudioCaretHold hold;
};

TEST_F(CaretHold, APeakIsHeldForThreeSecondsWhileSoundingAndThenSinks) {
    hold.update(now, true, 0.8);
    run(2.9, true, 0.4);
    EXPECT_EQ(hold.value, 0.8);
    run(0.1, true, 0.4);
    const double sinking = hold.value;
    run(1, true, 0.4);
    // The drop is measured as a share of the distance to the target, so the check holds whatever
    // the value was at the three-second mark. With a time constant of 0.3 s, one second covers
    // about 96 percent of the way.
    EXPECT_NEAR((sinking - hold.value) / (sinking - 0.4), 1 - std::exp(-1 / 0.3), 1e-8);

    // A target above the held value is taken over whole, with no gradual rise.
    run(1, true, 0.9);
    EXPECT_EQ(hold.value, 0.9);
}

TEST_F(CaretHold, SilenceLetsItFallAtOnceAndAGapCountsAsAQuarterSecond) {
    hold.update(now, true, 0.8);
    run(1, false, 0);
    EXPECT_NEAR(hold.value, 0.8 * std::exp(-1 / 0.3), 1e-8);

    StudioCaretHold gap;
    gap.update(now, true, 0.8);
    // Ten seconds count as 0.25 s, so the caret falls from 0.8 to about 0.35 and not to nearly
    // nothing.
    gap.update(now + 10s, false, 0);
    EXPECT_NEAR(gap.value, 0.8 * std::exp(-0.25 / 0.3), 1e-9);
    // This update is dated before the last one and changes nothing, although its target is higher.
    gap.update(now + 5s, false, 0.9);
    EXPECT_NEAR(gap.value, 0.8 * std::exp(-0.25 / 0.3), 1e-9);
}

TEST(GainFieldEdit, ItOpensOnTheGridInTextThatCanBeTypedOver) {
    // Values are rounded to the step first, so -0.2 on a step of 0.5 opens as 0 without a minus
    // sign. NaN opens as 0 too.
    for (const auto& [value, step, text] :
         {std::tuple{3.0, 0.5, "3"}, {-1.5, 0.5, "-1.5"}, {-0.2, 0.5, "0"}, {1.13, 0.1, "1.1"}, {NAN, 0.5, "0"}})
        EXPECT_EQ(GainFieldEdit::editText(value, step), text);
}

TEST(GainFieldEdit, OnlyANewReadableValueForTheSamePresetOrItsDraftIsApplied) {
    GainFieldEdit edit = GainFieldEdit::begin(3, {-12, 12}, 0.5, "mine");
    // The reader takes a true minus sign, a decimal comma, a leading plus and a unit, and 20 is
    // limited to the upper end, 12. The typed +3.0 is compared as a number, so it equals the
    // opening 3 and applies nothing.
    for (const auto& [typed, applied] : {std::pair{"4", std::optional{4.0}},
                                         {"−2,5 dB", -2.5},
                                         {"+20", 12.0},
                                         {"+3.0", std::nullopt},
                                         {"loud", std::nullopt},
                                         {"3", std::nullopt}}) {
        SCOPED_TRACE(typed);
        edit.text = typed;
        EXPECT_EQ(edit.committed("mine", std::nullopt), applied);
    }
    // The same 4 was applied above; only the preset differs now, so an edit begun on one preset
    // cannot land on another.
    edit.text = "4";
    EXPECT_EQ(edit.committed("other", std::nullopt), std::nullopt);
}

TEST(GainFieldEdit, ArrowsStepFromWhatWasTypedAndStopAtTheEnds) {
    GainFieldEdit fine = GainFieldEdit::begin(1, {-36, 12}, 0.1, "p");
    EXPECT_DOUBLE_EQ(fine.stepBy(0.1, 1), 1.1);
    EXPECT_EQ(fine.text, "1.1");
    // The step has already returned its value to the caller, so committing afterwards finds
    // nothing new to apply.
    EXPECT_EQ(fine.committed("p", std::nullopt), std::nullopt);

    GainFieldEdit coarse = GainFieldEdit::begin(11.5, {-12, 12}, 0.5, "g");
    coarse.text = "-3";
    // The typed -3 is the starting point and not the current 11.5 passed as the second argument,
    // so the result is -3.5.
    EXPECT_EQ(coarse.stepBy(-0.5, 11.5), -3.5);
    // Both texts are set to 12, so the field reads as untouched and already at its upper end.
    coarse.text = coarse.initialText = "12";
    EXPECT_EQ(coarse.stepBy(0.5, 12), 12);
    EXPECT_EQ(coarse.text, "12");
}

}  // namespace
}  // namespace lq
