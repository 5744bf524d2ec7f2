#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <string_view>

namespace lq {

/// Never negative, so that any two can be subtracted.
using UsageCount = std::int64_t;

/// By the raw value of what is counted.
using UsageCounts = std::map<std::string, UsageCount, std::less<>>;

/// Stops at the largest count: one that was read from storage may be anything.
constexpr void raiseCount(UsageCount& count, std::uint64_t amount = 1) {
    const auto room = static_cast<std::uint64_t>(std::numeric_limits<UsageCount>::max() - count);
    count += static_cast<UsageCount>(std::min(amount, room));
}

[[nodiscard]] inline UsageCount countOf(const UsageCounts& counts, std::string_view key) {
    const auto entry = counts.find(key);
    return entry == counts.end() ? 0 : entry->second;
}

}  // namespace lq
