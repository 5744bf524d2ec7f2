/*
 * Turns moments into days and texts by way of ICU, with the zone looked up by name on each call.
 * Days come from the zone's offset and plain chrono arithmetic. Texts come from an ICU format,
 * made either from a fixed pattern or from a locale's own habits, which `formatted` then sets to
 * the right calendar and zone.
 */
#include "Platform/Text/Calendar.h"

#include "Platform/Text/Icu.h"

#include <unicode/gregocal.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <memory>

namespace lq {
namespace {

using namespace std::chrono;

UDate icuDate(WallTime time) {
    // ICU counts milliseconds since 1970. Rounding down rather than toward zero keeps moments
    // before 1970 in their own millisecond: -0.5 becomes -1, not 0.
    return static_cast<UDate>(floor<milliseconds>(time).time_since_epoch().count());
}

std::unique_ptr<icu::TimeZone> zoneNamed(std::string_view name) {
    return std::unique_ptr<icu::TimeZone>{icu::TimeZone::createTimeZone(Icu::fromUtf8(name))};
}

std::string formatted(WallTime time, std::string_view timeZone, icu::DateFormat& format) {
    UErrorCode status = U_ZERO_ERROR;
    // Replaces the calendar that the locale brought along, so that a Thai locale, for one, does
    // not count Buddhist years. The format copies the calendar and its zone, so both may be
    // temporary.
    format.setCalendar(icu::GregorianCalendar{*zoneNamed(timeZone), status});
    Icu::check(status);
    icu::UnicodeString text;
    return Icu::toUtf8(format.format(icuDate(time), text));
}

/// A skeleton names the fields; the locale orders and punctuates them.
std::string formattedInLocale(WallTime time, std::string_view timeZone, std::string_view skeleton,
                              const std::string& locale) {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::DateFormat> format{
        icu::DateFormat::createInstanceForSkeleton(Icu::fromUtf8(skeleton), icu::Locale{locale.c_str()}, status)};
    Icu::check(status);
    return formatted(time, timeZone, *format);
}

}  // namespace

Calendar Calendar::current() {
    // Asks the system afresh, where ICU's default zone would be the one remembered from its first
    // use.
    const std::unique_ptr<icu::TimeZone> zone{icu::TimeZone::detectHostTimeZone()};
    icu::UnicodeString name;
    return Calendar{Icu::toUtf8(zone->getID(name))};
}

year_month_day Calendar::day(WallTime time) const {
    std::int32_t standardOffset = 0;
    std::int32_t summerOffset = 0;
    UErrorCode status = U_ZERO_ERROR;
    zoneNamed(timeZone_)->getOffset(icuDate(time), /*local=*/false, standardOffset, summerOffset, status);
    Icu::check(status);
    // The shift to local time must come before the cut to whole days. 23:30 UTC on January 31 is
    // 00:30 in Berlin with its 3,600,000 ms, which gives February 1.
    return floor<days>(floor<milliseconds>(time) + milliseconds{standardOffset + summerOffset});
}

int Calendar::daysBetween(WallTime from, WallTime to) const {
    // Compares local days, not hours: from 23:59 to 00:01 is 1, though only two minutes pass.
    return static_cast<int>((sys_days{day(to)} - sys_days{day(from)}).count());
}

std::string Calendar::format(WallTime time, std::string_view pattern) const {
    UErrorCode status = U_ZERO_ERROR;
    icu::SimpleDateFormat format{Icu::fromUtf8(pattern), icu::Locale{"en_US_POSIX"}, status};
    Icu::check(status);
    return formatted(time, timeZone_, format);
}

std::string Calendar::shortTime(WallTime time, const std::string& locale) const {
    // The "j" stands for the hour in the locale's preferred cycle, of 12 or 24 hours.
    return formattedInLocale(time, timeZone_, "jmm", locale);
}

std::string Calendar::abbreviatedDate(WallTime time, const std::string& locale) const {
    return formattedInLocale(time, timeZone_, "yMMMd", locale);
}

}  // namespace lq
