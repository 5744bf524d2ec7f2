/*
 * Compares snapshots of running totals and records which one the server last received. Because
 * totals are kept rather than increments, a delta can be worked out again against either
 * `delivered` or `base`.
 */
#include "AppState/Usage/Tally/UsageDailyState.h"

namespace lq {

bool UsageDailySnapshot::isEmpty() const {
    const auto isCounted = [](const auto& notice) { return notice.second > 0; };
    // An entry whose count is zero does not make the snapshot count as filled.
    return crashes == 0 && crashAt.empty() && std::ranges::none_of(notices, isCounted);
}

UsageDailySnapshot UsageDailySnapshot::delta(const UsageDailySnapshot& base) const {
    // Clamped at zero, because a base from before a reset can hold the larger total.
    UsageDailySnapshot added{.crashes = std::max<UsageCount>(crashes - base.crashes, 0), .crashAt = crashAt};
    for (const std::string& known : base.crashAt)
        std::erase(added.crashAt, known);
    for (const auto& [kind, count] : notices) {
        if (const UsageCount more = count - countOf(base.notices, kind); more > 0)
            added.notices[kind] = more;
    }
    return added;
}

void UsageDailyState::noteDelivered(const UsageDailySnapshot& snapshot, const std::string& day) {
    // Only the day's first delivery moves the base. With 2 crashes delivered before today,
    // deliveries of 3 and then 5 today leave `base` at 2 and `delivered` at 5.
    if (baseDay != day) {
        base = delivered;
        baseDay = day;
    }
    delivered = snapshot;
}

}  // namespace lq
