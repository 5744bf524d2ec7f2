#pragma once

#include "EQCore/Curve/ClosedRange.h"
#include "Platform/Text/Numbers.h"

#include <cmath>
#include <concepts>
#include <limits>
#include <stdexcept>

namespace lq {

/// `text` with a point for its one comma. Nothing when it has a point, has no comma or several, or when the comma may
/// separate thousands, as in "1,250".
[[nodiscard]] std::optional<std::string> replacingDecimalComma(std::string_view text, bool commaIsAlwaysDecimal);

/// A typed number: digits with an optional sign ("−" too) and a decimal point or comma, and no exponent.
[[nodiscard]] std::optional<double> parsePlainDecimal(std::string_view text, bool commaIsAlwaysDecimal);

template <std::floating_point Value>
struct PlainDecimalParseStrategy {
    struct Refused : std::runtime_error {
        Refused() : std::runtime_error("That is not a plain decimal number.") {}
    };

    bool commaIsAlwaysDecimal = false;

    /// Throws `Refused`, also for a number that is too large for `Value`.
    [[nodiscard]] Value parse(std::string_view text) const {
        const std::optional<double> number = parsePlainDecimal(text, commaIsAlwaysDecimal);
        if (!number || std::abs(*number) > std::numeric_limits<Value>::max())
            throw Refused{};
        return static_cast<Value>(*number);
    }

    bool operator==(const PlainDecimalParseStrategy&) const = default;
};

/// How the filter editor's fields show and read their numbers: the same in every locale.
template <std::floating_point Value>
struct PlainDecimalStyle {
    ClosedRange<int> fractionDigits{0, 0};
    bool commaIsAlwaysDecimal = false;

    [[nodiscard]] std::string format(Value value) const {
        return decimalText(value, fractionDigits.lowerBound, fractionDigits.upperBound);
    }

    [[nodiscard]] PlainDecimalParseStrategy<Value> parseStrategy() const { return {commaIsAlwaysDecimal}; }

    bool operator==(const PlainDecimalStyle&) const = default;
};

}  // namespace lq
