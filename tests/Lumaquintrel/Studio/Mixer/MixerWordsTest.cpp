/*
 * Pins the exact wording and number formatting that the mixer shows. Each test passes plain values
 * or hand-built rows to the wording functions and compares the returned text literally, so any
 * change of phrase, punctuation or rounding fails here. Where several conditions hold at once, the
 * tests also fix which one is told and in what order names appear.
 */
#include "Lumaquintrel/Studio/Mixer/MixerWords.h"

#include <gtest/gtest.h>

namespace lq {
namespace {

using namespace MixerWords;

// The state and the ceiling flag are set together, so a blocked row starts out consistent; tests
// that change one field afterwards leave the other as it was.
MixerRow controlled(const std::string& name, bool isBlocked = false) {
    return {.key = "org.example." + name,
            .displayName = name,
            .state = isBlocked ? MixerRow::State::notApplying : MixerRow::State::applying,
            .isAdjusted = true,
            .isBlockedByCeiling = isBlocked};
}

TEST(MixerWords, PercentsAreWholeWithHalvesAwayFromZero) {
    // 0.125 is exact in binary and gives 12.5, so it tells the rules apart: away from zero yields
    // 13, half to even would yield 12.
    for (const auto& [gain, expected] : {std::pair{0.995F, 100}, {0.994F, 99}, {0.125F, 13}, {0.0F, 0}, {0.42F, 42}})
        EXPECT_EQ(percent(gain), expected) << gain;
}

TEST(MixerWords, AnAppsControlsAreNamedAfterIt) {
    // The first entry fixes the pair type for the whole list, which lets the later ones be bare
    // braces.
    for (const auto& [text, expected] : {
             std::pair{volumeName("Radio"), "Radio volume"},
             {moveTitle("Radio"), "Move Radio to Other apps"},
             {adjustTitle("Radio"), "Adjust Radio on its own"},
             {showTitle("Radio"), "Show Radio"},
             {showHelp("Radio"), "Show Radio in the list again"},
             {outputTitle("Radio"), "Output for Radio"},
             {muteTitle("Radio", false), "Mute Radio"},
             {muteTitle(otherApps, true), "Unmute Other apps"},
             {std::string{muteVerb(true)}, "Unmute"},
             {percentText(80), "80%"},
             {spokenPercent(80), "80 percent"},
             {std::string{foldState(true)}, "Shown"},
             {std::string{foldState(false)}, "Folded"},
             {std::string{moduleHelp(false)},
              "Drag to change the volume. Double-click for 100%. Right-click for more."},
             {std::string{moduleHelp(true)}, ""},
         }) {
        EXPECT_EQ(text, expected);
    }
}

TEST(MixerWords, TheFoldCountsOneAppAndMany) {
    // Zero takes the plural, so only a count of exactly 1 drops the "s".
    for (const auto& [count, spoken, header] : {std::tuple{1, "1 hidden app", "1 hidden"},
                                                {2, "2 hidden apps", "2 hidden"},
                                                {0, "0 hidden apps", "0 hidden"}}) {
        EXPECT_EQ(hiddenSpoken(count), spoken);
        EXPECT_EQ(hiddenHeader(count), header);
    }
}

TEST(MixerWords, TheStatusLineTellsTheFirstThingThatHolds) {
    const AppRouteDestination desk{.deviceUID = "desk", .deviceName = "Desk Speakers"};
    // One row collects conditions and none is cleared, so each later expectation shows the new
    // condition winning over those before it.
    MixerRow row = controlled("Radio");
    EXPECT_EQ(statusLine(row, std::nullopt), "");
    EXPECT_EQ(statusLine(row, desk), "Desk Speakers · No EQ");
    row.setting.isMuted = true;
    EXPECT_EQ(statusLine(row, std::nullopt), "Muted");
    EXPECT_EQ(statusLine(row, desk), "Muted · Desk Speakers");
    // The row is still muted and its state still applying: the flag alone replaces the whole line,
    // output name included.
    row.isBlockedByCeiling = true;
    EXPECT_EQ(statusLine(row, desk), "Needs a free slot");
    row.state = MixerRow::State::notRunning;
    EXPECT_EQ(statusLine(row, desk), "Not running");
}

TEST(MixerWords, AFullMixerCountsOnlyTheAppsThatHaveABus) {
    std::vector<MixerRow> rows;
    rows.reserve(13);
    for (int number = 0; number < 13; ++number)
        rows.push_back(controlled("App" + std::to_string(number)));
    EXPECT_EQ(countText(rows, 13), "13 of 15 with own volume");
    EXPECT_EQ(limitLine(rows, 14), std::nullopt);
    EXPECT_EQ(limitLine(rows, 15), "The mixer is full. Move an app to Other apps to adjust another.");

    // Blocked rows are listed but not counted: 15 rows less these two leaves 13, although 15 is
    // passed. The limit line now names them, in row order.
    rows.push_back(controlled("Radio", true));
    rows.push_back(controlled("Music", true));
    EXPECT_EQ(countText(rows, 15), "13 of 15 with own volume");
    EXPECT_EQ(limitLine(rows, 15), "The mixer is full. Move an app to Other apps to make room for Radio and Music.");
}

TEST(MixerWords, TheMoveKeyTellsTheSharedVolumeThatTheAppWillJoin) {
    EXPECT_EQ(moveHelp("Radio", {.gain = 0.5F}), "Move to Other apps. Radio will share the Other apps volume, 50%.");
    // Muting replaces the percentage, though the gain is still 0.5.
    EXPECT_EQ(moveHelp("Radio", {.gain = 0.5F, .isMuted = true}),
              "Move to Other apps. Radio will share the Other apps volume, which is muted.");
}

TEST(MixerWords, TheCaptionSaysWhatThePanelHolds) {
    EXPECT_EQ(otherAppsCaption(false, false, true), "These apps share one volume.");
    EXPECT_EQ(otherAppsCaption(true, false, true), "Muted. These apps share one volume.");
    EXPECT_EQ(otherAppsCaption(false, true, true), "Every open app has its own volume.");
    // Only the last flag differs from the line above.
    EXPECT_EQ(otherAppsCaption(false, true, false), "Apps show up here when they use audio.");
}

}  // namespace
}  // namespace lq
