#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lq {

/// "2.1 (57)": the release as users know it, and its build. "Unknown" without the release, even with a build.
[[nodiscard]] std::string appVersionText(std::optional<std::string_view> shortVersion,
                                         std::optional<std::string_view> build);

/// Of the running program.
[[nodiscard]] std::string appVersionText();

}  // namespace lq
