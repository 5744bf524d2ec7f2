#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

/// The rows that the arrow keys walk on the presets page. A correction can be listed twice, at the top and inside its
/// brand, so the second row's identifier carries a prefix.
namespace lq::AuditionRowOrder {

inline constexpr std::string_view inBrandPrefix = "in-brand:";

[[nodiscard]] std::string_view presetID(std::string_view rowID);

/// The row to show as selected: the current one while it still shows the selection, else the first that does, else
/// the selection's own identifier.
[[nodiscard]] std::optional<std::string> rowID(const std::optional<std::string>& selectedID,
                                               const std::optional<std::string>& current,
                                               std::span<const std::string_view> rows);

/// Stops at the ends. From outside the list it enters at the top going down, and at the bottom otherwise.
[[nodiscard]] std::optional<std::string> step(int offset, const std::optional<std::string>& current,
                                              std::span<const std::string_view> rows);

}  // namespace lq::AuditionRowOrder
