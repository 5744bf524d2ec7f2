/*
 * Turns typed text into a finite double in steps: trim, make the minus ASCII, settle the comma,
 * check the characters, then parse.
 */
#include "AppState/Equalizer/Display/PlainDecimalStyle.h"

#include "Platform/Text/Graphemes.h"
#include "Platform/Text/Strings.h"

#include <algorithm>

namespace lq {

std::optional<std::string> replacingDecimalComma(std::string_view text, bool commaIsAlwaysDecimal) {
    if (std::ranges::count(text, '.') > 0 || std::ranges::count(text, ',') != 1)
        return std::nullopt;
    const std::string_view afterComma = text.substr(text.find(',') + 1);
    // With the flag off, "1,25" becomes "1.25", but "1,250" is ambiguous and stays as it is.
    if (!commaIsAlwaysDecimal && consistsOf(afterComma, isNumber) && graphemeCount(afterComma) == 3)
        return std::nullopt;
    return replacingAll(text, ",", ".");
}

std::optional<double> parsePlainDecimal(std::string_view text, bool commaIsAlwaysDecimal) {
    std::string plain = replacingAll(trimmed(text), "−", "-");
    plain = replacingDecimalComma(plain, commaIsAlwaysDecimal).value_or(plain);
    // Keeps exponents and words such as "inf" from the parser, and refuses a comma that was left
    // in place.
    if (plain.find_first_not_of("0123456789.+-") != std::string::npos)
        return std::nullopt;
    const std::optional<double> number = parseDouble(plain);
    return number && std::isfinite(*number) ? number : std::nullopt;
}

}  // namespace lq
