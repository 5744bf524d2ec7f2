/*
 * Writes and reads times in the ISO 8601 form. The reader first checks the text against a layout,
 * which makes it certain that digits stand at the fixed offsets, and only then takes the numbers
 * out. The zone follows after an optional fraction. Ranges are checked last, before the parts are
 * added up.
 */
#include "Platform/Text/Iso8601.h"

#include "Platform/Text/CodePoint.h"
#include "Platform/Text/Numbers.h"

#include <fmt/chrono.h>

#include <algorithm>

namespace lq {
namespace {

using namespace std::chrono;

constexpr std::string_view dateAndTimeLayout = "0000-00-00T00:00:00";
constexpr sys_seconds earliest = sys_days{1900y / January / 1};
// The span of 290 years fits a difference in 64-bit nanoseconds, which reaches about 292.
constexpr sys_seconds latest = sys_days{2190y / January / 1} - 1s;

/// A "0" in the layout stands for any digit.
bool hasLayout(std::string_view text, std::string_view layout) {
    return std::ranges::equal(
        text, layout, [](char found, char wanted) { return wanted == '0' ? isAsciiDigit(found) : found == wanted; });
}

// The caller must have checked the layout: `value` throws when there is no number.
unsigned numberAt(std::string_view text, std::size_t offset, std::size_t digitCount = 2) {
    return static_cast<unsigned>(parseInteger(text.substr(offset, digitCount)).value());
}

std::optional<minutes> parseOffset(std::string_view text) {
    if (text == "Z")
        return 0min;
    if (!text.starts_with('+') && !text.starts_with('-'))
        return std::nullopt;
    const std::string_view digits = text.substr(1);
    if (!hasLayout(digits, "00:00") && !hasLayout(digits, "0000"))
        return std::nullopt;
    // Counting the minutes from the end serves both spellings: "02:30" and "0230" each give 150
    // minutes.
    const minutes offset = hours{numberAt(digits, 0)} + minutes{numberAt(digits, digits.size() - 2)};
    return text.starts_with('-') ? -offset : offset;
}

}  // namespace

std::string iso8601Text(WallTime time) {
    return fmt::format("{:%Y-%m-%dT%H:%M:%S}Z", fmt::gmtime(system_clock::to_time_t(floor<seconds>(time))));
}

std::optional<WallTime> parseIso8601(std::string_view text) {
    // A text that is too short fails here as well, so the offsets below and the cut at the zone
    // stay within it.
    if (!hasLayout(text.substr(0, dateAndTimeLayout.size()), dateAndTimeLayout))
        return std::nullopt;
    const year_month_day date{year{static_cast<int>(numberAt(text, 0, 4))}, month{numberAt(text, 5)},
                              day{numberAt(text, 8)}};
    const hours hour{numberAt(text, 11)};
    const minutes minute{numberAt(text, 14)};
    const seconds second{numberAt(text, 17)};

    std::string_view zone = text.substr(dateAndTimeLayout.size());
    // For ".250Z" the first character that is no digit is at 4, which leaves "Z". With digits to
    // the end nothing is left, and the missing zone is refused.
    if (zone.starts_with('.'))
        zone.remove_prefix(std::min(zone.find_first_not_of("0123456789", 1), zone.size()));
    const std::optional<minutes> offset = parseOffset(zone);

    // A leap second is let through: 23:59:60 becomes 00:00:00 of the next day.
    if (!offset || !date.ok() || hour > 23h || minute > 59min || second > 60s)
        return std::nullopt;
    // Local time is ahead of UTC by the offset, so 09:30 at +02:00 is 07:30. The limits are
    // applied while the time still counts in seconds, before it becomes a `WallTime`.
    return std::clamp<sys_seconds>(sys_days{date} + hour + minute + second - *offset, earliest, latest);
}

}  // namespace lq
