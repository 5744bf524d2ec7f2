/*
 * Checks how the usage and crash answers decide what happens to the copy number, and how retired
 * numbers are kept until they have been sent often enough. The first test is a table over
 * functions without state. The others share a store that works on in-memory preferences under
 * three keys: the current number, the forget list and the send counts. A retired number moves from
 * the first key to the list, and leaves it after enough deliveries or when a newer one needs the
 * room.
 */
#include "AppState/Usage/Consent/NumberChange.h"
#include "AppState/Usage/Consent/UsageCopyStore.h"
#include "Platform/Storage/MemoryPreferences.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <limits>

namespace lq {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

constexpr auto yes = UsageAnswer::yes;
constexpr auto no = UsageAnswer::no;
// An empty optional is no answer. It counts like a no below: a first yes starts a new number from
// here just as it does from {no, no}.
constexpr std::optional<UsageAnswer> unanswered;

TEST(UsageConsent, WhatAChangeOfAnswersDoesToTheCopyNumber) {
    struct Case {
        UsageAnswers before;
        UsageAnswers after;
        NumberChange change;
        bool usageRestarts;
        bool crashRestarts;
    };
    // A number exists while at least one answer is yes. The first yes starts one, a further yes
    // keeps it, and taking back the last yes retires it. Where one yes is taken back and the other
    // answer is yes afterwards, the number is replaced.
    const Case cases[] = {
        {{unanswered, unanswered}, {yes, no}, NumberChange::startNew, true, false},
        {{yes, no}, {yes, yes}, NumberChange::keep, false, true},
        {{yes, yes}, {yes, no}, NumberChange::replace, true, false},
        {{yes, yes}, {no, yes}, NumberChange::replace, false, true},
        {{no, yes}, {yes, no}, NumberChange::replace, true, false},
        {{no, yes}, {no, no}, NumberChange::retire, false, false},
        {{no, no}, {no, unanswered}, NumberChange::none, false, false},
        {{no, no}, {yes, yes}, NumberChange::startNew, true, true},
    };
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        SCOPED_TRACE(testing::Message() << "case " << index);
        const auto& [before, after, change, usageRestarts, crashRestarts] = cases[index];
        EXPECT_EQ(numberChangeBetween(before, after), change);
        // A side restarts when its answer is yes afterwards and it either was not yes before or
        // the number is a different one. In case 2 usage stays yes but restarts, because the
        // number is replaced.
        EXPECT_EQ(restarts(before.usage, after.usage, change), usageRestarts);
        EXPECT_EQ(restarts(before.crash, after.crash, change), crashRestarts);
    }
}

/// A valid copy number that shows its place: "00…01", "00…02", and so on.
std::string number(int n) {
    // Hexadecimal, padded with zeros to 32 digits: 9 ends in "09" and 10 in "0a".
    return fmt::format("{:032x}", n);
}

class CopyNumbers : public testing::Test {
protected:
    /// The forget list as stored, with the send counts of those that have one.
    void storeForgetList(int count, const std::vector<std::int64_t>& sends = {}) {
        std::vector<std::string> list;
        nlohmann::json counts = nlohmann::json::object();
        for (int n = 1; n <= count; ++n) {
            list.push_back(number(n));
            // Numbers past the end of `sends` get no entry at all, rather than a zero.
            if (static_cast<std::size_t>(n) <= sends.size())
                counts[number(n)] = sends[n - 1];
        }
        preferences.setStringArray("usageForget.v1", list);
        preferences.setValue("usageForgetSends.v1", counts);
    }

    [[nodiscard]] std::vector<std::string> forgetList() const {
        return preferences.stringArray("usageForget.v1").value_or(std::vector<std::string>{});
    }

    // Must stay above the store, which is constructed from it.
    MemoryPreferences preferences;
    UsageCopyStore store{preferences};
};

