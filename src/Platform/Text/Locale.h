#pragma once

#include <string>

namespace lq {

/// The user's locale as an identifier such as "de_DE"; "en_US" when the environment names none.
[[nodiscard]] std::string currentLocale();

}  // namespace lq
