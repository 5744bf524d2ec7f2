/*
 * Tests the update controller alone, over a `FakeUpdater` that counts its calls. The fixture
 * connects every question the controller asks to a plain field and every notice it gives to a
 * counter or list, so a test sets fields, calls the controller and reads the results. Nothing is
 * made before `start`. After that, a test changes the fake's state and calls `tell` to have the
 * controller read it, or plays the updater's part by calling the delegate methods directly.
 */
#include "Lumaquintrel/Updates/UpdateController.h"
#include "support/Update/FakeUpdater.h"

#include <gtest/gtest.h>

namespace lq {
namespace {

using namespace std::chrono_literals;

// 32 lowercase hexadecimal digits, the form a number needs to be sent; the same digits in capitals
// are left out of a request.
const std::string forgottenA = "0123456789abcdef0123456789abcdef";
const std::string forgottenB = "fedcba9876543210fedcba9876543210";

class Updates : public testing::Test {
protected:
    explicit Updates(bool mayRun = true)
        : controller(mayRun, [this](UpdaterDelegate& delegate) {
              // The updater must report to this very controller, not to a delegate in between.
              EXPECT_EQ(&delegate, &controller);
              ++updatersMade;
              // `prepared` is read when the updater is made, so a test has to fill it in before
              // `start`; later changes go through `updater` and `tell`.
              auto made = std::make_unique<FakeUpdater>(prepared);
              updater = made.get();
              return made;
          }) {
        changes = controller.onChange.connect([this] { ++changeCount; });
        controller.onStarted = [this] { ++startedCount; };
        controller.usageAnswer = [this] { return usage; };
        controller.crashAnswer = [this] { return crash; };
        controller.numbersToForget = [this] { return forget; };
        controller.onForgetDelivered = [this](const std::vector<std::string>& numbers) {
            delivered.push_back(numbers);
        };
        // Two different keys show which of the two sets a request carried.
        controller.reportParameters = [] { return FeedParameters{{"lqReport", "1"}}; };
        controller.dailyParameters = [] { return FeedParameters{{"lqDaily", "1"}}; };
        controller.onDailyDelivered = [this] { ++dailyDeliveries; };
        controller.onFailedUpdate = [this](UsageUpdateStep step) { failedSteps.push_back(step); };
        controller.isWelcomeOpen = [this] { return isWelcomeOpen; };
        controller.isApplicationActive = [this] { return isActive; };
    }

    /// What the next updater starts out with.
    FakeUpdaterState prepared;
    // Owned by the controller, and null until `start` has made it.
    FakeUpdater* updater = nullptr;
    int updatersMade = 0;
    int startedCount = 0;
    int changeCount = 0;

    std::optional<UsageAnswer> usage;
    std::optional<UsageAnswer> crash;
    std::vector<std::string> forget;
    std::vector<std::vector<std::string>> delivered;
    int dailyDeliveries = 0;
    std::vector<UsageUpdateStep> failedSteps;
    bool isWelcomeOpen = false;
    bool isActive = true;

