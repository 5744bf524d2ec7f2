#pragma once

#include "AppState/Usage/Tally/UsageCount.h"

#include <optional>
#include <vector>

namespace lq {

/// The part of a tally that does not wait for the weekly report, at one moment.
struct UsageDailySnapshot {
    UsageCount crashes = 0;
    std::vector<std::string> crashAt;
    UsageCounts notices;

    [[nodiscard]] bool isEmpty() const;
    /// What is new since `base`.
    [[nodiscard]] UsageDailySnapshot delta(const UsageDailySnapshot& base) const;

    bool operator==(const UsageDailySnapshot&) const = default;
};

/// What the server has heard through daily parameters.
struct UsageDailyState {
    UsageDailySnapshot delivered;
    UsageDailySnapshot base;  ///< `delivered` as it stood before the first delivery of `baseDay`.
    std::optional<std::string> baseDay;

    void noteDelivered(const UsageDailySnapshot& snapshot, const std::string& day);

    bool operator==(const UsageDailyState&) const = default;
};

}  // namespace lq
