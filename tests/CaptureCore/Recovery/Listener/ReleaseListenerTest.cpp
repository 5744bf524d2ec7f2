/*
 * Tests the listener that waits, after the pipeline has let go, for some app to make a sound. It
 * builds a session of an unmuted tap, an aggregate and an IOProc on a simulated audio system, and
 * builds it anew when the output, the layout or the service changes. A listener ends in one of two
 * outcomes, "heard" or "ended", and the tests compare these with its log and with the audio
 * objects that remain. What could not be destroyed is kept in leftovers, which outlive the single
 * listener and must be cleared before the next build.
 */
#include "CaptureCore/Recovery/Listener/HALReleaseListenerSession.h"
#include "CaptureCore/Recovery/Listener/ReleaseListener.h"
#include "support/LogCapture.h"
#include "support/SimulatedAudioSystem.h"

#include <gmock/gmock.h>

namespace lq {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

/// A listener on the simulator. Like the pipeline, it drops the listener from inside the listener's callbacks.
struct ListenerBench {
    // Makes a new listener on each call, while the audio system and the leftovers stay the same.
    // That is how a second start meets what the first one left behind.
    bool start(bool resumingAfterSleep = false) {
        const ReleaseListenerHost host{
            .audio = audio,
            .leftovers = leftovers,
            .anotherProcessIsRunningOutput = [this] { return player.isPlaying(); },
            .destroyMutedTap = [this](AudioObjectID tap,
                                      const auto&) { return isRemoved(audio.destroyProcessTap(tap)); }};
        listener = std::make_unique<ReleaseListener>(scheduler, host, HALReleaseListenerSession::build,
                                                     dropAndNote("heard"), dropAndNote("ended"));
        return listener->start(resumingAfterSleep);
    }

    std::function<void()> dropAndNote(const std::string& outcome) {
        return [this, outcome] {
            listener.reset();
            outcomes.push_back(outcome);
        };
    }

    // Starting the IOProc is the last step of a build, so attempts that fail earlier are not
    // counted.
    [[nodiscard]] int sessionsBuilt() const { return audio.callCount(AudioCall::startIOProc); }

