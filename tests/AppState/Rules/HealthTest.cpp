/*
 * Checks how raw audio counters become the words a user reads. SoundHealthTracker turns samples of
 * two running counters into a SoundTrouble, soundVerdict() weighs that against the other facts,
 * and SoundWords::detail() explains the verdict in a sentence. Times are passed in, so no test
 * depends on the clock.
 */
#include "AppState/Rules/Health/SoundCheckMarks.h"
#include "AppState/Rules/Health/SoundWords.h"

#include <gtest/gtest.h>

namespace lq {
namespace {

constexpr WallTime noon = std::chrono::sys_days{2026y / 3 / 10} + 12h;

TEST(SoundHealthTracker, CountsGrowthSinceTheSampleBeforeIt) {
    SoundHealthTracker tracker;
    tracker.record(100, 7, noon);
    EXPECT_FALSE(tracker.trouble(noon)) << "the first sample is only a baseline";

    // Trouble starts at the time of the sample before the growth, because the fault may have
    // happened at any moment since then.
    tracker.record(103, 7, noon + 1s);
    // The drop from 103 to 1 makes this whole sample a new baseline, so the rise of the other
    // counter from 7 to 9 is not counted either.
    tracker.record(1, 9, noon + 2s);  // One counter started again.
    EXPECT_EQ(tracker.trouble(noon + 2s), (SoundTrouble{noon, noon + 1s, 3, 0}));

    // Both counters grow by one from that baseline, which makes 3 + 1 dropouts and 0 + 1 faults.
    tracker.record(2, 10, noon + 300s);
    EXPECT_EQ(tracker.trouble(noon + 599s), (SoundTrouble{noon, noon + 300s, 4, 1}));
    // Trouble lapses 300 s after its last growth, here at noon + 300 s.
    EXPECT_FALSE(tracker.trouble(noon + 600s));

    // The lapsed counts are gone, so only the growth from 2 to 4 is reported.
    tracker.record(4, 10, noon + 600s);
    EXPECT_EQ(tracker.trouble(noon + 600s), (SoundTrouble{noon + 300s, noon + 600s, 2, 0}));
}

TEST(SoundVerdict, TheWorstFactDecides) {
    // From here the facts pile up without being cleared, so each new verdict must outrank those
    // before it. Unsaved settings alone still count as healthy.
    SoundFacts facts{.isEnabled = true, .hasDevice = true, .noticeKind = StudioNotice::Kind::settingsNotSaved};
    EXPECT_EQ(soundVerdict(facts), SoundVerdict::healthy);
    facts.trouble = SoundTrouble{.dropouts = 2};
    EXPECT_EQ(soundVerdict(facts), SoundVerdict::recentDropouts);
    facts.trouble->renderFaults = 1;
    facts.lastCheck = LastSoundCheck::failed;
    // A superseded report hides its failed check, which lets the mutes decide until the flag is
    // cleared.
    facts.isDiagnosticsReportSuperseded = true;
    EXPECT_EQ(soundVerdict(facts), SoundVerdict::recentMutes);
    facts.isDiagnosticsReportSuperseded = false;
    EXPECT_EQ(soundVerdict(facts), SoundVerdict::checkFailed);
    facts.noticeKind = StudioNotice::Kind::parkedOutput;
    EXPECT_EQ(soundVerdict(facts), SoundVerdict::notRunning);
    facts.noticeKind = StudioNotice::Kind::recovering;
    EXPECT_EQ(soundVerdict(facts), SoundVerdict::recovering);
    // Having no device outranks the recovery still under way.
    facts.hasDevice = false;
    EXPECT_EQ(soundVerdict(facts), SoundVerdict::notRunning);
    facts.isEnabled = false;
    EXPECT_EQ(soundVerdict(facts), SoundVerdict::off);
    facts.isRunningDiagnostics = true;
    EXPECT_EQ(soundVerdict(facts), SoundVerdict::checking);
}

TEST(SoundVerdict, OnlyTheEqualizersOwnStopsGoOffWithIt) {
    // The equalizer's own stop shows off even though its check passed, while a stop that is not
    // its own still shows its failure.
    EXPECT_EQ(soundStopState(true, SoundVerdict::off, true), SoundStopState::off);
    EXPECT_EQ(soundStopState(false, SoundVerdict::off, false), SoundStopState::failed);
    EXPECT_EQ(soundStopState(true, SoundVerdict::healthy, std::nullopt), SoundStopState::on);
    EXPECT_EQ(soundCheckMarks({true, false}, false), (std::vector{SoundCheckMark::passed, SoundCheckMark::failed}));
    // While a check runs, the earlier failure is replaced by a single running mark.
    EXPECT_EQ(soundCheckMarks({false}, true), std::vector{SoundCheckMark::running});
}

TEST(SoundWords, TheDetailLineExplainsTheVerdict) {
    using enum SoundVerdict;
    // Trouble is dated by its start: 11:00 on the same day, "yesterday" for 13 hours before noon,
    // and a date for 48 hours. A mute sentence counts only render faults, so 7 dropouts beside 1
    // fault still read "once". Among the reasons to wait, a pending rebuild is named even when
    // permission is required.
    for (const auto& [facts, expected] : std::initializer_list<std::pair<SoundWords::Facts, const char*>>{
             {{.verdict = recentMutes, .checkSummary = "Summary.", .trouble = SoundTrouble{noon - 1h, noon, 7, 1}},
              "Lumaquintrel muted the sound once since 11:00 to keep it safe."},
             {{.verdict = recentDropouts, .trouble = SoundTrouble{noon - 13h, noon, 2, 0}},
              "Audio dropped out 2 times since yesterday at 23:00, usually a sign of a very busy Mac."},
             {{.verdict = recentDropouts, .trouble = SoundTrouble{noon - 48h, noon, 1, 0}},
              "Audio dropped out once since 8 Mar at 12:00, usually a sign of a very busy Mac."},
             {{.verdict = checkFailed, .checkSummary = "Summary.", .trouble = SoundTrouble{}}, "Summary."},
             {{.verdict = off, .checkSummary = "Summary.", .pipelineIsRunning = true},
              "Your Mac plays its own sound. Mixer volumes still apply."},
             {{.verdict = checking, .checkSummary = "Summary."},
              "Run Diagnostics checks every stage of the audio path for two seconds."},
             {{.verdict = off, .permissionRequired = true, .isWaitingForSound = true},
              "Run Diagnostics waits until sound reaches the equalizer."},
             {{.verdict = off, .isRebuildPending = true, .permissionRequired = true},
              "Run Diagnostics waits while the audio path rebuilds."},
         })
        EXPECT_EQ(SoundWords::detail(facts, noon, Calendar{"UTC"}), expected);
}

}  // namespace

}  // namespace lq
