#pragma once

#include <string_view>

namespace lq {

/// Whether `text` is between `shortest` and `longest` hexadecimal digits, in lower case.
[[nodiscard]] constexpr bool isHexText(std::string_view text, std::size_t shortest, std::size_t longest) {
    return text.size() >= shortest && text.size() <= longest &&
           text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

}  // namespace lq
