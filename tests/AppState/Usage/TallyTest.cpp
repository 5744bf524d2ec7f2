/*
 * Checks how a tally counts days, health samples, notices, crash locations and weeks. The tally
 * holds the totals, while UsageHealthDelta and UsageNoticeCounter remember what came before, so
 * one of each must live through a whole sequence to tell news from repeats.
 */
#include "AppState/Usage/Tally/UsageHealthDelta.h"
#include "AppState/Usage/Tally/UsageNoticeCounter.h"

#include <gmock/gmock.h>

namespace lq {
namespace {

using namespace std::chrono_literals;
using Kind = StudioNotice::Kind;
using testing::ElementsAre;

/// Noon UTC of a day in June 2025.
WallTime june(int day) {
    return std::chrono::sys_days{std::chrono::year{2025} / 6 / day} + 12h;
}

TEST(UsageTally, DaysCountOnceEachAndAtMostAWeek) {
    const Calendar utc("UTC");
    UsageTally tally;
    // Five samples within five minutes are one day. The days 2 to 9 would then make nine, but the
    // count stops at 7.
    for (int sample = 0; sample < 5; ++sample)
        tally.countDay(june(1) + sample * 1min, utc);
    EXPECT_EQ(tally.daysCounted, 1);
    for (int day = 2; day <= 9; ++day)
        tally.countDay(june(day), utc);
    EXPECT_EQ(tally.daysCounted, 7);
}

TEST(UsageTally, HealthCountsWhatIsNewAndACounterThatFellBeganAgain) {
    UsageTally tally;
    UsageHealthDelta delta;
    delta.apply({.dropouts = 40}, tally);
    EXPECT_EQ(tally.gaps, 0) << "the first sample is the baseline";
    // 3 is less than the 40 before it, so the counter began again and all 3 are new. The same
    // sample once more adds nothing, neither to the gaps nor to the guards.
    delta.apply({.dropouts = 3, .watchdogStopped = true}, tally);
    delta.apply({.dropouts = 3, .watchdogStopped = true}, tally);
    EXPECT_EQ(tally.gaps, 3);
    EXPECT_EQ(tally.guards, 1);
}

TEST(UsageTally, ANoticeCountsOnceWhileItStaysUp) {
    UsageTally tally;
    UsageNoticeCounter counter;
    // waitingForSound is not counted and does not end the recovery around it. The empty notice
    // does, so these six steps count 2.
    for (const std::optional<Kind> kind :
         {std::optional{Kind::recovering}, std::optional{Kind::recovering}, std::optional{Kind::waitingForSound},
          std::optional{Kind::recovering}, std::optional<Kind>{}, std::optional{Kind::recovering}})
        counter.note(kind, false, tally);
    EXPECT_EQ(countOf(tally.notices, "recovering"), 2);
    EXPECT_EQ(countOf(tally.notices, "waitingForSound"), 0);

    counter.note(Kind::parkedOutput, true, tally);
    EXPECT_EQ(tally.callModeSwitches, 1);
    EXPECT_EQ(countOf(tally.notices, "parkedOutput"), 0);
}

TEST(UsageTally, AtMostThreeDistinctCrashLocationsAreKept) {
    UsageTally tally;
    // The repeated "a" takes no place, so "c" is still the third. "d" finds the list full and is
    // dropped; it does not push out an older one.
    for (const char* location : {"1:x:c:a", "1:x:c:b", "1:x:c:a", "1:x:c:c", "1:x:c:d"})
        tally.noteCrashAt(location);
    EXPECT_THAT(tally.crashAt, ElementsAre("1:x:c:a", "1:x:c:b", "1:x:c:c"));
}

TEST(UsageTally, AWeekWithoutAReportBeginsAgainUnlessDailyParametersAreInFlight) {
    struct Case {
        const char* weekStart;
        bool isInFlight;
        bool restarts;
    };
    // On 2025-06-08 a week begun on the 1st is seven days old and over, while one begun on the 2nd
    // goes on. A start that lies ahead also begins again.
    for (const auto& [weekStart, isInFlight, restarts] :
         {Case{"2025-06-01", false, true}, Case{"2025-06-02", false, false}, Case{"2025-06-09", false, true},
          Case{"2025-06-01", true, false}}) {
        SCOPED_TRACE(weekStart);
        UsageTally tally;
        tally.weekStart = weekStart;
        tally.gaps = 5;
        tally.rollWeek("2025-06-08", isInFlight);
        EXPECT_EQ(tally.gaps == 0, restarts);
    }
}

}  // namespace
}  // namespace lq
