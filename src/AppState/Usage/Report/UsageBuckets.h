#pragma once

#include "AppState/Usage/Tally/UsageCount.h"

#include <optional>

/// No figure leaves the computer as it is, only as one of these coarse ranges.
namespace lq::UsageBuckets {

/// None for what never happened.
[[nodiscard]] std::optional<std::string_view> count(UsageCount count);
[[nodiscard]] std::string_view saved(UsageCount presets);
[[nodiscard]] std::string_view mixer(UsageCount apps);
[[nodiscard]] std::string_view cpu(double percent);
[[nodiscard]] std::string_view memory(double megabytes);

}  // namespace lq::UsageBuckets
