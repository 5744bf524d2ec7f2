#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Numbers to and from text. Nothing here follows the process locale or the user's.
namespace lq {

/// Reads all of `text` as a decimal number in C syntax: "-1.5", "+.5", "1e3", "inf". Too large a number is infinite.
[[nodiscard]] std::optional<double> parseDouble(std::string_view text);

/// Reads all of `text` as decimal digits with an optional sign; none also when the number does not fit.
[[nodiscard]] std::optional<std::int64_t> parseInteger(std::string_view text);

/// `value` with a point, without grouping, rounded half to even. What rounds to zero has no sign.
[[nodiscard]] std::string decimalText(double value, int minimumFractionDigits, int maximumFractionDigits);

/// "1,234,567".
[[nodiscard]] std::string groupedText(std::int64_t value);

/// `text` with the minus sign "−" for every "-".
[[nodiscard]] std::string withTypographicMinus(std::string_view text);

}  // namespace lq
