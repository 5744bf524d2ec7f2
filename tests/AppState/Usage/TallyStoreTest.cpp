/*
 * Checks what load() makes of a stored tally whose counts are out of range or malformed, or whose
 * entries have an older form. Each test puts JSON under the store's key and looks at the tally
 * that comes back. A number out of range is brought to the nearest limit, but a count of the wrong
 * kind costs the whole tally.
 */
#include "AppState/Usage/Tally/UsageTallyStore.h"
#include "Platform/Storage/MemoryPreferences.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace lq {
namespace {

using testing::ElementsAre;

constexpr UsageCount largest = std::numeric_limits<UsageCount>::max();

UsageTally loaded(const std::string& json) {
    MemoryPreferences preferences;
    preferences.setData(UsageTallyStore::key, json);
    return UsageTallyStore{preferences}.load();
}

TEST(UsageTallyStore, StoredCountsStopAtTheLargestAndCountingOnNeverWraps) {
    struct Case {
        const char* stored;
        UsageCount restarts;
    };
    for (const auto& [stored, restarts] : {Case{"18446744073709551615", largest}, Case{"9223372036854775807", largest},
                                           Case{"1e30", largest}, Case{"-5", 0}, Case{"12", 12}}) {
        SCOPED_TRACE(stored);
        // Doubled braces are literal ones for fmt, and {0} puts the same count in four places, so
        // each of them must be limited alike.
        UsageTally tally = loaded(fmt::format(R"({{"restarts": {0}, "uses": {{"compare": {0}}},
            "daily": {{"delivered": {{"crashes": {0}, "crashAt": [], "notices": {{"recovering": {0}}}}}}}}})",
                                              stored));
        EXPECT_EQ(tally.restarts, restarts);
        EXPECT_EQ(countOf(tally.uses, "compare"), restarts);
        EXPECT_EQ(tally.daily.delivered.crashes, restarts);
        EXPECT_EQ(countOf(tally.daily.delivered.notices, "recovering"), restarts);

        tally.countUse(UsageFeature::compare);
        EXPECT_EQ(countOf(tally.uses, "compare"), restarts == largest ? largest : restarts + 1);
    }
}

TEST(UsageTallyStore, ACountThatIsNoWholeNumberLeavesAFreshTally) {
    // The valid 3 gaps are lost as well, since nothing is kept of a tally with one bad count.
    EXPECT_EQ(loaded(R"({"restarts": 2.5, "gaps": 3})"), UsageTally{});
    EXPECT_EQ(loaded(R"({"restarts": "many", "gaps": 3})"), UsageTally{});
}

TEST(UsageTallyStore, OldCrashEntriesGainTheirKindAndAnUnreadableTallyIsFresh) {
    MemoryPreferences preferences;
    const UsageTallyStore store{preferences};
    // The first entry has three parts and gains "c" before its offset. The second already names
    // its kind, h, and stays as it is.
    preferences.setData(UsageTallyStore::key, R"({"crashAt": ["1234:a:1f2e0", "1234:x:h:1f2e0"]})");
    EXPECT_THAT(store.load().crashAt, ElementsAre("1234:a:c:1f2e0", "1234:x:h:1f2e0"));
    for (const char* stored : {"{}", "not JSON"}) {
        preferences.setData(UsageTallyStore::key, stored);
        EXPECT_EQ(store.load(), UsageTally{}) << stored;
    }
}

}  // namespace
}  // namespace lq
