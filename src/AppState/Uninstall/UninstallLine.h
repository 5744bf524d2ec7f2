#pragma once

#include <optional>
#include <string_view>

namespace lq {

/// The two lines between the application and its uninstall helper: the helper's "armed" on its standard output when it
/// is ready, and the application's "go" on the helper's standard input once the helper may proceed.
enum class UninstallLine { armed, go };

/// The line and its line feed, as written.
[[nodiscard]] std::string_view wireText(UninstallLine line);

/// Trimmed of white space at both ends, then exactly "armed" or "go"; anything else is no line.
[[nodiscard]] std::optional<UninstallLine> readUninstallLine(std::string_view text);

}  // namespace lq
