/*
 * Words a moment by how many calendar days lie between it and now. Both public functions share the
 * two formatters below and differ in phrasing and in how long they avoid a date.
 */
#include "AppState/Rules/TimeText.h"

namespace lq {
namespace {

constexpr int daysInWeek = 7;

std::string timeOfDay(WallTime date, const Calendar& calendar) {
    return calendar.format(date, "HH:mm");
}

std::string dayAndMonth(WallTime date, WallTime now, const Calendar& calendar) {
    // Compared as calendar years: 31 Dec 2024 seen on 1 Jan 2025 gets its year although only a day
    // has passed.
    const bool isThisYear = calendar.day(date).year() == calendar.day(now).year();
    return calendar.format(date, isThisYear ? "d MMM" : "d MMM yyyy");
}

}  // namespace

std::string ReportTimeText::text(WallTime date, WallTime now, const Calendar& calendar) {
    const std::string time = timeOfDay(date, calendar);
    switch (calendar.daysBetween(date, now)) {
    case 0: return "today at " + time;
    case 1: return "yesterday at " + time;
    default: return "on " + dayAndMonth(date, now, calendar) + " at " + time;
    }
}

std::string LastSeenText::text(WallTime lastSeen, WallTime now, const Calendar& calendar) {
    const int days = calendar.daysBetween(lastSeen, now);
    // A weekday name is unambiguous for 6 days back at most, since day 7 falls on today's weekday
    // again. A negative count, a moment on a later day than now, gets its date as well.
    if (days < 0 || days >= daysInWeek)
        return dayAndMonth(lastSeen, now, calendar);

    const std::string time = timeOfDay(lastSeen, calendar);
    switch (days) {
    case 0: return "today, " + time;
    case 1: return "yesterday, " + time;
    default: return calendar.format(lastSeen, "EEEE") + ", " + time;
    }
}

}  // namespace lq
