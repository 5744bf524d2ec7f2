/*
 * Puts a real usage controller and an update controller with a fake updater together, and checks
 * what an update check would tell the server. Answers to the usage question go in through
 * applyAnswers(), notices and virtual time give it something to count, and request() reads back
 * the parameters for the next feed request. Counting needs a yes and also the accepted agreement,
 * so the order of applyAnswers() and agree() is what several tests vary. What was counted leaves
 * in a full report or in a daily set, and a test signals delivery itself, through appcastLoaded()
 * or noteDailyDelivered().
 */
#include "Lumaquintrel/Updates/UsageFeed.h"
#include "support/Controller/ControllerRig.h"
#include "support/Update/FakeUpdater.h"

#include <gmock/gmock.h>

namespace lq {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::StartsWith;

/// The update controller over a stand-in updater, and the real usage controller over the real audio controller,
/// connected as the application connects them.
class UsageFeed : public testing::Test, public ControllerRig {
protected:
    UsageFeed() {
        // The returned range ends with the loop, so the subscriptions are moved into a member that
        // lasts as long as the fixture.
        for (Subscription& connection : connectUsageFeed(updates, usage, [] { return UsageDesktopSetup{}; }))
            connections.push_back(std::move(connection));
        start();
        usage.bind(UsageSources::of(controller()), true);
    }

    /// The agreement is accepted.
    void agree() {
        updates.start();
        scheduler.advance(2min);
    }

    FeedParameters request(bool sendsSystemProfile) { return updates.extraFeedParameters(sendsSystemProfile); }

    /// The equalizer's settings can no longer be saved, and the Studio says so; or they can again, and it says nothing.
    void blockSaving(bool isBlocked) {
        // The path is cleared first in both directions. To block saving, a folder with something
        // in it then takes the file's place, so no file can be written or renamed there.
        std::filesystem::remove_all(stateFile());
        if (isBlocked)
            std::filesystem::create_directories(stateFile() / "in the way");
        // A save needs a change, so the preamp moves on every call: from -6 to -5, from anything
        // else to -6.
        controller().curve().setPreamp(controller().curve().preampDB() == -6 ? -5 : -6);
        settle();
        const std::optional<StudioNotice>& notice = controller().status().notice();
        // A failure here ends this helper but not the test that called it.
        ASSERT_EQ(notice ? std::optional{notice->kind} : std::nullopt,
                  isBlocked ? std::optional{StudioNotice::Kind::settingsNotSaved} : std::nullopt);
    }
    // Leaves no notice standing, so the next call raises a new one. While usage is counted, each
    // call therefore adds one to notSavedCount().
    void noticeNotSaved() {
        blockSaving(true);
        blockSaving(false);
    }
    [[nodiscard]] UsageCount notSavedCount() const { return countOf(usage.tally().notices, "settingsNotSaved"); }

