#include "EQCore/Curve/GainInput.h"

#include "Platform/Text/Folding.h"
#include "Platform/Text/Numbers.h"
#include "Platform/Text/Strings.h"

#include <array>
#include <cmath>
#include <string>

namespace lq::GainInput {
namespace {

struct Replacement {
    std::string_view typed;
    std::string_view meant;
};

/// In order: a unit goes before the units that it contains.
constexpr auto replacements = std::to_array<Replacement>({
    {"\u2212", "-"},  // minus sign
    {"\u2013", "-"},  // en dash
    {"\u2014", "-"},  // em dash
    {",", "."},
    {"decibels", ""},
    {"decibel", ""},
    {"db", ""},
    {"+", ""},
});

double roundedToStep(double value, double step) {
    // Three steps of 0.1 are 0.30000000000000004; six decimals leave the number that was meant.
    constexpr double millionths = 1e6;
    return std::round(std::round(value / step) * step * millionths) / millionths;
}

}  // namespace

std::optional<double> parse(std::string_view text, ClosedRange<double> range, double step) {
    std::string number = lowercased(text);
    for (const auto& [typed, meant] : replacements) {
        number = replacingAll(number, typed, meant);
    }
    const std::optional<double> value = parseDouble(trimmed(number));
    if (!value || !std::isfinite(*value)) {
        return std::nullopt;
    }
    return range.clamp(step > 0 ? roundedToStep(*value, step) : *value);
}

}  // namespace lq::GainInput
