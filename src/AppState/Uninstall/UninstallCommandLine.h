#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace lq {

inline constexpr std::string_view uninstallHelperSwitch = "--uninstall-helper";

/// The parent's process id when the command line asks for the uninstall helper: the argument right after the first
/// "--uninstall-helper" (the program's own path counts as an argument), a decimal 32-bit integer with an optional sign,
/// of at least 2. None otherwise, and the program runs as the application.
[[nodiscard]] std::optional<std::int32_t> uninstallHelperParentID(std::span<const std::string> arguments);

}  // namespace lq