    // Declared before the update controller, so that this null is set first and cannot overwrite
    // what the factory stores, whenever the factory runs. The controller owns the object.
    FakeUpdater* updater = nullptr;
    UpdateController updates{true, [this](UpdaterDelegate&) {
                                 auto made = std::make_unique<FakeUpdater>(FakeUpdaterState{.canCheck = true});
                                 updater = made.get();
                                 return made;
                             }};
    UsageController usage{scheduler, preferences, {}};
    // Declared last and so destroyed first, while both controllers that it connects still exist.
    std::vector<Subscription> connections;
};

const auto lqKey = Field(&FeedParameter::key, StartsWith("lq"));

// The first round leaves the question unanswered and the second answers no. Both have to give the
// same silence, even when the updater asks for the system profile.
TEST_F(UsageFeed, WithoutAYesNothingGoesOutAndNoProfile) {
    agree();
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
    // Read while the yes still holds, because the forget request further down has to name this
    // same number.
    const std::optional<std::string> copy = usage.copyNumber();
    ASSERT_TRUE(copy);
    const FeedParameters report = request(true);
    EXPECT_THAT(report, Contains(FeedParameter{"lqCopy", *copy}));
    EXPECT_THAT(report, Each(lqKey));

    usage.applyAnswers(UsageAnswer::no, UsageAnswer::no);
    EXPECT_EQ(updater->sendsProfile, false);
    EXPECT_EQ(updater->quietChecks, 1) << "the forget list goes at once";
    for (int delivery = 1; delivery <= 7; ++delivery) {
        SCOPED_TRACE(delivery);
        // The whole list is compared, not searched: after a no, the forget request is all that
        // goes out, although the profile is asked for. Each pass then delivers it once.
        EXPECT_EQ(request(true), (FeedParameters{{"lqForget", *copy}}));
        updates.appcastLoaded();
    }
    EXPECT_THAT(request(false), IsEmpty()) << "seven deliveries are enough";
}

// The same failure is reported three times: before any answer, with a yes to crash reports alone,
// and with a yes to usage. A count of 1 shows that the third alone was taken.
TEST_F(UsageFeed, UpdateFailuresAreCountedOnlyWithAYesToUsage) {
    agree();
    const UpdateError failedDownload{std::string(UpdateError::updaterDomain), 3001, "cut off"};
    updates.updateCycleFinished(failedDownload);
    // Crash reports alone keep a tally, which a later yes to usage keeps too.
    usage.applyAnswers(UsageAnswer::no, UsageAnswer::yes);
    updates.updateCycleFinished(failedDownload);
    usage.applyAnswers(UsageAnswer::yes, UsageAnswer::yes);
    updates.updateCycleFinished(failedDownload);
    EXPECT_EQ(countOf(usage.tally().updateFailures, "download"), 1);
    // The report carries a range instead of the number: the count of 1 goes out as 1-9.
    EXPECT_THAT(request(true), Contains(FeedParameter{"lqUpdDownload", "1-9"}));
}

TEST_F(UsageFeed, AnOutputSwitchAndARestartOfTheServiceAreCountedAndARestartTheUserChoseIsNot) {
    usage.applyAnswers(UsageAnswer::yes, UsageAnswer::yes);
    agree();
    headphones.makeDefaultOutput();
    settle();
    system.restartService();
    settle();
    // The user's restart comes after the service's own. Had it been counted as well, restarts
    // would be 2 below.
    ASSERT_EQ(controller().status().restartAudio(), std::nullopt);
    settle();
    EXPECT_EQ(usage.tally().outputSwitches, 1);
    EXPECT_EQ(usage.tally().restarts, 1);
}

TEST_F(UsageFeed, WhileNoCheckWouldCarryItAYesCountsNothing) {
    usage.applyAnswers(UsageAnswer::yes, UsageAnswer::yes);
    // agree() is left out on purpose: every kind of count is tried with a yes given but no
    // agreement.
    ASSERT_FALSE(usage.countsUsage());
    usage.countPage(UsagePage::settings);
    usage.countUse(UsageFeature::compare);
    usage.countUpdateFailure(UsageUpdateStep::check);
    blockSaving(true);
    scheduler.advance(3min);
    EXPECT_EQ(usage.tally(), UsageTally{}) << "no page, use, failure, notice or day";
}

TEST_F(UsageFeed, ANoticeSeenBeforeCountingBeganIsTakenForTheSameOneWhenItComesBack) {
    usage.applyAnswers(UsageAnswer::yes, UsageAnswer::yes);
    noticeNotSaved();
    agree();
    ASSERT_TRUE(usage.countsUsage());
    // This notice was already seen, and went away, before counting began, so its return adds
    // nothing. Going away and returning once more, now under counting, makes it 1.
    blockSaving(true);
    EXPECT_EQ(notSavedCount(), 0);
    blockSaving(false);
    blockSaving(true);
    EXPECT_EQ(notSavedCount(), 1) << "a notice that went away while counting is new when it returns";
}

// What the server has heard of is what was delivered: a set that did not arrive is told again, a day's later sets
// repeat its earlier ones, the next day tells only what is new, and a set built from a tally that has since been
// taken for a full report marks nothing.
TEST_F(UsageFeed, DailyParametersTellWhatTheServerHasNotHeardOf) {
    usage.applyAnswers(UsageAnswer::yes, UsageAnswer::yes);
    agree();
    const auto tellsNotice = Contains(Field(&FeedParameter::key, "lqNoticeSettingsNotSaved"));
    // These read two marks in the tally: the count the server has heard of, and the count from
    // which the day's sets are measured. With 2 delivered on the first day, base stays 0, so that
    // day's sets tell of 2; the next day base is 2, and a count of 3 tells of 1.
    const auto delivered = [&] { return countOf(usage.tally().daily.delivered.notices, "settingsNotSaved"); };
    const auto base = [&] { return countOf(usage.tally().daily.base.notices, "settingsNotSaved"); };
    EXPECT_THAT(usage.dailyParameters(), IsEmpty()) << "nothing counted yet";

    noticeNotSaved();
    const FeedParameters first = usage.dailyParameters();
    EXPECT_THAT(first, ElementsAre(FeedParameter{"lqCopy", *usage.copyNumber()}, FeedParameter{"lqDaily", "1"},
                                   FeedParameter{"lqNoticeSettingsNotSaved", "1-9"}));
    // Asking marks nothing. The mark moves in noteDailyDelivered(), so a lost set is built again
    // unchanged.
    EXPECT_EQ(usage.dailyParameters(), first) << "not delivered, so told again";
    usage.noteDailyDelivered();
    EXPECT_EQ(delivered(), 1);
    EXPECT_THAT(usage.dailyParameters(), IsEmpty()) << "nothing new";
    // The last set was empty, so this delivery has nothing to mark and delivered stays at 1.
    usage.noteDailyDelivered();
    EXPECT_EQ(delivered(), 1);

    noticeNotSaved();
    EXPECT_THAT(usage.dailyParameters(), tellsNotice);
    usage.noteDailyDelivered();
    EXPECT_EQ(delivered(), 2);
    EXPECT_EQ(base(), 0) << "the day's second set repeats the first";
    EXPECT_EQ(usage.tally().daily.baseDay, "2025-06-15");

    // Moves the date on by one day. The base follows when a set of the new day is delivered.
    scheduler.setWallTime(scheduler.wallTime() + 24h);
    noticeNotSaved();
    EXPECT_THAT(usage.dailyParameters(), tellsNotice);
    usage.noteDailyDelivered();
    EXPECT_EQ(delivered(), 3);
    EXPECT_EQ(base(), 2) << "the next day tells only what is new";
    EXPECT_EQ(usage.tally().daily.baseDay, "2025-06-16");

    noticeNotSaved();
    // The order matters from here: a daily set is built, the full report takes the tally, and the
    // daily set's delivery arrives last. Marking it then would put old counts into the fresh
    // tally.
    EXPECT_THAT(usage.dailyParameters(), tellsNotice);
    EXPECT_THAT(request(true), Contains(FeedParameter{"lqNoticeSettingsNotSaved", "1-9"}));
    usage.noteDailyDelivered();
    EXPECT_EQ(usage.tally().notices, UsageCounts{}) << "the full report took the counts";
    EXPECT_EQ(usage.tally().daily, UsageDailyState{}) << "a late delivery of the old tally's set";
}

}  // namespace
}  // namespace lq
