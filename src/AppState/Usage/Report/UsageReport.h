#pragma once

#include "AppState/Usage/Report/UsageReportInput.h"
#include "Platform/Update/FeedParameter.h"

/// Everything about its use that the application ever sends. Each value is a fixed word, a range, or a text that was
/// checked for its form here; one that fails is left out. Without a valid copy number there are no rows at all.
namespace lq::UsageReport {

inline constexpr std::string_view copyKey = "lqCopy";
inline constexpr std::string_view forgetKey = "lqForget";
inline constexpr std::string_view dailyKey = "lqDaily";

[[nodiscard]] FeedParameters rows(const UsageReportInput& input);

/// No rows when there is nothing to tell.
[[nodiscard]] FeedParameters dailyRows(const std::string& copyNumber, const UsageDailySnapshot& delta,
                                       bool includesCrashFacts, bool includesNoticeFacts);

}  // namespace lq::UsageReport
