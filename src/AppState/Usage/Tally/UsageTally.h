#pragma once

#include "AppState/Rules/Status/StudioNotice.h"
#include "AppState/Usage/Tally/UsageCatalogueFacts.h"
#include "AppState/Usage/Tally/UsageDailyState.h"
#include "AppState/Usage/UsageFeature.h"
#include "AppState/Usage/UsagePage.h"
#include "AppState/Usage/UsageUpdateStep.h"
#include "Platform/Text/Calendar.h"

#include <set>

namespace lq {

/// All that is counted between two reports. Nothing in it names a file, a device, an app or a person.
/// A day is a text such as "2025-06-15".
struct UsageTally {
    static constexpr int daysPerWeek = 7;
    static constexpr std::size_t maximumCrashLocations = 3;

    UsageCount daysCounted = 0;          ///< On which the application ran, up to a week's.
    std::optional<std::string> lastDay;  ///< In the user's time zone.
    std::set<UsagePage> pages;
    UsageCount gaps = 0;      ///< Dropouts.
    UsageCount restarts = 0;  ///< Rebuilds for a render fault or a restart of the sound server.
    UsageCount guards = 0;    ///< Render faults, and stops by the output watchdog.
    UsageCount crashes = 0;
    std::vector<std::string> crashAt;  ///< Distinct crash locations, oldest first.
    UsageCount abnormalExits = 0;
    UsageCounts uses;
    UsageCount callModeSwitches = 0;
    UsageCount outputSwitches = 0;
    UsageCounts updateFailures;
    UsageCounts notices;
    UsageDailyState daily;

    // For a report that is made while the catalog is not at hand.
    std::optional<std::string> lastHeadphonesID;
    std::optional<UsagePresetKind> lastPreset;
    std::optional<UsageCount> lastSaved;

    std::optional<std::string> weekStart;  ///< A UTC day.

    void countDay(WallTime now, const Calendar& calendar);
    void countUse(UsageFeature feature);
    void countUpdateFailure(UsageUpdateStep step);
    void countNotice(StudioNotice::Kind kind);
    /// Answers whether the location was new and there was room for it.
    bool noteCrashAt(const std::string& location);
    void remember(const UsageCatalogueFacts& facts);

    [[nodiscard]] UsageTally freshKeepingFacts() const;

    /// Begins again once a week, for a tally that no full report takes. Crashes that were not delivered stay.
    void rollWeek(const std::string& today, bool isDailySetInFlight);

    [[nodiscard]] UsageDailySnapshot dailySnapshot() const { return {crashes, crashAt, notices}; }
    /// What daily parameters say on that UTC day. A later set of one day repeats and extends the earlier ones.
    [[nodiscard]] UsageDailySnapshot dailyDelta(const std::string& day) const;

    [[nodiscard]] static std::string utcDay(WallTime time);
    /// None when either is not a day.
    [[nodiscard]] static std::optional<std::int64_t> daysBetween(std::string_view from, std::string_view to);

    bool operator==(const UsageTally&) const = default;
};

}  // namespace lq