    // Declared after the fields its callbacks use, so it is destroyed before them; the
    // subscription below goes before the controller.
    UpdateController controller;
    Subscription changes;
};

class UpdatesInPerformanceTest : public Updates {
protected:
    UpdatesInPerformanceTest() : Updates(false) {}
};

// The forget list is filled so that `sendForgetListNow` has a reason to act and still must not
// make an updater.
TEST_F(UpdatesInPerformanceTest, NothingIsEverMadeAndUpdatesAreNotInThisBuild) {
    forget = {forgottenA};
    controller.start();
    controller.checkForUpdates();
    controller.setAutomaticChecks(false);
    controller.sendForgetListNow();
    EXPECT_EQ(updatersMade, 0);
    EXPECT_EQ(startedCount, 0);
    EXPECT_EQ(controller.availability(), UpdateAvailability::notInThisBuild);
    // The attempt to switch checks off is dropped, so the first value remains.
    EXPECT_TRUE(controller.automaticChecks());
}

// Every call that would need an updater is made too early on purpose; none may create one, take
// effect later or announce a change.
TEST_F(Updates, BeforeTheAgreementNothingIsMadeAndEveryFieldHoldsItsFirstValue) {
    forget = {forgottenA};
    controller.checkForUpdates();
    controller.setAutomaticChecks(false);
    controller.refreshSystemProfile();
    controller.sendForgetListNow();
    controller.applicationBecameActive();
    EXPECT_EQ(updatersMade, 0);
    EXPECT_EQ(controller.availability(), UpdateAvailability::awaitingLicense);
    EXPECT_FALSE(controller.canCheckForUpdates());
    EXPECT_FALSE(controller.hasWaitingUpdate());
    EXPECT_TRUE(controller.automaticChecks());
    EXPECT_EQ(controller.lastCheckDate(), std::nullopt);
    EXPECT_EQ(changeCount, 0);
}

TEST_F(Updates, StartMakesOneUpdaterStartsItAndShowsWhatItHolds) {
    // A fixed moment 20,000 days after the epoch, which could not be mistaken for an empty date.
    const WallTime yesterday = WallTime{} + 24h * 20'000;
    prepared.isAutomatic = false;
    prepared.canCheck = true;
    prepared.lastCheck = yesterday;
    controller.start();
    // The second call must change nothing: one updater, one start and one `onStarted`.
    controller.start();

    EXPECT_EQ(updatersMade, 1);
    EXPECT_EQ(updater->starts, 1);
    EXPECT_EQ(startedCount, 1);
    // Only a lower bound, since the number of announcements during the start is not part of the
    // promise.
    EXPECT_GE(changeCount, 1);
    EXPECT_EQ(controller.availability(), UpdateAvailability::running);
    EXPECT_FALSE(controller.automaticChecks());
    EXPECT_TRUE(controller.canCheckForUpdates());
    EXPECT_EQ(controller.lastCheckDate(), yesterday);
    // Set at the start even without an answer, so an updater never runs with its profile setting
    // left open.
    EXPECT_EQ(updater->sendsProfile, false);

    controller.checkForUpdates();
    EXPECT_EQ(updater->userChecks, 1);
}

TEST_F(Updates, ItFollowsTheUpdatersChecksAndTheirDate) {
    controller.start();
    // Starting announces changes of its own, so the test counts from here.
    const int before = changeCount;
    updater->canCheck = true;
    updater->lastCheck = WallTime{} + 1h;
    updater->tell();
    EXPECT_EQ(changeCount, before + 1);
    EXPECT_TRUE(controller.canCheckForUpdates());
    EXPECT_EQ(controller.lastCheckDate(), WallTime{} + 1h);

    // The same state told again must not be announced, or listeners would refresh for nothing.
    updater->tell();
    EXPECT_EQ(changeCount, before + 1) << "nothing changed";
}

TEST_F(Updates, TheSystemProfileGoesOnlyWithAutomaticChecksAndAYesToUsage) {
    struct Case {
        bool isAutomatic;
        std::optional<UsageAnswer> usage;
        std::optional<UsageAnswer> crash;
        bool sends;
    };
    controller.start();
    // Only a yes to usage together with automatic checks sends the profile; the third case shows
    // that a yes to crash reports does not stand in for it.
    for (const Case& c : {Case{true, UsageAnswer::yes, std::nullopt, true}, Case{false, UsageAnswer::yes, {}, false},
                          Case{true, UsageAnswer::no, UsageAnswer::yes, false}, Case{true, std::nullopt, {}, false}}) {
        SCOPED_TRACE(testing::Message() << c.isAutomatic << " " << (c.usage ? rawValue(*c.usage) : "unanswered"));
        usage = c.usage;
        crash = c.crash;
        controller.setAutomaticChecks(c.isAutomatic);
        EXPECT_EQ(updater->sendsProfile, c.sends);
        // Emptied so that the next expectation proves `refreshSystemProfile` sets the value itself
        // instead of finding the one from before.
        updater->sendsProfile.reset();
        controller.refreshSystemProfile();
        EXPECT_EQ(updater->sendsProfile, c.sends);
        updater->tell();
        EXPECT_EQ(controller.automaticChecks(), c.isAutomatic);
    }
}

TEST_F(Updates, AChangeOfAutomaticChecksByTheUpdaterIsShownAndRefreshesTheProfile) {
    usage = UsageAnswer::yes;
    controller.start();
    EXPECT_EQ(updater->sendsProfile, true);
    // The change comes from the updater's side this time, not through `setAutomaticChecks`, and
    // must reach the profile setting all the same.
    updater->isAutomatic = false;
    updater->tell();
    EXPECT_FALSE(controller.automaticChecks());
    EXPECT_EQ(updater->sendsProfile, false);
}

TEST_F(Updates, EachRequestCarriesWhatTheAnswersAllow) {
    struct Case {
        const char* why;
        std::vector<std::string> forget;
        std::optional<UsageAnswer> usage;
        std::optional<UsageAnswer> crash;
        bool isAutomatic;
        bool sendsSystemProfile;
        FeedParameters expected;
    };
    const std::string both = forgottenA + "," + forgottenB;
    // The cases separate three rules. The forget list goes with any answer; the report needs the
    // profile and a yes to usage; the daily rows go without the profile and need automatic checks
    // and a yes to either question.
    const Case cases[] = {
        {"nothing to forget, no answer, no profile", {}, {}, {}, true, false, {}},
        {"nothing to forget, no answer, with the profile", {}, {}, {}, true, true, {}},
        {"the profile with a no to usage carries no report",
         {forgottenA},
         UsageAnswer::no,
         UsageAnswer::yes,
         true,
         true,
         {{"lqForget", forgottenA}}},
        {"the profile with a yes carries the report",
         {forgottenA, forgottenB},
         UsageAnswer::yes,
         UsageAnswer::no,
         true,
         true,
         {{"lqForget", both}, {"lqReport", "1"}}},
        {"a crash-only yes carries the daily rows",
         {},
         UsageAnswer::no,
         UsageAnswer::yes,
         true,
         false,
         {{"lqDaily", "1"}}},
        {"without automatic checks no daily rows", {}, UsageAnswer::yes, UsageAnswer::yes, false, false, {}},
        {"numbers that are not ours are left out",
         {"0123456789ABCDEF0123456789ABCDEF", forgottenB, "x"},
         {},
         {},
         true,
         false,
         {{"lqForget", forgottenB}}},
    };
    prepared.isAutomatic = true;
    controller.start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        forget = c.forget;
        usage = c.usage;
        crash = c.crash;
        updater->isAutomatic = c.isAutomatic;
        // Passes the case's automatic setting on to the controller before the request is put
        // together.
        updater->tell();
        EXPECT_EQ(controller.extraFeedParameters(c.sendsSystemProfile), c.expected);
        // The whole list counts as in flight, including numbers left out of the request: in the
        // last case three are held and one is sent.
        EXPECT_EQ(controller.forgetInFlight(), c.forget);
    }
}

TEST_F(Updates, WhatWentWithARequestIsDeliveredOnlyWhenItsFeedArrives) {
    controller.start();
    // This first list must never show up as delivered, because its request fails.
    forget = {"not a number", forgottenA};
    (void)controller.extraFeedParameters(false);
    // The request failed: nothing is marked, and the next one reads the list afresh.
    controller.updateCycleFinished(UpdateError{std::string(UpdateError::updaterDomain), 2001, "offline"});
    // A longer list than before, so the delivery below shows which of the two requests it belongs
    // to.
    forget = {forgottenA, forgottenB};
    (void)controller.extraFeedParameters(false);
    // Building a request is not yet a delivery, neither for the forget list nor for the daily
    // rows.
    EXPECT_TRUE(delivered.empty());
    EXPECT_EQ(dailyDeliveries, 0);

    controller.appcastLoaded();
    EXPECT_EQ(delivered, (std::vector<std::vector<std::string>>{{forgottenA, forgottenB}}));
    EXPECT_TRUE(controller.forgetInFlight().empty());
    // Nothing is in flight any more, so a second feed must not deliver the same numbers again.
    controller.appcastLoaded();
    EXPECT_EQ(delivered.size(), 1U);
    // Daily rows are confirmed with each loaded feed, so the count is 2 although the forget list
    // was delivered once.
    EXPECT_EQ(dailyDeliveries, 2);

    // Also what is not ours to send goes to the bookkeeping, which owns the list.
    forget = {"not a number"};
    (void)controller.extraFeedParameters(false);
    controller.appcastLoaded();
    EXPECT_EQ(delivered.back(), std::vector<std::string>{"not a number"});
}

TEST_F(Updates, TheForgetListIsSentAtOnceOnlyWhenThereIsOneAndAfterTheCheckUnderWay) {
    prepared.canCheck = true;
    controller.start();
    // The list is still empty here, so there is nothing to send and no check is made.
    controller.sendForgetListNow();
    EXPECT_EQ(updater->quietChecks, 0);
    forget = {forgottenA};
    controller.sendForgetListNow();
    EXPECT_EQ(updater->quietChecks, 1);
    EXPECT_EQ(updater->userChecks, 0);

    // With a check under way the wish is kept instead of dropped: the count stays at 1 until the
    // updater can check again, and then becomes 2.
    updater->canCheck = false;
    updater->tell();
    controller.sendForgetListNow();
    EXPECT_EQ(updater->quietChecks, 1);
    updater->canCheck = true;
    updater->tell();
    EXPECT_EQ(updater->quietChecks, 2);
    // The kept wish is used up by that one check, so further news from the updater must not repeat
    // it.
    updater->tell();
    EXPECT_EQ(updater->quietChecks, 2) << "once";
}

TEST_F(Updates, OnlyTheUpdatersOwnFailuresOfAStepAreCounted) {
    struct Case {
        std::optional<UpdateError> error;
        std::optional<UsageUpdateStep> step;
    };
    const auto own = [](int code) { return UpdateError{std::string(UpdateError::updaterDomain), code, ""}; };
    // Codes 1000, 3001 and 4012 each count for one step. Their neighbours 1001, 4007 and 4013
    // count for none, and neither does 3001 from another domain, so both the domain and the code
    // have to match.
    const Case cases[] = {
        {std::nullopt, std::nullopt}, {own(1000), UsageUpdateStep::check},
        {own(1001), std::nullopt},    {own(3001), UsageUpdateStep::download},
        {own(4007), std::nullopt},    {own(4012), UsageUpdateStep::install},
        {own(4013), std::nullopt},    {UpdateError{"Network", 3001, "refused"}, std::nullopt},
    };
    controller.start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error ? c.error->domain + " " + std::to_string(c.error->code) : "no error");
        // Emptied for each case, so a step left from the one before cannot pass for this one's.
        failedSteps.clear();
        controller.updateCycleFinished(c.error);
        EXPECT_EQ(failedSteps, c.step ? std::vector{*c.step} : std::vector<UsageUpdateStep>{});
    }
}

