/*
 * Checks what is written to the preferences when the two sharing questions are answered, and when
 * the counted uses survive a change of answer. A table runs its steps on a fresh controller over
 * preferences filled beforehand and compares both stored strings. A second test follows one
 * controller as sharing is widened and then narrowed. Time is virtual, so advancing it by minutes
 * does not make the tests wait.
 */
#include "Lumaquintrel/Services/Usage/UsageController.h"
#include "Platform/Storage/MemoryPreferences.h"
#include "support/VirtualScheduler.h"

#include <gtest/gtest.h>

namespace lq {
namespace {

using Answer = std::optional<std::string>;

/// What the preferences hold for the two questions after these steps, on an installation that held `stored`.
struct Case {
    const char* why;
    Answer storedUsage;
    Answer storedCrash;
    std::function<void(UsageController&)> steps;
    Answer usage;
    Answer crash;
};

TEST(UsageAnswers, OnlyAYesThatWasGivenIsStoredAsYes) {
    // An expected nullopt means that the key is absent. A first yes to usage writes no for
    // crashes, whereas a yes to crashes leaves usage absent. Neither maybe nor YES passes for a
    // yes, as letter case matters.
    const Case cases[] = {
        {"the question, declined",
         {},
         {},
         [](UsageController& c) { c.applyAnswers(UsageAnswer::no, UsageAnswer::no); },
         "no",
         "no"},
        {"the question, accepted",
         {},
         {},
         [](UsageController& c) { c.applyAnswers(UsageAnswer::yes, UsageAnswer::yes); },
         "yes",
         "yes"},
        {"a yes to usage alone says nothing of crashes",
         {},
         {},
         [](UsageController& c) { c.setUsageAnswer(UsageAnswer::yes); },
         "yes",
         "no"},
        {"a yes to crashes alone leaves usage unanswered",
         {},
         {},
         [](UsageController& c) { c.setCrashAnswer(UsageAnswer::yes); },
         std::nullopt,
         "yes"},
        {"withdrawing usage keeps the crash answer given", "yes", "no",
         [](UsageController& c) { c.setUsageAnswer(UsageAnswer::no); }, "no", "no"},
        {"an unreadable answer is no yes", "maybe", "YES",
         [](UsageController& c) { c.setUsageAnswer(UsageAnswer::no); }, "no", "no"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        VirtualScheduler scheduler;
        MemoryPreferences preferences;
        // Stored before the controller is built, so it meets these as answers from an earlier run.
        if (c.storedUsage)
            preferences.setString("usageSharing.v1", *c.storedUsage);
        if (c.storedCrash)
            preferences.setString("crashSharing.v1", *c.storedCrash);
        UsageController usage(scheduler, preferences, {});
        c.steps(usage);
        scheduler.advance(2min);
        EXPECT_EQ(preferences.string("usageSharing.v1"), c.usage);
        EXPECT_EQ(preferences.string("crashSharing.v1"), c.crash);
    }
}

// Widening what is shared keeps what was counted under the same number; anything else begins a new tally.
TEST(UsageAnswers, OnlyAWideningKeepsTheTally) {
    VirtualScheduler scheduler;
    MemoryPreferences preferences;
    UsageController usage(scheduler, preferences, {});
    usage.checksOn = [] { return true; };
    usage.applyAnswers(UsageAnswer::yes, UsageAnswer::no);
    usage.countUse(UsageFeature::compare);

    // The crash answer goes from no to yes while usage stays yes, so the count of 1 survives.
    usage.applyAnswers(UsageAnswer::yes, UsageAnswer::yes);
    EXPECT_EQ(countOf(usage.tally().uses, "compare"), 1);
    EXPECT_TRUE(preferences.contains("usageTally.v1"));

    // Taking the crash answer back is a narrowing, so the tally is emptied and its stored copy
    // removed, though usage stays yes.
    usage.applyAnswers(UsageAnswer::yes, UsageAnswer::no);
    EXPECT_EQ(usage.tally(), UsageTally{});
    EXPECT_FALSE(preferences.contains("usageTally.v1"));
}

}  // namespace
}  // namespace lq
