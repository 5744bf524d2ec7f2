/*
 * Counts what happens during a week and works out what daily parameters have to say. The counters
 * only grow until `rollWeek` replaces the whole tally, while `daily` remembers what the server has
 * already received. `dailyDelta` compares the current totals with that memory, so the two must be
 * reset together. Days of use follow the user's calendar, whereas the week and the daily sets go
 * by UTC days.
 */
#include "AppState/Usage/Tally/UsageTally.h"

#include "Platform/Text/Numbers.h"
#include "Platform/Text/Strings.h"

#include <fmt/format.h>

#include <utility>

namespace lq {
namespace {

// The fixed width matters: these texts are compared for equality and parsed again by `parseDay`.
std::string dayText(std::chrono::year_month_day day) {
    return fmt::format("{:04}-{:02}-{:02}", int{day.year()}, unsigned{day.month()}, unsigned{day.day()});
}

std::optional<std::chrono::sys_days> parseDay(std::string_view text) {
    std::vector<std::int64_t> numbers;
    for (const std::string_view piece : splitAt(text, '-')) {
        if (const std::optional<std::int64_t> number = parseInteger(piece))
            numbers.push_back(*number);
    }
    // The limits are tested before the casts to `int`, which could otherwise cut a huge number
    // down to one that looks valid.
    if (numbers.size() != 3 || !std::in_range<std::int16_t>(numbers[0]) || numbers[1] > 12 || numbers[2] > 31)
        return std::nullopt;
    const auto day =
        std::chrono::year(static_cast<int>(numbers[0])) / static_cast<int>(numbers[1]) / static_cast<int>(numbers[2]);
    // Catches what the limits let through, such as 2025-02-30.
    if (!day.ok())
        return std::nullopt;
    return day;
}

void countCase(UsageCounts& counts, HasRawValues auto counted) {
    // `operator[]` creates a missing entry at zero, so the first case counted gives 1.
    raiseCount(counts[std::string{rawValue(counted)}]);
}

}  // namespace

void UsageTally::countDay(WallTime now, const Calendar& calendar) {
    std::string today = dayText(calendar.day(now));
    if (lastDay == today)
        return;
    lastDay = std::move(today);
    // Lowering the count before adding keeps it within a week and cannot overflow: 3 becomes 4,
    // while 7 becomes 6 and then 7 again.
    daysCounted = std::min<UsageCount>(daysCounted, daysPerWeek - 1) + 1;
}

void UsageTally::countUse(UsageFeature feature) {
    countCase(uses, feature);
}

void UsageTally::countUpdateFailure(UsageUpdateStep step) {
    countCase(updateFailures, step);
}

void UsageTally::countNotice(StudioNotice::Kind kind) {
    countCase(notices, kind);
}

bool UsageTally::noteCrashAt(const std::string& location) {
    // Once the list is full, later locations are dropped, so the oldest ones stay.
    if (crashAt.size() >= maximumCrashLocations || std::ranges::find(crashAt, location) != crashAt.end())
        return false;
    crashAt.push_back(location);
    return true;
}

void UsageTally::remember(const UsageCatalogueFacts& facts) {
    lastHeadphonesID = facts.headphonesID;
    lastPreset = facts.preset;
    lastSaved = facts.saved;
}

UsageTally UsageTally::freshKeepingFacts() const {
    // Members not named here go back to their defaults, including `daily`, `lastDay` and
    // `weekStart`.
    return {.lastHeadphonesID = lastHeadphonesID, .lastPreset = lastPreset, .lastSaved = lastSaved};
}

void UsageTally::rollWeek(const std::string& today, bool isDailySetInFlight) {
    // A reset now would let the pending answer record the old totals as delivered in the new
    // tally, hiding new crashes behind them.
    if (isDailySetInFlight)
        return;
    if (weekStart) {
        // A negative age means that the clock was set back.
        const std::optional<std::int64_t> age = daysBetween(*weekStart, today);
        // Ages 0 to 6 keep the tally; 7 or more, or a negative age, begins a new one.
        if (!age || (*age >= 0 && *age < daysPerWeek))
            return;
        // Must be taken before the assignment below, which wipes both the totals and
        // `daily.delivered`. With 5 crashes counted and 3 delivered, the new tally starts at 2,
        // and its empty `daily` makes those 2 count as unsent. Notices are not carried over.
        const UsageDailySnapshot undelivered = dailySnapshot().delta(daily.delivered);
        *this = freshKeepingFacts();
        crashes = undelivered.crashes;
        crashAt = undelivered.crashAt;
    }
    weekStart = today;
}

UsageDailySnapshot UsageTally::dailyDelta(const std::string& day) const {
    const UsageDailySnapshot current = dailySnapshot();
    // Without anything new since the last delivery there is nothing to send, even if today's base
    // lies further back.
    if (current.delta(daily.delivered).isEmpty())
        return {};
    // With base 2, delivered 3 and now 4 crashes, a further set on `baseDay` says 2, repeating the
    // one already sent; a set on another day says 1.
    return current.delta(daily.baseDay == day ? daily.base : daily.delivered);
}

std::string UsageTally::utcDay(WallTime time) {
    return dayText(std::chrono::floor<std::chrono::days>(time));
}

std::optional<std::int64_t> UsageTally::daysBetween(std::string_view from, std::string_view to) {
    const auto first = parseDay(from);
    const auto last = parseDay(to);
    if (!first || !last)
        return std::nullopt;
    // From 2025-06-08 to 2025-06-15 this is 7; it is negative when `to` is the earlier day.
    return (*last - *first).count();
}

}  // namespace lq