TEST_F(CopyNumbers, OnlyThirtyTwoLowerCaseDigitsAreANumber) {
    for (const char* stored : {"0123456789ABCDEF0123456789ABCDEF", "01234567-89ab-cdef-0123-456789abcdef"}) {
        SCOPED_TRACE(stored);
        preferences.setString("usageCopyNumber.v1", stored);
        EXPECT_EQ(store.copyNumber(), std::nullopt);
        const std::string made = store.copyNumberCreatingIfNeeded();
        EXPECT_TRUE(isCopyNumber(made)) << made;
        EXPECT_EQ(preferences.string("usageCopyNumber.v1"), made);
    }
    EXPECT_EQ(UsageCopyStore::forgetParameterValue({}), std::nullopt);
    // Without one valid number there is no value, not an empty text. A mixed list loses just its
    // invalid entries and keeps the order.
    EXPECT_EQ(UsageCopyStore::forgetParameterValue({"x", "0123456789ABCDEF0123456789ABCDEF"}), std::nullopt);
    EXPECT_EQ(UsageCopyStore::forgetParameterValue({number(1), "x", number(2)}), number(1) + "," + number(2));
}

TEST_F(CopyNumbers, RetiringWithoutANumberOnlyRemovesTheInvalidOne) {
    storeForgetList(2);
    preferences.setString("usageCopyNumber.v1", "not a number");
    store.retireCopyNumber();
    EXPECT_THAT(forgetList(), ElementsAre(number(1), number(2)));
    EXPECT_FALSE(preferences.contains("usageCopyNumber.v1"));
}

TEST_F(CopyNumbers, ANinthRetirementMakesRoomWithTheMostOftenSentElseTheOldest) {
    struct Case {
        std::vector<std::int64_t> sends;
        int removed;
    };
    // The counts belong to numbers 1 to 8. The highest, 5, is shared by 3 and 4, and the older of
    // them goes. Without counts all are equal, so number 1 goes.
    for (const auto& [sends, removed] : {Case{{3, 0, 5, 5, 0, 1, 0, 2}, 3}, Case{{}, 1}}) {
        SCOPED_TRACE(removed);
        // Writes both keys anew, so the counts of the first round do not reach the second.
        storeForgetList(8, sends);
        preferences.setString("usageCopyNumber.v1", number(9));
        store.retireCopyNumber();
        std::vector<std::string> expected;
        for (int n = 1; n <= 9; ++n) {
            if (n != removed)
                expected.push_back(number(n));
        }
        EXPECT_THAT(forgetList(), ElementsAreArray(expected));
        EXPECT_EQ(store.sendCount(number(9)), 0);
    }
}

TEST_F(CopyNumbers, TheLastEightDistinctNumbersAreSentAndEachAtMostSevenTimes) {
    storeForgetList(10);
    EXPECT_EQ(store.numbersToForget().size(), 8U);
    // Of the numbers 1 to 10 the last eight are 3 to 10.
    EXPECT_EQ(store.numbersToForget().front(), number(3));

    preferences.setStringArray("usageForget.v1", {number(1), number(2), number(1)});
    EXPECT_THAT(store.numbersToForget(), ElementsAre(number(1), number(2)));

    // A count beyond what a signed number holds is the largest, and is sent no more.
    storeForgetList(1);
    preferences.setValue("usageForgetSends.v1", nlohmann::json{{number(1), 18446744073709551615ULL}});
    EXPECT_EQ(store.sendCount(number(1)), std::numeric_limits<std::int64_t>::max());
    // The count is already at its limit, so one more delivery must neither wrap it nor keep the
    // number.
    store.forgetDelivered({number(1)});
    EXPECT_FALSE(preferences.contains("usageForget.v1")) << "sent often enough";

    storeForgetList(1);
    // Six deliveries leave the number listed with a count of 6. The seventh takes it off, and
    // since the list is then empty, both keys are removed.
    for (int delivery = 1; delivery < 7; ++delivery)
        store.forgetDelivered({number(1)});
    EXPECT_EQ(store.sendCount(number(1)), 6);
    store.forgetDelivered({number(1)});
    EXPECT_FALSE(preferences.contains("usageForget.v1"));
    EXPECT_FALSE(preferences.contains("usageForgetSends.v1"));
}

}  // namespace
}  // namespace lq
