/*
 * Pins down the rules that decide when the meters, the idle dot and the menu bar wave may rest.
 * Time is passed in as seconds, so the tests step through pauses and gaps without waiting. The
 * idle, band and wave objects keep state between calls, which makes the order of the calls part of
 * what is expected. The geometry and transport checks depend on their arguments alone.
 */
#include "AppState/Rules/Meters/AnalyzerTransportRule.h"
#include "AppState/Rules/Meters/MenuBarWaveBand.h"
#include "AppState/Rules/Meters/MenuBarWaveRule.h"
#include "AppState/Rules/Meters/MeterIdleRule.h"
#include "AppState/Rules/Meters/OutputPanel.h"
#include "AppState/Rules/Meters/OutputPanelGeometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lq {
namespace {

/// One letter for each tick: (o)utput, (i)nput only, (n)ot a number, (s)ilence, or (-) no reading. It answers one for
/// each verdict: (A)ctive, (H)olding, one (E)mpty frame, (P)arked.
std::string verdictsFor(std::string_view ticks) {
    MeterIdleRule rule;
    std::string verdicts;
    for (const char tick : ticks) {
        const float output = tick == 'n' ? NAN : (tick == 'o' ? 0.1F : 3e-4F);
        // The verdict's numeric value picks its letter, so the string must follow the order of the
        // enumerators.
        verdicts += "AHEP"[static_cast<int>(rule.advance(tick != '-', 2, output, tick == 'i' ? 0.1F : 0))];
    }
    return verdicts;
}

TEST(MeterIdleRule, PublishesOneEmptyFrameForEachSilentStretch) {
    EXPECT_EQ(verdictsFor("ossssssss"), "AAAAAAAEP");
    EXPECT_EQ(verdictsFor("o----s"), "AHHEPP");
    // Missed and silent ticks share one count: two missed and five silent make seven, and the
    // seventh silent tick is also the one that gives E after an "o". Missed readings by themselves
    // get there at the third.
    EXPECT_EQ(verdictsFor("--sssss"), "HHAAAAE");
    EXPECT_EQ(verdictsFor("---i---n-"), "HHEAHHEAH");
}

TEST(OutputPanel, TheIdleDotWaitsTwoSecondsAndOnlyEverStartsLater) {
    OutputPanelIdle idle;
    EXPECT_TRUE(idle.update(false, 10.0, 10.3));
    EXPECT_EQ(idle.dotStart, 12);
    EXPECT_TRUE(idle.update(false, 11.0, 11.1));
    // A start of 10.5 + 2 = 12.5 lies before the 13 already set, so it is refused. The second call
    // runs because the first returns false.
    EXPECT_FALSE(idle.update(false, 10.5, 11.2) || idle.update(false, std::nullopt, 20));
    EXPECT_EQ(idle.dotStart, 13);
    EXPECT_TRUE(idle.update(true, std::nullopt, 21));
    EXPECT_TRUE(idle.update(false, std::nullopt, 22));
    EXPECT_EQ(idle.dotStart, 24);
}

TEST(OutputPanel, TheDotSweepsAndTheBarsLandOnPixels) {
    // The dot covers 99 points in 1.2 s, or 82.5 a second: at 0.3 s it stands at 101.5 − 24.75 =
    // 76.75. The tail is the distance since the last turn, 8.25 at 1.3 s, and is capped at 18.
    for (const auto& [elapsed, x, tail] :
         {std::array{-1.0, 101.5, 0.0}, {0.3, 76.75, 18}, {1.2, 2.5, 0}, {1.3, 10.75, 8.25}, {NAN, 101.5, 0}}) {
        EXPECT_NEAR(OutputPanelDot::position(elapsed).x, x, 1e-9) << elapsed;
        EXPECT_NEAR(OutputPanelDot::position(elapsed).tail, tail, 1e-9) << elapsed;
    }
    EXPECT_EQ(OutputPanelGeometry::barX(1, 0.6F, 2), 98.5);
    EXPECT_EQ(OutputPanelGeometry::barX(1, 0.6F, NAN), 98);
    EXPECT_EQ(OutputPanelFrameTime::time(5, 0.0625), 5.0625);
    EXPECT_EQ(OutputPanelFrameTime::time(5, NAN), 5);
}

TEST(MenuBarWaveBand, TakesExactlyItsColumnsAndPlucksOnceWhenTheSoundStops) {
    std::vector<float> highs(40, 1);
    highs[35] = 100;
    MenuBarWaveBand band;

    const MenuBarWaveBandFrame sound = band.frame(std::array{-1.0F, NAN}, highs, 10);
    ASSERT_EQ(sound.lows.size(), 32U);
    EXPECT_NEAR(sound.highs.at(31), 0.637, 1e-3);
    EXPECT_NEAR(sound.lows[0], -0.637, 1e-3);
    EXPECT_EQ(sound.lows[1], 0);

    const MenuBarWaveBandFrame first = band.frame({}, {}, 10.13);
    EXPECT_TRUE(first.lows.empty());
    EXPECT_NEAR(first.loudness, 0.833 * std::exp(-1), 1e-3);
    EXPECT_EQ(first.pluck.value().elapsed, 0);
    EXPECT_NEAR(first.pluck.value().amplitude, (0.833 * 6 + 3) * 0.4375, 1e-2);

    // A time that is not a number yields no pluck but leaves the running one alone, which still
    // counts from 10.13 on the next call.
    EXPECT_FALSE(band.frame({}, {}, NAN).pluck);
    EXPECT_NEAR(band.frame({}, {}, 11.13).pluck.value().elapsed, 1, 1e-9);
    EXPECT_FALSE(band.frame({}, {}, 11.64).pluck);
    EXPECT_NEAR(band.frame(highs, highs, 12.25).loudness, 0.833, 1e-3) << "after a gap nothing is smoothed";
}

TEST(MenuBarWaveRule, TheWaveOutlastsAShortPause) {
    MenuBarWaveRule rule;
    EXPECT_FALSE(rule.isShowing(0));
    rule.update(true, 10);
    rule.update(false, 12);
    // The wave stays for three seconds after the stop at 12, and 15 itself is already too late.
    EXPECT_TRUE(rule.isShowing(14.9));
    EXPECT_FALSE(rule.isShowing(15));
}

TEST(AnalyzerTransportRule, AHiddenStudioCostsNothingButTheWave) {
    using namespace AnalyzerTransportRule;
    EXPECT_FALSE(needsSampling({.isSpectrumVisible = true, .areMetersActive = true}));
    EXPECT_EQ(plan({.isSpectrumVisible = true, .areMetersActive = true, .isWaveActive = true}),
              (Plan{.runsWaveIdle = true, .waveOnly = true}));
    EXPECT_EQ(plan({.isSpectrumVisible = true, .isStudioVisible = true, .isWaveActive = true}),
              (Plan{.runsFFT = true, .runsWaveIdle = true}));
    EXPECT_EQ(plan({.areMetersActive = true, .isStudioVisible = true, .isWaveActive = true}), Plan{.runsMeter = true});
}

}  // namespace

}  // namespace lq