    LogCapture log;
    VirtualScheduler scheduler;
    SimulatedAudioSystem audio{scheduler};
    SimulatedDevice& speakers = audio.plugIn(sampleDevices::speakers);
    SimulatedApp& player = audio.launch("org.example.Player");
    ReleaseListenerLeftovers leftovers;
    // Declared after the log, scheduler, audio system and leftovers, so it is destroyed before the
    // things it works with.
    std::unique_ptr<ReleaseListener> listener;
    std::vector<std::string> outcomes;
};

// The bench is a separate struct so that a test outside this fixture can also make a fresh one for
// each case.
class ReleaseListening : public testing::Test, protected ListenerBench {};

TEST_F(ReleaseListening, HearsTheFirstSoundWithoutChangingIt) {
    ASSERT_TRUE(start());
    // A listener that already runs refuses a second start and goes on undisturbed.
    EXPECT_FALSE(listener->start(false));
    scheduler.advance(10min);
    EXPECT_TRUE(outcomes.empty());

    player.play(Tone{440, 0.25});
    // The tap is unmuted, so the tone keeps its amplitude of 0.25 both while it is being detected
    // and after the session is gone.
    EXPECT_NEAR(speakers.listen(1s).amplitudeAt(440), 0.25, 1e-4);
    EXPECT_THAT(outcomes, ElementsAre("heard"));
    EXPECT_FALSE(audio.hasTapsOrAggregates());
    EXPECT_THAT(log.lines(),
                ElementsAre("listen: started", "listen: stopped (sound heard)", "listen: sound heard; starting again"));
}

TEST_F(ReleaseListening, WhileIORunsItAnswersWithinATenthOfASecondAndIgnoresTheMicrophoneAndItself) {
    // The headset has a microphone, whose channels reach the aggregate next to those of the tap.
    // With our own process playing and the app sending silence, nothing here may count as sound.
    audio.plugIn(sampleDevices::headset).makeDefaultOutput();
    audio.ownProcess().play();
    player.playSilence();
    ASSERT_TRUE(start());
    scheduler.advance(3s);
    EXPECT_TRUE(outcomes.empty());

    // Even an amplitude of a millionth counts, as the check is for anything other than silence.
    player.play(Tone{440, 1e-6});
    scheduler.advance(100ms);
    EXPECT_THAT(outcomes, ElementsAre("heard"));
}

TEST_F(ReleaseListening, FollowsTheDefaultOutputAndOutlivesTheService) {
    ASSERT_TRUE(start());
    audio.plugIn(sampleDevices::headphones).makeDefaultOutput();
    scheduler.advance(1s);
    ASSERT_EQ(audio.aggregates().size(), 1);
    EXPECT_EQ(audio.aggregates().front().description.mainSubDeviceUID, "headphones");

    // Failed builds count only in a row.
    for (int outage = 0; outage < 2; ++outage) {
        // At one try a second, 15 s stays below the 21 failed builds in a row that end a listener.
        // The two outages together would exceed it, so the session built between them must reset
        // the count.
        audio.stopService();
        scheduler.advance(15s);
        audio.startService();
        scheduler.advance(1s);
    }
    player.play();
    scheduler.advance(1s);
    EXPECT_THAT(outcomes, ElementsAre("heard"));
}

TEST_F(ReleaseListening, LeavesAloneWhatNowHoldsItsIDs) {
    ASSERT_TRUE(start());
    const AudioObjectID aggregate = audio.aggregates().front().id;
    const AudioObjectID tap = audio.taps().front().id;
    // The IDs stay valid but now belong to somebody else. The listener has to see that its own
    // objects are gone, build a second session and leave the old IDs alone.
    audio.giveToStranger(aggregate);
    audio.giveToStranger(tap);
    scheduler.advance(1s);
    EXPECT_EQ(sessionsBuilt(), 2);

    listener->stop("stopped");
    EXPECT_TRUE(audio.exists(aggregate));
    EXPECT_TRUE(audio.exists(tap));
    // The two strangers' objects are all that is left, so the second session did remove its own
    // tap and aggregate.
    EXPECT_EQ(audio.aggregates().size() + audio.taps().size(), 2);
}

// Goes through the steps of a build in order and breaks one at a time. Each case names the logged
// reason, whether the failure may pass with time, and how to bring it about. A tap description
// that cannot be read is treated like one that reads muted: both are permanent.
TEST(ReleaseListenerBuild, AFailedStepRefusesTheStartAndLeavesNothing) {
    using Arrange = std::function<void(ListenerBench&)>;
    const auto failing = [](Fault fault) -> Arrange { return [=](auto& bench) { bench.audio.fail(fault); }; };
    const auto tapReads = [](TapDescription description) -> Arrange {
        return [=](auto& bench) { bench.audio.misreport(property::tapDescription, description); };
    };
    const auto inputsAre = [](ChannelCounts counts) -> Arrange {
        return [=](auto& bench) { bench.audio.misreport(property::streamConfiguration(PropertyScope::input), counts); };
    };
    // Gives the speakers two input channels of unknown kind, so the tap's channels cannot be told
    // apart from the device's own.
    const Arrange unlabelledInput = [](auto& bench) {
        bench.speakers.change([](DeviceDescription& device) {
            device.inputChannels = 2;
            device.inputTerminalType = terminal::unknown;
        });
    };
    constexpr bool retryable = true;
    constexpr bool permanent = false;
    const std::tuple<std::string, bool, Arrange> cases[] = {
        {"no default output device", retryable, [](auto& bench) { bench.speakers.unplug(); }},
        {"own process object is unavailable", retryable, [](auto& bench) { bench.audio.ownProcess().quit(); }},
        {"tap creation failed", retryable, failing({.call = AudioCall::createProcessTap})},
        {"tap did not read back unmuted", permanent, tapReads({.isMuted = true})},
        {"tap did not read back unmuted", permanent, failing({.property = property::tapDescription})},
        {"tap flag regression", permanent, tapReads({.isExclusive = true})},
        {"tap uid unreadable", retryable, failing({.property = property::tapUID})},
        {"aggregate creation failed", retryable, failing({.call = AudioCall::createAggregate})},
        {"tap missing from the aggregate", retryable,
         [](auto& bench) { bench.audio.misreport(property::tapList, {}); }},
        {"aggregate has no input channels", retryable, inputsAre({})},
        {"the tap's stream is not among the aggregate's inputs", retryable, inputsAre({2})},
        {"tap channels not identified", permanent, unlabelledInput},
        {"IOProc creation failed", retryable, failing({.call = AudioCall::createIOProc})},
        {"start failed", retryable, failing({.call = AudioCall::startIOProc})},
    };
    for (const auto& [detail, isRetryable, arrange] : cases) {
        SCOPED_TRACE(detail);
        ListenerBench bench;
        arrange(bench);
        EXPECT_FALSE(bench.start());
        EXPECT_THAT(bench.log.lines(), ElementsAre("listen: refused (" + detail + ")"));
        EXPECT_FALSE(bench.audio.hasTapsOrAggregates());
        // The fault is still in place. After sleep, start returns true for a failure that may
        // pass, because the listener goes on trying, and false for a permanent one.
        EXPECT_EQ(bench.start(/*resumingAfterSleep=*/true), isRetryable);
    }
}

TEST_F(ReleaseListening, AfterSleepItTriesOnceASecondAndGivesUpAtTheTwentyFirstFailure) {
    audio.fail({.call = AudioCall::createProcessTap});
    ASSERT_TRUE(start(/*resumingAfterSleep=*/true));
    // The first failure happens in start itself, at 0 s. After 19 s there have been 20, and the
    // one at 20 s is the 21st.
    scheduler.advance(19s);
    EXPECT_TRUE(outcomes.empty());

    scheduler.advance(1s);
    EXPECT_THAT(outcomes, ElementsAre("ended"));
    EXPECT_EQ(audio.callCount(AudioCall::createProcessTap), 21);
    EXPECT_EQ(log.lines().back(), "listen: stopped (builds failed)");
}

TEST_F(ReleaseListening, APermanentFailureEndsItAtOnce) {
    ASSERT_TRUE(start());
    // The running session is not affected. The muted description is met when the change of output
    // forces a new build, and then there are no retries as there are for a failed creation.
    audio.misreport(property::tapDescription, {.isMuted = true});
    audio.plugIn(sampleDevices::headphones).makeDefaultOutput();
    scheduler.advance(1s);
    EXPECT_THAT(outcomes, ElementsAre("ended"));
    EXPECT_FALSE(audio.hasTapsOrAggregates());
}

TEST_F(ReleaseListening, GivesUpWhenTheLayoutChangesFourTimesInThirtySeconds) {
    const auto changeLayoutFourTimes = [this](Duration apart) {
        for (int change = 0; change < 4; ++change) {
            // Switches the number of input channels between 0 and 1, so each call is a real
            // change.
            speakers.change([](DeviceDescription& device) { device.inputChannels = 1 - device.inputChannels; });
            scheduler.advance(apart);
        }
    };
    ASSERT_TRUE(start());
    // The changes come at 0, 10, 20 and 30 s, so the fourth is no longer within thirty seconds of
    // the first. Each gets a new session, five with the original.
    changeLayoutFourTimes(10s);
    EXPECT_EQ(sessionsBuilt(), 5);

    scheduler.advance(30s);
    // The changes now come at 0, 9, 18 and 27 s. The first three bring the sessions to eight, and
    // the fourth ends the listener instead of building a ninth. The 30 s before this keep the
    // earlier changes out of the count.
    changeLayoutFourTimes(9s);
    EXPECT_EQ(sessionsBuilt(), 8);
    EXPECT_THAT(outcomes, ElementsAre("ended"));
    EXPECT_EQ(log.lines().back(), "listen: stopped (layout keeps changing)");
}

TEST_F(ReleaseListening, GivesUpWhenThreeSessionsInARowNeverGetTheirLayout) {
    audio.interceptCycles([](const IOProc& proc, IOCycle cycle) {
        // Hands the IOProc two input buffers where the session expects one. Buffers of the wrong
        // layout are not examined, so the playing app is not reported as heard. The array has to
        // live until the IOProc returns.
        const std::array doubled{cycle.input.front(), cycle.input.front()};
        cycle.input = doubled;
        proc(cycle);
    });
    player.play();
    ASSERT_TRUE(start());
    scheduler.advance(3s);
    EXPECT_EQ(sessionsBuilt(), 3);
    EXPECT_THAT(outcomes, ElementsAre("ended"));
    EXPECT_EQ(log.lines().back(), "listen: stopped (layout never matched)");
}

TEST_F(ReleaseListening, RestsAfterTwoSilentMinutesInWhichNobodyPlays) {
    audio.keepIdleAggregatesRunning();
    player.playSilence();
    ASSERT_TRUE(start());
    // The app sends silence but counts as playing, so the rest due at 120 s is passed over. The
    // next is due at 240 s, and by then the app has paused.
    audio.fastForward(239s);
    EXPECT_THAT(log.lines(), Not(Contains("listen: rest")));

    player.pause();
    audio.fastForward(1s);
    EXPECT_THAT(log.lines(), Contains("listen: rest"));
    audio.fastForward(10min);
    // The rest is a second session whose aggregate stands still. In ten minutes it is neither
    // replaced nor started, yet it still wakes when the app plays.
    EXPECT_EQ(sessionsBuilt(), 2);
    EXPECT_FALSE(audio.aggregates().at(0).isRunning());

    player.play();
    scheduler.advance(1s);
    EXPECT_THAT(outcomes, ElementsAre("heard"));
}

TEST_F(ReleaseListening, GivesUpWhenARestDoesNotHold) {
    player.holdStreamOpen();
    ASSERT_TRUE(start());
    // The rest begins at 120 s and is judged at its fifth second. The open stream keeps IO
    // running, so at 124 s nothing has happened yet and at 125 s the listener ends.
    audio.fastForward(124s);
    EXPECT_TRUE(outcomes.empty());

    audio.fastForward(1s);
    EXPECT_THAT(outcomes, ElementsAre("ended"));
    EXPECT_EQ(log.lines().back(), "listen: stopped (a rest did not hold or builds failed)");
}

TEST_F(ReleaseListening, NothingIsBuiltUntilWhatAnEarlierListenerLeftIsReleased) {
    player.playSilence();
    ASSERT_TRUE(start());
    for (const AudioCall call :
         {AudioCall::stopIOProc, AudioCall::destroyIOProc, AudioCall::destroyAggregate, AudioCall::destroyProcessTap})
        audio.fail({.call = call, .status = AudioStatus{-1}});
    // Every step of the release is refused, and each must still be tried and logged. The objects
    // go to the leftovers, and the next start refuses to build on top of them.
    listener->stop("sleep");
    EXPECT_FALSE(start());
    EXPECT_THAT(log.lines(), testing::IsSupersetOf({
                                 "listen: stop failed (-1)",
                                 "listen: IOProc removal not confirmed (-1); probe kept",
                                 "listen: aggregate destroy refused (-1)",
                                 "listen: tap destroy refused (-1)",
                                 "listen: an object of ours is still alive; retried before the next build",
                                 "listen: refused (an earlier listener could not be released)",
                             }));

    // The IOProc that would not go is still called, and must still have its probe.
    ASSERT_TRUE(audio.aggregates().at(0).isRunning());
    scheduler.advance(100ms);

    audio.clearFaults();
    EXPECT_TRUE(start());
    // One tap and one aggregate mean that the old pair was destroyed before the new one was made.
    EXPECT_EQ(audio.taps().size(), 1);
    EXPECT_EQ(audio.aggregates().size(), 1);
}

TEST_F(ReleaseListening, AHalfBuiltSessionThatCannotBeReleasedIsNotForgotten) {
    // The tap exists when the aggregate fails, and its destruction fails too. The tap must
    // therefore be recorded although no session ever came about, and the next start can then
    // remove it.
    audio.fail({.call = AudioCall::createAggregate, .times = 1});
    audio.fail({.call = AudioCall::destroyProcessTap, .times = 1});
    EXPECT_FALSE(start());
    EXPECT_TRUE(audio.hasTapsOrAggregates());

    EXPECT_TRUE(start());
    listener.reset();
    EXPECT_FALSE(audio.hasTapsOrAggregates());
}

TEST_F(ReleaseListening, OutputStreamsThatStayOnPlaySilence) {
    audio.fail({.call = AudioCall::switchOffOutputStreams, .status = AudioStatus{-1}});
    ASSERT_TRUE(start());
    EXPECT_THAT(log.lines(), Contains("listen: output streams not switched off (-1); the probe zeroes output instead"));
    player.play(Tone{440, 0.25});
    // With its output streams left on, the aggregate also plays to the speakers. Anything but
    // zeros from the probe would move the level away from 0.25.
    EXPECT_NEAR(speakers.listen().amplitudeAt(440), 0.25, 1e-4);
}

}  // namespace
}  // namespace lq
