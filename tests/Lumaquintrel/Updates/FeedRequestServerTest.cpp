/*
 * Runs the application's own updater against a loopback feed and checks what reaches the server,
 * and when. `FeedRig` keeps the requests, the virtual scheduler makes hours pass without waiting,
 * and `agree` lets the first request out. The tests set answers before or after that point, then
 * advance until the next request arrives and look at its keys.
 */
#include "Lumaquintrel/Updates/FeedRig.h"
#include "Lumaquintrel/Updates/UsageFeed.h"
#include "support/Controller/ControllerRig.h"

#include <gmock/gmock.h>

namespace lq {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

/// The update and usage controllers as the application connects them, with the application's updater asking a feed
/// on the loopback address. The audio controller is not started: no request waits for sound.
class FeedRequests : public testing::Test, public ControllerRig {
protected:
    FeedRequests() {
        for (Subscription& connection : connectUsageFeed(updates, usage, [] { return UsageDesktopSetup{}; }))
            connections.push_back(std::move(connection));
        usage.bind(UsageSources::of(controller()), true);
    }

    /// The agreement is accepted, and the updater's first check has gone out.
    void agree() {
        updates.start();
        ASSERT_TRUE(scheduler.advanceUntil([&] { return !feed.requests().empty(); }, 10min));
    }

    // Declared before `updates`, because the updater's factory keeps a pointer to the feed and
    // must not outlive it.
    FeedRig feed;
    UpdateController updates{true, feed.makeUpdater(scheduler)};
    UsageController usage{scheduler, preferences, {}};
    std::vector<Subscription> connections;
};

TEST_F(FeedRequests, NothingLeavesBeforeTheAgreement) {
    usage.applyAnswers(UsageAnswer::yes, UsageAnswer::yes);
    // Well beyond the 25 hours within which a started updater makes its next check, so the silence
    // is not just a matter of schedule.
    scheduler.advance(48h);
    EXPECT_THAT(feed.requests(), IsEmpty());

    agree();
    EXPECT_THAT(feed.lastKeys(), Contains("lqCopy"));
    EXPECT_THAT(feed.lastKeys(), Contains("osName")) << "the system profile, with a yes";
}

TEST_F(FeedRequests, WithoutAYesNoUsageKeyAndNoProfileGoOut) {
    agree();
    usage.applyAnswers(UsageAnswer::no, UsageAnswer::no);
    // The second request is the first one made after the no; the loop below also covers the one
    // sent while unanswered.
    ASSERT_TRUE(scheduler.advanceUntil([&] { return feed.requests().size() == 2; }, 25h));
    for (const FeedRig::Query& query : feed.requests()) {
        for (const auto& [key, value] : query) {
            EXPECT_THAT(key, Not(StartsWith("lq")));
            EXPECT_NE(key, "osName");
        }
    }
}

TEST_F(FeedRequests, WithdrawingTheYesAsksTheServerAtOnceToForget) {
    usage.applyAnswers(UsageAnswer::yes, UsageAnswer::no);
    agree();
    const std::optional<std::string> copy = feed.lastValueOf("lqCopy");
    ASSERT_TRUE(copy);

    usage.applyAnswers(UsageAnswer::no, UsageAnswer::no);
    // One minute is far too short for the regular daily check, so this request must come from the
    // withdrawal itself.
    ASSERT_TRUE(scheduler.advanceUntil([&] { return feed.requests().size() == 2; }, 1min));
    EXPECT_EQ(feed.lastValueOf("lqForget"), copy);
    EXPECT_EQ(feed.lastValueOf("lqCopy"), std::nullopt);
    EXPECT_THAT(feed.lastKeys(), Not(Contains("osName")));
}

TEST_F(FeedRequests, AnUpdateFoundWhileTheUserIsElsewhereWaitsUntilTheyComeBack) {
    bool isActive = false;
    updates.isApplicationActive = [&] { return isActive; };
    // Offered before `agree`, so that the very first check finds build 101 while build 100 is
    // running.
    feed.offer(FeedRig::build + 1);
    agree();
    ASSERT_TRUE(scheduler.advanceUntil([&] { return updates.hasWaitingUpdate(); }));
    // Finding the update must not set off another request while the user is away.
    EXPECT_EQ(feed.requests().size(), 1U);

    isActive = true;
    // Coming forward starts a check only when the updater can take one, so the first check has to
    // be over before the call below.
    ASSERT_TRUE(scheduler.advanceUntil([&] { return updates.canCheckForUpdates(); }));
    updates.applicationBecameActive();
    ASSERT_TRUE(scheduler.advanceUntil([&] { return feed.requests().size() == 2; }));
}

}  // namespace
}  // namespace lq
