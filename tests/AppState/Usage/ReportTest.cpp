/*
 * Checks which rows a usage report holds and how coarse its values are. An input with a copy
 * number and a tally goes through UsageReport::rows, a daily snapshot through dailyRows, and the
 * tests look up the resulting rows by key. The copy number comes first: a malformed one gives no
 * rows at all. Crash facts stay out of the rows until the input allows them.
 */
#include "AppState/Usage/Report/UsageReport.h"

#include <gmock/gmock.h>

namespace lq {
namespace {

using testing::ElementsAre;

const std::string copy = "0123456789abcdef0123456789abcdef";

// Keeps the order of the rows, so a comparison with ElementsAre fixes their order too.
std::vector<std::string> keysOf(const FeedParameters& rows) {
    std::vector<std::string> keys;
    for (const FeedParameter& row : rows)
        keys.push_back(row.key);
    return keys;
}

// No value means that the row is missing, which is not the same as a row that says "0".
std::optional<std::string> valueOf(const FeedParameters& rows, std::string_view key) {
    const auto row = std::ranges::find(rows, key, &FeedParameter::key);
    return row == rows.end() ? std::nullopt : std::optional{row->value};
}

TEST(UsageReport, AnEmptyReportSaysOnlyTheSetupAndABadCopyNumberSaysNothing) {
    EXPECT_THAT(keysOf(UsageReport::rows({.copyNumber = copy})),
                ElementsAre("lqCopy", "lqOutput", "lqEq", "lqAutoGain", "lqMixer", "lqShortcut", "lqLogin", "lqDock"));
    EXPECT_EQ(valueOf(UsageReport::rows({.copyNumber = copy}), "lqMixer"), "0");

    // The length is right, but the letters are upper case. The crash below keeps the tally from
    // being empty, so that an empty daily result is not owed to that.
    const std::string upperCase = "0123456789ABCDEF0123456789abcdef";
    UsageTally crashed;
    crashed.crashes = 1;
    EXPECT_THAT(UsageReport::rows({.copyNumber = upperCase}), ElementsAre());
    EXPECT_THAT(UsageReport::dailyRows(upperCase, crashed.dailySnapshot(), true, true), ElementsAre());
}

TEST(UsageReport, NumbersLeaveOnlyAsRanges) {
    struct Case {
        const char* key;
        UsageReportInput input;
        std::optional<std::string> value;
    };
    const auto withGaps = [](UsageCount gaps) {
        UsageReportInput input{.copyNumber = copy};
        input.tally.gaps = gaps;
        return input;
    };
    // A bound belongs to the range it opens: 10 gaps are "10-99", and 2 percent is "2-5" while
    // 1.99 is "under-2". Zero gaps leave the row out, but zero saved presets are reported as "0".
    // A rate may be off by a fraction, as 44100.4 is still "44.1", but 44099 is "other".
    const Case cases[] = {
        {"lqGaps", withGaps(9), "1-9"},
        {"lqGaps", withGaps(10), "10-99"},
        {"lqGaps", withGaps(100), "100-plus"},
        {"lqGaps", withGaps(0), std::nullopt},
        {"lqSaved", {.copyNumber = copy, .savedPresets = 0}, "0"},
        {"lqSaved", {.copyNumber = copy, .savedPresets = 6}, "6-20"},
        {"lqSaved", {.copyNumber = copy, .savedPresets = 21}, "21-plus"},
        {"lqMixer", {.copyNumber = copy, .mixerApps = 4}, "4-10"},
        {"lqMixer", {.copyNumber = copy, .mixerApps = 11}, "11-plus"},
        {"lqCpu", {.copyNumber = copy, .cpuPercent = 1.99}, "under-2"},
        {"lqCpu", {.copyNumber = copy, .cpuPercent = 2}, "2-5"},
        {"lqCpu", {.copyNumber = copy, .cpuPercent = 25}, "25-plus"},
        {"lqMemory", {.copyNumber = copy, .memoryMegabytes = 99.9}, "under-100"},
        {"lqMemory", {.copyNumber = copy, .memoryMegabytes = 500}, "500-plus"},
        {"lqRate", {.copyNumber = copy, .outputRate = usageRate(44100.4)}, "44.1"},
        {"lqRate", {.copyNumber = copy, .outputRate = usageRate(44099)}, "other"},
        {"lqRate", {.copyNumber = copy, .outputRate = usageRate(96000)}, "96-plus"},
        {"lqRate", {.copyNumber = copy, .outputRate = usageRate(0)}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key + (" " + c.value.value_or("none")));
        EXPECT_EQ(valueOf(UsageReport::rows(c.input), c.key), c.value);
    }
}

TEST(UsageReport, CrashFactsGoOnlyWhereTheyAreAllowedAndOnlyInTheirForm) {
    UsageReportInput input{.copyNumber = copy};
    input.tally.crashes = 3;
    input.tally.abnormalExits = 1;
    // The third entry does not have the form of a location and the fourth repeats the first, so
    // two are left, in their order.
    input.tally.crashAt = {"1234:x:c:1f2e0", "1234:x:c:1f2e0-a3c4", "12:q:c:1", "1234:x:c:1f2e0"};
    EXPECT_EQ(valueOf(UsageReport::rows(input), "lqCrashes"), std::nullopt);
    EXPECT_EQ(valueOf(UsageReport::rows(input), "lqCrashAt"), std::nullopt);
    EXPECT_EQ(valueOf(UsageReport::rows(input), "lqAbnormal"), std::nullopt);

    input.includesCrashFacts = true;
    EXPECT_EQ(valueOf(UsageReport::rows(input), "lqCrashes"), "1-9");
    EXPECT_EQ(valueOf(UsageReport::rows(input), "lqCrashAt"), "1234:x:c:1f2e0,1234:x:c:1f2e0-a3c4");
    EXPECT_EQ(valueOf(UsageReport::rows(input), "lqAbnormal"), "1-9");

    UsageTally noticesOnly;
    noticesOnly.notices["recovering"] = 2;
    // The copy number is valid here, but with the last flag false a snapshot that holds nothing
    // but notices gives no rows.
    EXPECT_THAT(UsageReport::dailyRows(copy, noticesOnly.dailySnapshot(), true, false), ElementsAre());
}

}  // namespace
}  // namespace lq
