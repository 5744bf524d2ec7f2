#include "Platform/Text/Calendar.h"
#include "Platform/Text/Iso8601.h"
#include "support/ScopedEnvironment.h"

#include <gtest/gtest.h>

namespace lq {
namespace {

using namespace std::chrono;

const WallTime friday{1738315815s};  // date -u -d @1738315815: Fri Jan 31 09:30:15 UTC 2025

TEST(Iso8601, ReadsAnyZoneAndWritesUtc) {
    EXPECT_EQ(iso8601Text(friday + 999ms), "2025-01-31T09:30:15Z");
    for (const char* text : {"2025-01-31T09:30:15Z", "2025-01-31T11:30:15+02:00", "2025-01-31T06:00:15.25-0330"})
        EXPECT_EQ(parseIso8601(text), friday) << text;
    for (const char* text : {"", "2025-01-31", "2025-01-31T09:30:15", "2025-02-30T09:30:15Z", "2025-01-31T25:30:15Z",
                             "2025-01-31T09:30:15Z ", "2025-01-31T09:30:15+2"})
        EXPECT_EQ(parseIso8601(text), std::nullopt) << text;
}

TEST(Iso8601, FarDatesDoNotOverflowTheClock) {
    EXPECT_GT(*parseIso8601("9999-12-31T23:59:59Z") - *parseIso8601("0001-01-01T00:00:00Z"), years{280});
}

TEST(Calendar, DaysAreThoseOfItsTimeZone) {
    const Calendar berlin{"Europe/Berlin"};
    // The day that summer time begins has 23 hours.
    const WallTime before = *parseIso8601("2025-03-29T23:59:00+01:00");
    const WallTime after = *parseIso8601("2025-03-31T00:01:00+02:00");
    EXPECT_EQ(berlin.day(after), 2025y / March / 31);
    EXPECT_EQ(berlin.daysBetween(before, after), 2);
    EXPECT_EQ(Calendar{"UTC"}.daysBetween(after, before), -1);
}

TEST(Calendar, PatternsAreEnglishAndStylesFollowTheLocale) {
    const Calendar tokyo{"Asia/Tokyo"};
    EXPECT_EQ(tokyo.format(friday, "EEEE, d MMM yyyy HH:mm"), "Friday, 31 Jan 2025 18:30");
    EXPECT_EQ(tokyo.shortTime(friday, "de_DE"), "18:30");
    EXPECT_TRUE(tokyo.shortTime(friday, "en_US").starts_with("6:30"));
    EXPECT_EQ(tokyo.abbreviatedDate(friday, "en_US"), "Jan 31, 2025");
}

TEST(Calendar, TheCurrentOneFollowsAChangeOfTimeZone) {
    for (const auto& [zone, time] : {std::pair{"Asia/Tokyo", "18:30"}, {"America/New_York", "04:30"}}) {
        const ScopedEnvironment setting{"TZ", zone};
        EXPECT_EQ(Calendar::current().format(friday, "HH:mm"), time);
    }
}

}  // namespace
}  // namespace lq
