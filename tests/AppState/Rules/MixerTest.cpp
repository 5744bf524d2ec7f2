/*
 * Covers the mixer from stored volumes to what the page shows. AppVolumeState holds gain, mute and
 * recency per app, MixerRows merges it with the running apps and derives the footnote from the
 * finished rows, and MixerHiddenApps splits such rows into visible and hidden. The meter, grid and
 * drag tests stand apart and check arithmetic, with expected values that can be worked out by
 * hand.
 */
#include "AppState/Rules/Mixer/MixerHiddenApps.h"
#include "AppState/Rules/Mixer/MixerMeterBallistics.h"
#include "AppState/Rules/Mixer/MixerModuleDrag.h"
#include "AppState/Rules/Mixer/MixerModuleGrid.h"
#include "AppState/Rules/Mixer/MixerRows.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lq {
namespace {

using Texts = std::vector<std::string>;

TEST(AppVolumeState, GainAndMuteAreKeptApartAndTheLastChangeComesFirst) {
    AppVolumeState state;
    // An empty key is ignored by both setters, so the state still counts as default.
    state.setGain("", 0.1F);
    state.setMuted("", true);
    EXPECT_TRUE(state.isDefault());

    state.setMuted("a", true);
    state.setGain("b", 0.25F);
    // The key comes straight out of the list that this call reorders. It must still name "a" while
    // "a" moves to the front, and the same holds for removeApp below.
    state.setGain(state.recencyOrder.back(), 0.5F);
    EXPECT_EQ(state.recencyOrder, (Texts{"a", "b"}));
    EXPECT_EQ(state.apps.at("a"), (AppVolumeSetting{0.5F, true}));
    // A muted app counts as 0 here while its stored gain stays 0.5, so unmuting can bring the old
    // level back.
    EXPECT_EQ(state.effectiveGains(), (std::map<std::string, float>{{"a", 0}, {"b", 0.25F}}));

    state.removeApp(state.recencyOrder.front());
    state.removeApp("b");
    EXPECT_TRUE(state.isDefault());
}

TEST(MixerRows, RunningAppsComeByNameAndThenTheAbsentOnesByRecency) {
    AppVolumeState volumes;
    // The last key set is the most recent, so "gone.new" comes before "gone.old" among the absent
    // apps, against the alphabet.
    for (const char* key : {"gone.old", "ten", "gone.new"})
        volumes.setGain(key, 0.5F);

    const auto rows =
        MixerRows::build({{"ten", "item 10", true}, {"two.b", "Item 2", false, false}, {"two.a", "Item 2"}}, volumes,
                         {"ten"}, true, 15, {{"gone.old", "Old"}});

    const AppVolumeSetting half{.gain = 0.5F};
    const auto notRunning = MixerRow::State::notRunning;
    // Names sort without regard to case and by numeric value, which puts 2 before 10; equal names
    // fall back to the key. An absent app with no remembered name shows its key.
    const std::vector<MixerRow> expected{
        {.key = "two.a", .displayName = "Item 2"},
        {.key = "two.b", .displayName = "Item 2", .isRegularApp = false},
        {.key = "ten", .displayName = "item 10", .setting = half, .isAdjusted = true, .isPlaying = true},
        {.key = "gone.new", .displayName = "gone.new", .setting = half, .state = notRunning, .isAdjusted = true},
        {.key = "gone.old", .displayName = "Old", .setting = half, .state = notRunning, .isAdjusted = true},
    };
    EXPECT_EQ(rows, expected);
    EXPECT_EQ(MixerRows::split(rows).pool, std::vector(expected.begin(), expected.begin() + 2));
}

TEST(MixerRows, TheFootnoteNamesTheAppsWhoseVolumeIsNotApplied) {
    AppVolumeState volumes;
    for (const char* key : {"a", "b", "c"})
        volumes.setMuted(key, true);
    const auto footnoteWith = [&](const std::set<std::string>& buses, bool hasBuses, int ceiling) {
        return MixerRows::footnote(
            MixerRows::build({{"a", "Alpha"}, {"b", "Beta"}, {"c", "Gamma"}, {"d", "Unadjusted"}}, volumes, buses,
                             hasBuses, ceiling, {}));
    };
    const std::string full = "The mixer is full. Move an app to Other apps to make room for ";

    EXPECT_FALSE(footnoteWith({}, false, 2));
    EXPECT_EQ(footnoteWith({"a", "b"}, true, 2), (MixerFootnote{full + "Gamma.", true}));
    // Fullness is judged by the adjusted apps, three against a ceiling of two, and not by the
    // buses in use, which are none here. With a ceiling of three the same apps would fit, so the
    // other wording is chosen.
    EXPECT_EQ(footnoteWith({}, true, 2), (MixerFootnote{full + "Alpha, Beta and Gamma.", true}));
    EXPECT_EQ(footnoteWith({"a", "b"}, true, 3),
              MixerFootnote{"Gamma is not being adjusted right now. The mixer will pick it up on the next change."});
    EXPECT_EQ(
        footnoteWith({"a"}, true, 3),
        MixerFootnote{"Beta, Gamma are not being adjusted right now. The mixer will pick them up on the next change."});
}

TEST(MixerHiddenApps, AppsWithoutWindowsStartHiddenAndAdjustedOnesNeverAre) {
    const MixerRow player{.key = "player"};
    const MixerRow daemon{.key = "daemon", .isRegularApp = false};
    MixerHiddenApps apps;
    EXPECT_EQ(apps.partitionRows({player, daemon}).hidden, std::vector{daemon});

    apps.show("daemon");
    apps.hide({"player"});
    EXPECT_EQ(apps.partitionRows({player, daemon}).visible, std::vector{daemon});
    EXPECT_FALSE(apps.isHidden({.key = "player", .isAdjusted = true}));

    // "player" was hidden already, so it keeps its first place and is not listed twice.
    apps.hide({"daemon", "", "player"});
    EXPECT_EQ(apps, (MixerHiddenApps{.hidden = KeyList{{"player", "daemon", ""}}}));
}

TEST(MixerMeterBallistics, RisesFastFallsSlowlyAndSurvivesARebuild) {
    MixerMeterBallistics meters;
    const auto levelAfter = [&](double energy, std::uint64_t samples, std::uint64_t generation) {
        return meters.update(std::array{MixerBusEnergy{"app", energy, samples}}, generation, true, 20).at("app");
    };
    // 4.8 of energy over 480 new samples is a mean of 0.01, or −20 dBFS, which stands at two
    // thirds of the scale. One update covers 1 − 1/e of the way there.
    const double risen = 2.0 / 3 * (1 - std::exp(-1));  // Towards −20 dBFS.
    const double keptPerFall = std::exp(-1.0 / 6);

    EXPECT_EQ(levelAfter(900, 1000, 1), 0) << "totals alone say nothing about now";
    EXPECT_NEAR(levelAfter(904.8, 1480, 1), risen, 1e-9);
    // Unchanged totals mean no new samples, so the level falls by one step.
    EXPECT_NEAR(levelAfter(904.8, 1480, 1), risen * keptPerFall, 1e-9);
    // Totals of a new generation cannot be compared with the old ones. They become the new base,
    // and the level keeps falling from where it was.
    EXPECT_NEAR(levelAfter(5000, 5000, 2), risen * std::pow(keptPerFall, 2), 1e-9);
    EXPECT_NEAR(levelAfter(1, 6000, 2), risen * std::pow(keptPerFall, 3), 1e-9) << "the energy went back";

    for (int tick = 0; tick < 6; ++tick)
        meters.decayAll(4);
    // Exponential decay would never reach zero by itself, so a small enough level has to snap to
    // it.
    EXPECT_EQ(meters.decayAll(4).at("app"), 0);
    EXPECT_TRUE(meters.update({}, 2, true, 20).empty());
}

TEST(MixerModuleGrid, FitsThePageAndGivesThePanelTheRest) {
    // The widths fill the page: 4 × 175 + 3 × 10 + 12 + 258 = 1000. Four rows need 4 × 142 + 3 ×
    // 10 = 598 of the 600 in height.
    EXPECT_EQ(MixerModuleGrid::fitting(15, 1000, 600), (MixerModuleGrid{4, 175, 142, 10, 258, 12}));
    EXPECT_EQ(MixerModuleGrid::fitting(15, 1140, 400), (MixerModuleGrid{5, 156, 125, 12, 296, 16}));
    // Four rows in a height of 100 would leave 17 for each module, so the minimum of 100 wins and
    // the grid is taller than the page.
    EXPECT_EQ(MixerModuleGrid::fitting(15, 698, 100), (MixerModuleGrid{4, 100, 100, 10, 256, 12}));
    EXPECT_EQ(MixerModuleGrid::fitting(0, 1000, 600).moduleHeight, 148);
}

TEST(MixerModuleDrag, FollowsThePointerWithoutWindingUpAtTheEnds) {
    MixerModuleDrag drag{1.5, 100};
    // The start of 1.5 is first clamped to 1, and 40 of 200 takes off 0.2. The next 40 count a
    // quarter in fine mode, which takes off 0.05.
    EXPECT_DOUBLE_EQ(drag.update(140, 200, false), 0.8);
    EXPECT_DOUBLE_EQ(drag.update(180, 200, true), 0.75);
    EXPECT_EQ(drag.update(900, 0, false), 0);
    // Movement past the end is not stored up: coming back by 25 of 200 lifts the level from 0 to
    // 0.125 at once.
    EXPECT_DOUBLE_EQ(drag.update(875, 200, false), 0.125);
    EXPECT_EQ(MixerModuleDrag::percent(drag.level()), 13);
}

}  // namespace

}  // namespace lq
