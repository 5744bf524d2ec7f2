/*
 * Checks the short texts and small rules behind the settings: times worded by calendar day, the
 * line about the last update check, stepping between sections, the caption for a refused login
 * item and the support mail's link. The time tests share one fixed moment and pass the zone in, so
 * the clock and zone of the machine do not matter.
 */
#include "AppState/Rules/Settings/LoginItemState.h"
#include "AppState/Rules/Settings/SettingsSection.h"
#include "AppState/Rules/Settings/SupportLinks.h"
#include "AppState/Rules/TimeText.h"
#include "AppState/Rules/Updates/UpdateWords.h"

#include <gtest/gtest.h>

#include <limits>

namespace lq {
namespace {

using std::chrono::days;

/// A minute past midnight on Tuesday, 6 January 2026, in Berlin; in UTC it is still Monday.
constexpr WallTime now = std::chrono::sys_days{2026y / 1 / 5} + 23h + 1min;

TEST(TimeText, CountsCalendarDaysInTheUsersZone) {
    const Calendar berlin{"Europe/Berlin"};
    // Days are counted by date and not by hours: two minutes before 00:01 is already yesterday.
    // Weekday names reach back six days, because seven days ago would bear today's name. The
    // report adds the year only where it differs, as for 31 Dec 2025.
    for (const auto& [date, lastSeen, report] : {
             std::tuple{now - 1min, "today, 00:00", "today at 00:00"},
             {now - 2min, "yesterday, 23:59", "yesterday at 23:59"},
             {now - days{2}, "Sunday, 00:01", "on 4 Jan at 00:01"},
             {now - days{6}, "Wednesday, 00:01", "on 31 Dec 2025 at 00:01"},
             {now - days{7}, "30 Dec 2025", "on 30 Dec 2025 at 00:01"},
             {now + days{1}, "7 Jan", "on 7 Jan at 00:01"},
         }) {
        EXPECT_EQ(LastSeenText::text(date, now, berlin), lastSeen);
        EXPECT_EQ(ReportTimeText::text(date, now, berlin), report);
    }
}

TEST(UpdateWords, TheLastCheckIsWordedInTheUsersLocale) {
    const auto line = [](UpdateAvailability availability, bool automatic, std::optional<WallTime> lastCheck) {
        return UpdateWords::lastAskedLine(availability, automatic, lastCheck, now, Calendar{"Europe/Berlin"}, "de_DE");
    };
    using enum UpdateAvailability;
    EXPECT_EQ(line(running, true, now), "Last asked today at 00:01");
    EXPECT_EQ(line(running, true, now - 2min), "Last asked yesterday at 23:59");
    // Only the date follows the locale, here German; the words around it stay English.
    EXPECT_EQ(line(running, true, now - days{2}), "Last asked 4. Jan. 2026");
    EXPECT_EQ(line(running, true, std::nullopt), "Not asked yet");
    // With automatic checks off, the time of the last check is not mentioned, even though one is
    // given.
    EXPECT_EQ(line(running, false, now), "Only when you check");
    EXPECT_EQ(line(awaitingLicense, true, now), "After the License Agreement");
}

TEST(UpdatePolicy, TheSystemProfileNeedsAYes) {
    EXPECT_TRUE(UpdatePolicy::sendsSystemProfile(true, true));
    EXPECT_FALSE(UpdatePolicy::sendsSystemProfile(true, false));
    EXPECT_FALSE(UpdatePolicy::sendsSystemProfile(false, true));
}

TEST(SettingsSection, SteppingStopsAtTheEnds) {
    EXPECT_EQ(offsetBy(2, SettingsSection::updates), SettingsSection::support);
    EXPECT_EQ(offsetBy(-1, SettingsSection::sound), SettingsSection::sound);
    // Sound is the first section, so general lies further on, and adding the largest int to its
    // position would overflow unless the step is limited first.
    EXPECT_EQ(offsetBy(std::numeric_limits<int>::max(), SettingsSection::general), SettingsSection::about);
}

TEST(LoginItemState, ARefusalEndsInExactlyOneFullStop) {
    // The reason is trimmed and loses its own full stop before one is added. If nothing remains,
    // the colon goes as well.
    for (const auto& [reason, caption] : {std::pair{"Not allowed.\n", "macOS refused: Not allowed."},
                                          {"No", "macOS refused: No."},
                                          {"  ", "macOS refused."}})
        EXPECT_EQ((LoginItemState{LoginItemState::Kind::refused, reason}.caption()),
                  (LoginItemState::Caption{caption, true}));
}

TEST(SupportLinks, TheSubjectCannotAddToTheMail) {
    const std::string url = SupportLinks::supportMailURL("1.0 é&bcc=x\n");
    EXPECT_TRUE(url.starts_with("mailto:"));
    // Encoding "&" as %26 and "=" as %3D keeps "bcc" inside the subject, where it cannot become a
    // field of its own. "é" takes two bytes in UTF-8, hence %C3%A9.
    EXPECT_EQ(url.substr(url.find('?')), "?subject=Lumaquintrel%201.0%20%C3%A9%26bcc%3Dx%0A");
}

}  // namespace

}  // namespace lq
