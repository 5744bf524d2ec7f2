#pragma once

#include "Platform/Text/RawValue.h"

#include <optional>
#include <string_view>

namespace lq {

enum class SettingsSection { sound, general, updates, privacy, support, about };

constexpr auto rawValues(SettingsSection) {
    return std::array{"sound", "general", "updates", "privacy", "support", "about"};
}

/// In the page's rail.
[[nodiscard]] std::string_view title(SettingsSection section);
/// Above the section's rows. "About" has none.
[[nodiscard]] std::optional<std::string_view> heading(SettingsSection section);

/// The section that many places on, stopping at the first and the last.
[[nodiscard]] SettingsSection offsetBy(int steps, SettingsSection from);

}  // namespace lq
