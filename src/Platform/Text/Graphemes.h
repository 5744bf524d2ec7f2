#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace lq {

/// The characters of `text` as a reader counts them: a letter with its accents, or a flag, is one.
/// The views point into `text`.
[[nodiscard]] std::vector<std::string_view> graphemes(std::string_view text);

[[nodiscard]] std::size_t graphemeCount(std::string_view text);

}  // namespace lq
