/*
 * Checks which usage parameters a feed request would carry as the user's answers change, without
 * any network. The usage feed connects the two controllers; the tests ask the update controller
 * for a request's parameters and report a loaded feed or a failed cycle to it by hand, while
 * `FakeUpdater` records the profile setting and the quiet checks. `updater` is set only once
 * `agree` has started the updates, so a test must agree before it reads from it.
 */
#include "Lumaquintrel/UpdateController/UsageFeed.h"
#include "support/Controller/ControllerRig.h"
#include "support/Update/FakeUpdater.h"

#include <gmock/gmock.h>

namespace lq {
namespace {

using testing::Contains;
using testing::Each;
using testing::Field;
using testing::IsEmpty;
using testing::StartsWith;

/// The update controller over a stand-in updater, and the real usage controller over the real audio controller,
/// connected as the application connects them.
class UsageFeed : public testing::Test, public ControllerRig {
protected:
    UsageFeed() {
        for (Subscription& connection : connectUsageFeed(updates, usage, [] { return UsageDesktopSetup{}; }))
            connections.push_back(std::move(connection));
        start();
        usage.bind(controller(), true);
    }

    /// The agreement is accepted.
    void agree() {
        updates.start();
        scheduler.advance(2min);
    }

    FeedParameters request(bool sendsSystemProfile) { return updates.extraFeedParameters(sendsSystemProfile); }

    // Owned by `updates`; this is only a view of it for the expectations.
    FakeUpdater* updater = nullptr;
    UpdateController updates{true, [this](UpdaterDelegate&) {
                                 auto made = std::make_unique<FakeUpdater>(FakeUpdaterState{.canCheck = true});
                                 updater = made.get();
                                 return made;
                             }};
    UsageController usage{scheduler, preferences, {}};
    // Declared last and so destroyed first, which ends the connections while both controllers
    // still exist.
    std::vector<Subscription> connections;
};

const auto lqKey = Field(&FeedParameter::key, StartsWith("lq"));

TEST_F(UsageFeed, WithoutAYesNothingGoesOutAndNoProfile) {
    agree();
    // The first round leaves the question unanswered and the second answers no; both must give the
    // same silence.
    for (const std::optional<UsageAnswer> answer : {std::optional<UsageAnswer>{}, std::optional{UsageAnswer::no}}) {
        if (answer)
            usage.applyAnswers(*answer, *answer);
        EXPECT_EQ(updater->sendsProfile, false);
        EXPECT_THAT(request(true), IsEmpty());
        EXPECT_THAT(request(false), IsEmpty());
    }
}

TEST_F(UsageFeed, AYesCountsFromTheAgreementOnAndWithdrawingItAsksTheServerToForget) {
    usage.applyAnswers(UsageAnswer::yes, UsageAnswer::yes);
    EXPECT_FALSE(usage.countsUsage()) << "no check would carry it before the agreement";
    agree();
    EXPECT_TRUE(usage.countsUsage());
    EXPECT_EQ(updater->sendsProfile, true);
    // Read while sharing is on, because the forget request after the withdrawal must name this
    // same number.
    const std::optional<std::string> copy = usage.copyNumber();
    ASSERT_TRUE(copy);
    const FeedParameters report = request(true);
    EXPECT_THAT(report, Contains(FeedParameter{"lqCopy", *copy}));
    EXPECT_THAT(report, Each(lqKey));

    usage.applyAnswers(UsageAnswer::no, UsageAnswer::no);
    EXPECT_EQ(updater->sendsProfile, false);
    EXPECT_EQ(updater->quietChecks, 1) << "the forget list goes at once";
    // Asking for the parameters puts the number in flight, and the loaded feed confirms one
    // delivery. The number is repeated for seven confirmed deliveries and then dropped.
    for (int delivery = 1; delivery <= 7; ++delivery) {
        SCOPED_TRACE(delivery);
        EXPECT_EQ(request(true), (FeedParameters{{"lqForget", *copy}}));
        updates.appcastLoaded();
    }
    EXPECT_THAT(request(false), IsEmpty()) << "seven deliveries are enough";
}

TEST_F(UsageFeed, UpdateFailuresAreCountedOnlyWithAYes) {
    agree();
    const UpdateError failedDownload{std::string(UpdateError::updaterDomain), 3001, "cut off"};
    // This failure comes before any answer and must leave no trace; only the one after the yes may
    // count.
    updates.updateCycleFinished(failedDownload);
    usage.applyAnswers(UsageAnswer::yes, UsageAnswer::no);
    updates.updateCycleFinished(failedDownload);
    // Counts go out as ranges, so a single failure reads "1-9".
    EXPECT_THAT(request(true), Contains(FeedParameter{"lqUpdDownload", "1-9"}));
}

}  // namespace
}  // namespace lq
