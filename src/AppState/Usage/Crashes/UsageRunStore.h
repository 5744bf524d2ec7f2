#pragma once

#include "Platform/Crash/CrashReportFile.h"
#include "Platform/Runtime/UnixTime.h"
#include "Platform/Storage/Preferences.h"

#include <algorithm>
#include <cmath>

namespace lq {

/// The mark that a run leaves while it lasts. One that is found at launch is from a run that did not quit.
class UsageRunStore {
public:
    static constexpr std::string_view key = "usageRunning.v1";

    explicit UsageRunStore(Preferences& defaults) : defaults_(defaults) {}

    void markRunning(WallTime start) const { defaults_.setNumber(key, toUnixSeconds(start)); }
    void clear() const { defaults_.remove(key); }

    [[nodiscard]] std::optional<WallTime> previousStart() const {
        const double seconds = defaults_.number(key).value_or(0);
        // An endless time would be read as the latest there is, after every crash report.
        return seconds > earliestPlausibleStart && std::isfinite(seconds) ? std::optional{fromUnixSeconds(seconds)}
                                                                          : std::nullopt;
    }

private:
    static constexpr double earliestPlausibleStart = 1e9;

    Preferences& defaults_;
};

namespace UsageAbnormalExit {

/// Whether a run that did not quit did not crash either: it was killed, or the power went.
[[nodiscard]] inline bool isAbnormal(WallTime start, const std::vector<CrashReportFile>& reports) {
    return std::ranges::none_of(reports, [&](const CrashReportFile& report) { return report.modified > start; });
}

}  // namespace UsageAbnormalExit

}  // namespace lq
