/*
 * Runs a route against a simulated audio system on virtual time and judges it by the tones each
 * device plays. A route takes the processes of one app through a tap and an aggregate device to
 * its destination, and the app falls silent on the speakers. The tests start, update and stop it,
 * then make single steps fail, and finally change the destination under it. News of a change is
 * delivered only when virtual time or pending work runs, so a test must listen or run the
 * scheduler before it looks for a loss.
 */
#include "CaptureCore/Routes/RouteAggregateUID.h"
#include "CaptureCore/Routes/RoutePipeline.h"
#include "support/SimulatedAudioSystem.h"

#include <gmock/gmock.h>

#include <cmath>

namespace lq {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

// Both tones complete whole cycles in the 100 ms that are measured, 44 and 100 of them, so neither
// shows up in the level of the other.
constexpr Tone tone{.frequency = 440, .amplitude = 0.5};
constexpr Tone otherTone{.frequency = 1000, .amplitude = 0.25};
/// How a failure of the simulator reads at the end of a detail.
const std::string failureStatus = " (OSStatus 2003329396)";

/// The description of what `operation` throws; empty when it succeeds.
std::string failureOf(const std::function<void()>& operation) {
    // Only the pipeline's own error becomes text; any other exception passes through and fails the
    // test.
    try {
        operation();
        return {};
    } catch (const RoutePipelineError& error) {
        return error.description();
    }
}

/// The level of a tone over the next 100 ms, to three decimals.
double levelOn(SimulatedDevice& device, double frequency = tone.frequency) {
    // Listening moves virtual time on, so this also delivers news that is waiting. Rounding lets
    // the tests compare levels with plain equality.
    return std::round(device.listen(100ms).amplitudeAt(frequency) * 1000) / 1000;
}

/// An app that plays on the speakers, and its route to the headphones, not yet started.
struct RouteRig {
    RouteRig() {
        // The callback keeps a pointer to this rig, which therefore has to stay where it was
        // built.
        route->onRouteLost = [this] { ++lossCount; };
    }

    /// Answers the failure.
    std::string start(float gain = 1) {
        return failureOf([&] { route->start({player.id()}, gain); });
    }

    // Listeners count as well: a route that has removed its devices but still listens is not gone.
    [[nodiscard]] bool leftNothingBehind() const { return !audio.hasTapsOrAggregates() && audio.listenerCount() == 0; }

