#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>

namespace lq {

/// An enumeration whose cases are stored or reported as text. It lists the texts, in case order, beside itself:
///
///     enum class Answer { yes, no };
///     constexpr auto rawValues(Answer) { return std::array{"yes", "no"}; }
template <class Enum>
concept HasRawValues = std::is_enum_v<Enum> && requires(Enum value) {
    rawValues(value);
};

template <HasRawValues Enum>
[[nodiscard]] constexpr std::string_view rawValue(Enum value) {
    return rawValues(value).at(static_cast<std::size_t>(value));
}

template <HasRawValues Enum>
[[nodiscard]] constexpr auto allCases() {
    std::array<Enum, rawValues(Enum{}).size()> cases{};
    for (std::size_t index = 0; index < cases.size(); ++index)
        cases[index] = static_cast<Enum>(index);
    return cases;
}

/// The case whose raw value is exactly `text`.
template <HasRawValues Enum>
[[nodiscard]] constexpr std::optional<Enum> fromRawValue(std::string_view text) {
    for (const Enum value : allCases<Enum>()) {
        if (rawValue(value) == text)
            return value;
    }
    return std::nullopt;
}

}  // namespace lq
