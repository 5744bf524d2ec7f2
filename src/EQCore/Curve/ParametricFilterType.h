#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace lq {

enum class ParametricFilterType { peak, lowShelf, highShelf, lowPass, highPass };

inline constexpr std::array allParametricFilterTypes{
    ParametricFilterType::peak,    ParametricFilterType::lowShelf, ParametricFilterType::highShelf,
    ParametricFilterType::lowPass, ParametricFilterType::highPass,
};

/// The case's own name, such as "lowShelf".
[[nodiscard]] std::string_view rawValue(ParametricFilterType type);

/// The type whose raw value is exactly `text`.
[[nodiscard]] std::optional<ParametricFilterType> parametricFilterTypeNamed(std::string_view text);

}  // namespace lq