    // Members are destroyed from the last to the first, so the route goes before the audio system
    // and the scheduler it refers to.
    VirtualScheduler scheduler;
    SimulatedAudioSystem audio{scheduler};
    SimulatedDevice& speakers = audio.plugIn(sampleDevices::speakers);
    SimulatedDevice& headphones = audio.plugIn(sampleDevices::headphones);
    SimulatedApp& player = audio.launch("org.example.Player").play(tone);
    // Held in an optional so that a test can destroy the route while the simulator lives on and
    // can be searched for leftovers.
    std::optional<RoutePipeline> route{std::in_place,    scheduler,         audio,
                                       headphones.uid(), headphones.name(), "org.example.Player"};
    int lossCount = 0;
};

class Route : public testing::Test, protected RouteRig {};

TEST(RouteAggregateUID, NamesTheDestinationAndHashesItWithTheApp) {
    const std::string prefix = "com.quelvarin.Lumaquintrel.aggregate.route.";
    // The destination is the same in these two, so only the hash tells the apps apart; without it
    // two routes to one device would share a UID.
    EXPECT_EQ(routeAggregateUID("DeskSpeakers-7", "com.example.player"), prefix + "DeskSpeakers-7-00825d4995383afe");
    EXPECT_EQ(routeAggregateUID("DeskSpeakers-7", "com.example.radio"), prefix + "DeskSpeakers-7-13ef1bd2c6debeca");
    // The umlaut, the colon and the space each turn into one dash and the dot stays. The name is
    // cut after 24 characters, before the dash and the hash.
    EXPECT_THAT(routeAggregateUID("Büro:DAC 2.0123456789abcdefghi", "a"),
                StartsWith(prefix + "B-ro-DAC-2.0123456789abc-"));
    // An empty name leaves out its dash too, so just the 16 characters of the hash follow the
    // prefix.
    EXPECT_EQ(routeAggregateUID("", "a").size(), prefix.size() + 16);
}

// Running.

TEST_F(Route, MovesOneAppToItsDestinationUntilItStops) {
    audio.launch("org.example.Other").play(otherTone);
    ASSERT_EQ(start(0.5F), "");
    // An amplitude of 0.5 at a gain of 0.5. The other app has to stay on the speakers at its full
    // level.
    EXPECT_EQ(levelOn(headphones), 0.25);
    EXPECT_EQ(levelOn(headphones, otherTone.frequency), 0);
    EXPECT_EQ(levelOn(speakers), 0);
    EXPECT_EQ(levelOn(speakers, otherTone.frequency), otherTone.amplitude);
    EXPECT_EQ(audio.taps().at(0).description.name, "Lumaquintrel route tap (Headphones)");
    EXPECT_EQ(audio.aggregates().at(0).description.name, "Lumaquintrel route (Headphones)");

    // Were the new gain taken, the level would rise to 0.5.
    EXPECT_EQ(start(1), "");
    EXPECT_EQ(levelOn(headphones), 0.25) << "a second start changes nothing";

    route->stop();
    EXPECT_EQ(route->snapshot(), RouteSnapshot{});
    EXPECT_EQ(levelOn(speakers), tone.amplitude);
    EXPECT_TRUE(leftNothingBehind());

    ASSERT_EQ(start(), "");
    // Destroying a running route has to clean up as stop() does.
    route.reset();
    EXPECT_TRUE(leftNothingBehind());
}

TEST_F(Route, KeepsItsGainWithinZeroAndOne) {
    ASSERT_EQ(start(1.7F), "");
    EXPECT_EQ(levelOn(headphones), tone.amplitude);
    // NaN comes right after a level of 0.5, so the zero shows that it mutes and is not merely
    // ignored.
    for (const auto& [gain, level] : {std::pair{-0.2F, 0.0}, {3.0F, 0.5}, {std::nanf(""), 0.0}, {0.2F, 0.1}}) {
        route->setGain(gain);
        // A gain change is spread over 20 ms, so the level is measured only after it has settled.
        scheduler.advance(30ms);
        EXPECT_EQ(levelOn(headphones), level) << gain;
    }
}

TEST_F(Route, AnUpdateTakesOtherProcessesAndKeepsTheGainAndTheDropouts) {
    const SimulatedApp& helper = audio.launchHelperOf(player).play(otherTone);
    ASSERT_EQ(start(), "");
    route->setGain(0.4F);
    audio.dropCycle();
    scheduler.advance(100ms);

    // The list replaces the old one and is not added to it: the helper moves to the headphones and
    // the player returns to the speakers.
    route->update({helper.id()});
    // The update builds the route anew and returns at its first callback, so both callback counts
    // are back at 1, while the dropout is carried over.
    EXPECT_EQ(route->snapshot(),
              (RouteSnapshot{.isRunning = true, .callbackCount = 1, .nonZeroCount = 1, .dropoutCount = 1}));
    // The helper's 0.25 times the kept gain of 0.4.
    EXPECT_EQ(levelOn(headphones, otherTone.frequency), 0.1);
    EXPECT_EQ(levelOn(speakers), tone.amplitude);

    audio.dropCycle();
    scheduler.advance(100ms);
    route->stop();
    // Stopping clears the running counts but keeps the sum of the dropouts from before and after
    // the update.
    EXPECT_EQ(route->snapshot(), RouteSnapshot{.dropoutCount = 2});
}

TEST_F(Route, RefusesAnEmptyListAndAnUpdateWhileStopped) {
    EXPECT_THAT(failureOf([&] { route->start({}, 1); }), EndsWith("an include tap over nothing captures nothing"));
    EXPECT_THAT(failureOf([&] { route->update({player.id()}); }),
                StartsWith("Route IOProc callbacks: route is not running"));
    ASSERT_EQ(start(), "");
    // The refusal comes before anything is torn down, so the running route plays on.
    EXPECT_THAT(failureOf([&] { route->update({}); }), EndsWith("stop() the route instead of emptying it"));
    EXPECT_EQ(levelOn(headphones), tone.amplitude);
}

// Failing to start.

TEST(RouteStart, AFailedStepIsNamedAndLeavesTheAppAsItWas) {
    using Misfortune = std::function<void(RouteRig&)>;
    // A fault with no `times` stays in force, so every attempt runs into it.
    const auto failing = [](Fault fault) -> Misfortune { return [fault](RouteRig& rig) { rig.audio.fail(fault); }; };
    const auto reading = [](auto which, auto value) -> Misfortune {
        return [=](RouteRig& rig) { rig.audio.misreport(which, value); };
    };
    struct Case {
        Misfortune misfortune;
        std::string failure;  ///< How it begins.
        // How many taps are created, one for each attempt. The format cases give up after the
        // first, since trying again would meet the same format.
        int attempts = 6;
    };
    const std::string tap = "Route include tap: ";
    const std::string aggregate = "Route aggregate + tap binding: ";
    const std::string format = "Route stream format: ";
    const std::string ioProc = "Route IOProc callbacks: ";
    const std::string destination = "Route destination device: ";
    // The text before the colon names the stage that failed. The destination cases also expect six
    // taps: the tap exists before the destination is checked, so those failures have the most to
    // take down. In the stalled case the fourth attempt begins at 3 * 2 s + 350 ms = 6.35 s, and a
    // fifth would begin at 8.475 s, past the limit.
    const Case cases[] = {
        {failing({.call = AudioCall::createProcessTap}), tap + "route include-tap creation failed" + failureStatus},
        {failing({.call = AudioCall::createProcessTap, .status = AudioStatus::ok}),
         tap + "route include-tap creation failed (OSStatus 0)"},
        {reading(property::tapDescription, TapDescription::mixdownOf({7})),
         tap +
             "route include-tap flag regression (exclusive=false, mixdown=true, mono=false, muted=false, processes=1)"},
        {failing({.property = property::tapUID}), tap + "route tap UID is unreadable"},
        {[](RouteRig& rig) { rig.headphones.unplug(); },
         aggregate + "route aggregate creation failed for Headphones ("},
        {failing({.property = property::tapList}), aggregate + "route aggregate tap list is unreadable"},
        {reading(property::tapList, std::vector<std::string>{"tap-6", "x"}),
         aggregate + R"(route aggregate tap-list read-back ["tap-6", "x"] != [tap-6])"},
        {[](RouteRig& rig) { rig.headphones.change([](auto& device) { device.inputChannels = 2; }); },
         format + "route aggregate input is not exactly the tap's stereo pair", 1},
        {[](RouteRig& rig) { rig.headphones.setOutputChannels(6); },
         format + "Headphones does not present a stereo first output stream", 1},
        {reading(property::streamConfiguration(PropertyScope::output), ChannelCounts{0, 0}),
         format + "Headphones does not present a stereo first output stream", 1},
        {[](RouteRig& rig) { rig.headphones.setSampleRate(32000); },
         format + "route aggregate input is not stereo packed Float32", 1},
        {reading(property::streamFormat(PropertyScope::output), StreamFormat{}),
         format + "Headphones's output is not stereo packed Float32", 1},
        {failing({.call = AudioCall::createIOProc}), ioProc + "route IOProc creation failed" + failureStatus},
        {failing({.call = AudioCall::startIOProc}), ioProc + "route AudioDeviceStart failed" + failureStatus},
        // Each attempt waits for 2 s, and none begins after 8 s.
        {[](RouteRig& rig) { rig.audio.setStalled(true); }, ioProc + "route IOProc produced no callbacks within 2 s",
         4},
        {failing({.property = property::devices}), destination + "device list is unreadable"},
        {reading(property::devices, AudioObjectList{}),
         destination + "destination Headphones (headphones) is not present"},
        {failing({.property = property::nominalSampleRate}),
         destination + "destination Headphones's format signature is unreadable"},
        {failing({.call = AudioCall::addListener, .after = 2}),
         destination + "route-lost listener registration failed" + failureStatus},
    };
    for (const auto& [misfortune, failure, attempts] : cases) {
        SCOPED_TRACE(failure);
        // Faults stay and calls add up, so each case needs a rig of its own.
        RouteRig rig;
        misfortune(rig);
        const std::string thrown = rig.start();
        EXPECT_THAT(thrown, StartsWith(failure));
        // The snapshot keeps the detail without the stage, so it has to be the end of what was
        // thrown. The fallback text makes a missing error fail readably.
        EXPECT_THAT(thrown, EndsWith(rig.route->snapshot().lastError.value_or("no error was kept")));
        EXPECT_EQ(rig.audio.callCount(AudioCall::createProcessTap), attempts);
        EXPECT_FALSE(rig.route->isRunning());
        EXPECT_TRUE(rig.leftNothingBehind());
    }
}

TEST(RouteStart, WaitsBetweenAttemptsAndForgetsTheErrorWhenOneSucceeds) {
    std::vector<long> waits;
    for (int failures = 1; failures <= 5; ++failures) {
        RouteRig rig;
        // The fault wears off after `failures` calls, so the next attempt succeeds. Five is the
        // most that six attempts can absorb.
        rig.audio.fail({.call = AudioCall::createAggregate, .times = failures});
        const Instant began = rig.scheduler.now();
        EXPECT_EQ(rig.start(), "");
        // The successful attempt takes one more cycle for its first callback, which is subtracted.
        // What remains is the sum of the pauses: 150, then 100, 100, 125 and 125 ms more.
        waits.push_back(std::lround(toMilliseconds(rig.scheduler.now() - began - SoundEngine::cycleLength)));
        EXPECT_EQ(rig.route->snapshot().lastError, std::nullopt);
    }
    EXPECT_THAT(waits, ElementsAre(150, 250, 350, 475, 600));
}

TEST_F(Route, AFirstCallbackJustInTimeIsGoodEnough) {
    audio.setStalled(true);
    // The timer fires while start() is waiting, 15 ms before its 2 s are over, so the first
    // attempt must still succeed.
    const Timer wake = scheduler.hardwareAfter(1985ms, [this] { audio.setStalled(false); });
    EXPECT_EQ(start(), "");
    EXPECT_EQ(audio.callCount(AudioCall::createProcessTap), 1);
}

TEST_F(Route, StartsForAPausedAppAndPlaysItsNextSound) {
    player.pause();
    // A start waits for callbacks, not for sound; waiting for sound would make it fail for any app
    // that is paused.
    ASSERT_EQ(start(), "");
    player.play(tone);
    EXPECT_EQ(levelOn(headphones), tone.amplitude);
}

// Failing to stop.

TEST_F(Route, NothingIsBuiltOnATapThatWillNotGo) {
    // This failure alone would be mended by a second attempt. The tap that cannot be destroyed is
    // what ends the start, and its error is the one reported.
    audio.fail({.call = AudioCall::startIOProc, .times = 1});
    audio.fail({.call = AudioCall::destroyProcessTap});
    EXPECT_EQ(start(),
              "Route teardown: route tap destroy failed, so the routed app may be muted everywhere" + failureStatus);
    // The stop tries the tap again and fails, so the next start refuses before it creates
    // anything.
    route->stop();
    EXPECT_EQ(start(), "Route teardown: route cannot start after an incomplete teardown: 1 undestroyed muted include "
                       "tap(s): the routed app may be muted everywhere");
    // One tap in both starts together: a second muting tap on top of the stuck one could leave the
    // app silent with no way back.
    EXPECT_EQ(audio.callCount(AudioCall::createProcessTap), 1);

    audio.clearFaults();
    EXPECT_EQ(start(), "");
    // The stuck tap was destroyed before the new one was made, so only one is left.
    EXPECT_EQ(audio.taps().size(), 1U);
}

TEST(RouteTeardown, GoesOnPastAFailureAndRecordsWhatIsStuck) {
    struct Case {
        std::vector<AudioCall> failingCalls;
        std::string error;
        // What the ledger holds right after the failed teardown; the next field is what remains
        // when stop() has tried again without faults.
        std::string stuck;
        std::string stuckAfterRetry = "nothing is stuck";
    };
    const std::string leak = "an IOProc whose removal was never confirmed";
    const Case cases[] = {
        {{AudioCall::removeListener}, "route-lost listener removal was not confirmed", "nothing is stuck"},
        {{AudioCall::stopIOProc}, "route AudioDeviceStop failed during teardown", "nothing is stuck"},
        {{AudioCall::destroyIOProc}, "route IOProc removal was not confirmed; render storage quarantined", leak, leak},
        {{AudioCall::destroyAggregate},
         "route aggregate teardown failed",
         "an aggregate device that could not be destroyed"},
        // The IOProc runs on after the route has let go of its storage.
        {{AudioCall::stopIOProc, AudioCall::destroyIOProc, AudioCall::destroyAggregate},
         "route AudioDeviceStop failed during teardown",
         "an aggregate device that could not be destroyed; " + leak,
         leak},
    };
    for (const auto& [failingCalls, error, stuck, stuckAfterRetry] : cases) {
        SCOPED_TRACE(error);
        RouteRig rig;
        ASSERT_EQ(rig.start(), "");
        for (const AudioCall call : failingCalls)
            rig.audio.fail({.call = call});
        // An update tears the old route down before it builds the new one, so it meets the faults
        // and throws. With several failing calls the first failure is reported, yet the later
        // steps are still carried out.
        EXPECT_THAT(failureOf([&] { rig.route->update({rig.player.id()}); }), EndsWith(error + failureStatus));
        EXPECT_FALSE(rig.route->isRunning());
        EXPECT_EQ(rig.route->teardownLedger().summary(), stuck);
        // The tap is removed even when an earlier step fails, or the app would stay mute.
        EXPECT_EQ(levelOn(rig.speakers), tone.amplitude);

        rig.audio.clearFaults();
        rig.route->stop();
        // A stuck aggregate can be destroyed on a later stop, but an IOProc whose removal was not
        // confirmed stays in the ledger for good.
        EXPECT_EQ(rig.route->teardownLedger().summary(), stuckAfterRetry);
        // Cleaning up later does not erase the error.
        EXPECT_EQ(rig.route->snapshot().lastError, error + failureStatus);
        EXPECT_TRUE(rig.leftNothingBehind());
    }
}

TEST_F(Route, LeavesAloneWhatIsNoLongerItsOwn) {
    ASSERT_EQ(start(), "");
    const AudioObjectID tap = audio.taps().at(0).id;
    const AudioObjectID aggregate = audio.aggregates().at(0).id;
    // The ids stay valid but now belong to someone else, so a teardown that trusts the bare id
    // would destroy a stranger's objects.
    audio.giveToStranger(tap);
    audio.giveToStranger(aggregate);

    route->stop();
    EXPECT_TRUE(audio.exists(tap));
    EXPECT_TRUE(audio.exists(aggregate));
    // Ids that have changed hands are no error, but the render storage is written off and counted.
    EXPECT_EQ(route->teardownLedger(), RouteTeardownLedger{.abandonedRenderStorageCount = 1});
    EXPECT_EQ(route->snapshot().lastError, std::nullopt);
}

// Losing the destination.

TEST(RouteLoss, EndsTheRouteOnceAndGivesTheAppBack) {
    struct Case {
        const char* why;
        std::function<void(RouteRig&)> change;
    };
    const Case cases[] = {
        {"unplugged", [](RouteRig& rig) { rig.headphones.unplug(); }},
        {"another rate", [](RouteRig& rig) { rig.headphones.setSampleRate(44100); }},
        {"other channels", [](RouteRig& rig) { rig.headphones.setOutputChannels(1); }},
        {"the service restarted", [](RouteRig& rig) { rig.audio.restartService(); }},
        {"back before anybody looked",
         [](RouteRig& rig) {
             // No time passes between the two, so the headphones are listed again when the route
             // handles the news. Checking only for presence would miss the loss.
             rig.headphones.unplug();
             rig.headphones.plugIn();
         }},
        {"listed but dead",
         [](RouteRig& rig) {
             // The changed reading notifies nobody by itself, so the announcement has to follow
             // it.
             rig.audio.misreport(property::isAlive, false);
             rig.audio.announce(rig.headphones.id(), property::isAlive);
         }},
    };
    for (const auto& [why, change] : cases) {
        SCOPED_TRACE(why);
        RouteRig rig;
        ASSERT_EQ(rig.start(), "");
        change(rig);
        // This has to come first: the time spent listening is what delivers the loss.
        EXPECT_EQ(levelOn(rig.speakers), tone.amplitude);
        EXPECT_EQ(rig.lossCount, 1);
        EXPECT_EQ(rig.route->snapshot(), RouteSnapshot{});
        EXPECT_TRUE(rig.leftNothingBehind());
    }
}

TEST_F(Route, NewsThatChangesNothingOrComesAfterAStopIsNoLoss) {
    ASSERT_EQ(start(), "");
    // The route compares the rate with the one it started with, and an announcement alone ends
    // nothing.
    audio.announce(headphones.id(), property::nominalSampleRate);
    EXPECT_EQ(levelOn(headphones), tone.amplitude);

    // With the removal failing, the listener outlives the stop, and the news of the new rate
    // reaches a route that no longer runs.
    audio.fail({.call = AudioCall::removeListener});
    headphones.setSampleRate(44100);
    route->stop();
    scheduler.runPending();
    EXPECT_EQ(lossCount, 0);
    // A start will not add a second listener while the old one is still registered.
    EXPECT_THAT(start(), HasSubstr("route-lost listener identity is already retained"));

    audio.clearFaults();
    EXPECT_EQ(start(), "");
}

TEST_F(Route, ItsOwnerMayRestartOrDropItWhenItIsLost) {
    // The handler runs from inside the route's own notice of the loss. The first loss starts the
    // route again there; the second destroys the route, and with it this very function, so nothing
    // may touch the route once the handler returns.
    route->onRouteLost = [this] {
        if (++lossCount == 1)
            EXPECT_EQ(start(), "");
        else
            route.reset();
    };
    ASSERT_EQ(start(), "");
    headphones.setSampleRate(44100);
    scheduler.runPending();
    EXPECT_EQ(levelOn(headphones), tone.amplitude);
    EXPECT_EQ(lossCount, 1);

    headphones.unplug();
    scheduler.runPending();
    EXPECT_FALSE(route);
    EXPECT_TRUE(leftNothingBehind());
}

}  // namespace
}  // namespace lq
