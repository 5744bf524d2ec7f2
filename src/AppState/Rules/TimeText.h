#pragma once

#include "Platform/Text/Calendar.h"

#include <string>

// Moments worded by their distance from now in calendar days, in English whatever the user's locale.

namespace lq {

namespace ReportTimeText {

/// When a report was made: "today at 14:05", "yesterday at 23:59", "on 31 Dec 2024 at 08:00".
[[nodiscard]] std::string text(WallTime date, WallTime now, const Calendar& calendar);

}  // namespace ReportTimeText

namespace LastSeenText {

/// When an output was last connected: "today, 08:05", "Monday, 14:30", and from a week on "3 Mar".
[[nodiscard]] std::string text(WallTime lastSeen, WallTime now, const Calendar& calendar);

}  // namespace LastSeenText

}  // namespace lq