TEST_F(Updates, AScheduledUpdateShowsAtOnceOnlyWhereItInterruptsNothing) {
    struct Case {
        bool immediateFocus;
        bool isActive;
        bool isWelcomeOpen;
        bool shows;
    };
    controller.start();
    EXPECT_TRUE(controller.allowsGentleReminders());
    // The first case meets all three conditions: immediate focus, an active application and no
    // open welcome. Each of the others breaks exactly one, which is enough to hold the update
    // back.
    for (const Case& c : {Case{true, true, false, true}, Case{false, true, false, false},
                          Case{true, false, false, false}, Case{true, true, true, false}}) {
        isActive = c.isActive;
        isWelcomeOpen = c.isWelcomeOpen;
        EXPECT_EQ(controller.showsScheduledUpdateNow(c.immediateFocus), c.shows)
            << c.immediateFocus << c.isActive << c.isWelcomeOpen;
    }
}

TEST_F(Updates, AWaitingUpdateIsBroughtForwardWhenTheUserTurnsToTheApplication) {
    prepared.canCheck = true;
    controller.start();
    // True means the update is shown right away, so nothing is left waiting; false below leaves it
    // waiting and announces the change once.
    controller.willShowUpdate(true);
    EXPECT_FALSE(controller.hasWaitingUpdate());
    const int before = changeCount;
    controller.willShowUpdate(false);
    EXPECT_TRUE(controller.hasWaitingUpdate());
    EXPECT_EQ(changeCount, before + 1);

    // Two obstacles are tried in turn, an open welcome and a check under way. Neither may use up
    // the waiting update, which is why the last call can still bring it forward.
    isWelcomeOpen = true;
    controller.applicationBecameActive();
    EXPECT_EQ(updater->userChecks, 0);
    isWelcomeOpen = false;
    updater->canCheck = false;
    updater->tell();
    controller.applicationBecameActive();
    EXPECT_EQ(updater->userChecks, 0) << "a check is under way";
    updater->canCheck = true;
    updater->tell();
    controller.applicationBecameActive();
    // A check on the user's behalf is how the waiting update is brought forward.
    EXPECT_EQ(updater->userChecks, 1);

    // Once the user has attended to it, coming back to the application must not start another
    // check, so the count stays at 1.
    controller.userAttendedUpdate();
    EXPECT_FALSE(controller.hasWaitingUpdate());
    controller.applicationBecameActive();
    EXPECT_EQ(updater->userChecks, 1);

    // The end of the presentation clears a waiting update too, even if the user never attended to
    // it.
    controller.willShowUpdate(false);
    controller.updatePresentationWillEnd();
    EXPECT_FALSE(controller.hasWaitingUpdate());
}

}  // namespace
}  // namespace lq
