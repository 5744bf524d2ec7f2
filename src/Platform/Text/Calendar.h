#pragma once

#include "Platform/Runtime/Clocks.h"

#include <string>
#include <string_view>

namespace lq {

/// The Gregorian calendar in one time zone. A cheap value, for any thread.
class Calendar {
public:
    /// `timeZone` is a name such as "Europe/Berlin" or "UTC"; an unknown one counts as UTC.
    explicit Calendar(std::string timeZone) : timeZone_(std::move(timeZone)) {}

    /// In the time zone that the system is set to at this moment.
    [[nodiscard]] static Calendar current();

    [[nodiscard]] std::chrono::year_month_day day(WallTime time) const;

    /// The midnights passed from `from` to `to`; negative when `to` is on an earlier day.
    [[nodiscard]] int daysBetween(WallTime from, WallTime to) const;

    /// By a Unicode date pattern such as "d MMM yyyy" or "EEEE, HH:mm", in English whatever the user's locale.
    [[nodiscard]] std::string format(WallTime time, std::string_view pattern) const;

    /// As is usual in `locale` (see `currentLocale`): "14:30" or "2:30 PM"; "3. März 2025" or "Mar 3, 2025".
    [[nodiscard]] std::string shortTime(WallTime time, const std::string& locale) const;
    [[nodiscard]] std::string abbreviatedDate(WallTime time, const std::string& locale) const;

private:
    std::string timeZone_;
};

}  // namespace lq
