#pragma once

#include <compare>
#include <string_view>

/// The order of names in the user's language. Any thread.
namespace lq {

/// The order of a file browser: case is ignored and digits count as numbers, so "Item 2" comes before "item 10".
[[nodiscard]] std::weak_ordering localizedStandardCompare(std::string_view a, std::string_view b);

/// Dictionary order, with case ignored.
[[nodiscard]] std::weak_ordering localizedCaseInsensitiveCompare(std::string_view a, std::string_view b);

}  // namespace lq
