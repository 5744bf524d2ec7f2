#include "Platform/Text/Numbers.h"

#include "Platform/Text/Icu.h"
#include "Platform/Text/Strings.h"

#include <unicode/numberformatter.h>

#include <charconv>
#include <clocale>
#include <cstdlib>

namespace lq {

namespace {

/// `std::from_chars` takes a minus but no plus.
std::string_view withoutPlus(std::string_view text) {
    return text.starts_with('+') && !text.starts_with("+-") ? text.substr(1) : text;
}

/// Infinity or zero, for a number that `std::from_chars` only reports as out of range.
double saturated(std::string_view text) {
    static const locale_t plainLocale = newlocale(LC_ALL_MASK, "C", nullptr);
    return strtod_l(std::string{text}.c_str(), nullptr, plainLocale);
}

std::string textOf(const icu::number::FormattedNumber& number, UErrorCode status) {
    const icu::UnicodeString text = number.toString(status);
    Icu::check(status);
    return Icu::toUtf8(text);
}

}  // namespace

std::optional<double> parseDouble(std::string_view text) {
    text = withoutPlus(text);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::invalid_argument || end != text.data() + text.size())
        return std::nullopt;
    return error == std::errc::result_out_of_range ? saturated(text) : value;
}

std::optional<std::int64_t> parseInteger(std::string_view text) {
    text = withoutPlus(text);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::string decimalText(double value, int minimumFractionDigits, int maximumFractionDigits) {
    UErrorCode status = U_ZERO_ERROR;
    const auto number =
        icu::number::NumberFormatter::withLocale(icu::Locale::getUS())
            .grouping(UNUM_GROUPING_OFF)
            .sign(UNUM_SIGN_NEGATIVE)
            .precision(icu::number::Precision::minMaxFraction(minimumFractionDigits, maximumFractionDigits))
            .formatDouble(value, status);
    return textOf(number, status);
}

std::string groupedText(std::int64_t value) {
    UErrorCode status = U_ZERO_ERROR;
    // Made once: a formatter costs far more to make than to use, and a list of thousands of counts uses it per row.
    // It is immutable, and so safe to share between threads.
    static const icu::number::LocalizedNumberFormatter formatter =
        icu::number::NumberFormatter::withLocale(icu::Locale::getUS());
    const auto number = formatter.formatInt(value, status);
    return textOf(number, status);
}

std::string withTypographicMinus(std::string_view text) {
    return replacingAll(text, "-", "−");
}

}  // namespace lq
