/*
 * Checks how an earlier run that ended abnormally is recognised. markRunning stores the start of a
 * run and clear removes it, so a mark that is still there gives previousStart. UsageAbnormalExit
 * then compares that start with the times of the crash reports. The tests take the reading of the
 * mark, that comparison and the life of the mark in turn.
 */
#include "AppState/Usage/Crashes/UsageRunStore.h"
#include "Platform/Storage/MemoryPreferences.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <limits>

namespace lq {
namespace {

// 2025-06-15 12:00 UTC.
constexpr double started = 1'749'988'800;

TEST(UsageRunStore, OnlyAPlausibleTimeIsTheStartOfAnEarlierRun) {
    struct Case {
        const char* why;
        nlohmann::json stored;
        std::optional<double> start;
    };
    // The limit of 1e9 is itself too early. Whole numbers and fractions are read alike, while a
    // text or an infinite value gives no start rather than an error.
    const Case cases[] = {
        {"a start", started, started},
        {"a whole number", 1'749'988'800, started},
        {"no mark", nullptr, std::nullopt},
        {"too early to be a start", 1000, std::nullopt},
        {"at the earliest plausible", 1e9, std::nullopt},
        {"a text", "1749988800", std::nullopt},
        {"endless", std::numeric_limits<double>::infinity(), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        MemoryPreferences preferences;
        // Null stands for a key that was never written, so nothing is stored.
        if (!c.stored.is_null())
            preferences.setValue(UsageRunStore::key, c.stored);
        const std::optional<WallTime> start = UsageRunStore{preferences}.previousStart();
        EXPECT_EQ(start.has_value(), c.start.has_value());
        if (start && c.start) {
            EXPECT_EQ(toUnixSeconds(*start), *c.start);
        }
    }
}

TEST(UsageRunStore, ARunThatLeftItsMarkAndNoLaterCrashReportEndedAbnormally) {
    const WallTime start = fromUnixSeconds(started);
    const auto reportAt = [](WallTime modified) { return CrashReportFile{"Lumaquintrel-1.ips", modified, 1}; };
    struct Case {
        const char* why;
        std::vector<CrashReportFile> reports;
        bool isAbnormal;
    };
    // Only a report later than the start explains the end of the run; one at the same moment does
    // not. A single later report is enough, even beside older ones.
    const Case cases[] = {
        {"no report", {}, true},
        {"a report a second after the start", {reportAt(start - 5s), reportAt(start + 1s)}, false},
        {"only reports from before", {reportAt(start - 1h), reportAt(start - 1s)}, true},
        {"a report at the very start", {reportAt(start)}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UsageAbnormalExit::isAbnormal(start, c.reports), c.isAbnormal) << c.why;
}

TEST(UsageRunStore, AMarkedRunLeavesNoMarkOnceCleared) {
    MemoryPreferences preferences;
    const UsageRunStore store{preferences};
    store.markRunning(fromUnixSeconds(started));
    EXPECT_EQ(store.previousStart(), fromUnixSeconds(started));
    store.clear();
    EXPECT_EQ(store.previousStart(), std::nullopt);
}

}  // namespace
}  // namespace lq
