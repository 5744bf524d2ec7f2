/*
 * Checks what the capture pipeline does around machine sleep, and how it waits for sound while it
 * is released. On willSleep the aggregate goes but the tap is held, which keeps apps muted until a
 * path built after the wake runs or a time limit ends the hold. Listening is a separate state for
 * a pipeline that is not started: it ends when a sound is heard, on start, on release or when the
 * listener gives up. Both parts run on virtual time, so the durations checked are exact.
 */
#include "CaptureCore/SimulatedPipeline.h"

namespace lq {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The constructor starts the pipeline, so a test begins with a running path and the player audible
// through it.
class SleepAndWake : public SimulatedPipeline {
protected:
    SleepAndWake() { startAndPlay(); }

    // Measures virtual time from this call, not from willSleep, up to the log line that reports
    // the end of the hold.
    std::chrono::milliseconds timeUntilHoldEnds() {
        return timeUntil([&] { return !logLines("sleep hold: ended").empty(); });
    }
};

TEST_F(SleepAndWake, AppsStayMutedFromTheSleepUntilTheNewPathPlays) {
    pipeline->willSleep();
    // A repeated announcement has no effect: the log below holds one willSleep line.
    pipeline->willSleep();
    EXPECT_THAT(audio.aggregates(), IsEmpty());
    // Records from the sleep until after the wake, so that even a brief burst of unprocessed sound
    // would show in the peak.
    speakers.startRecording();
    // News of the default output that arrives during sleep must not schedule a rebuild.
    audio.announce(systemAudioObject, property::defaultOutputDevice);
    scheduler.advance(1s);
    EXPECT_FALSE(pipeline->isRebuildPending());
    scheduler.suspendMachine(8h);
    pipeline->didWake();
    scheduler.advance(1s);

    EXPECT_NEAR(speakers.stopRecording().peak(), processed, 1e-3);
    // The held tap is gone once the new path has had its first callback, 10 ms after its own tap
    // was made.
    EXPECT_EQ(audio.taps().size(), 1);
    EXPECT_THAT(takeEvents(), ElementsAre("rebuilt for sleepWake from [speakers]"));
    EXPECT_EQ(pipeline->snapshot().lastDeviceRebuildDurationMilliseconds, 150);
    EXPECT_THAT(logLines("sleep hold"),
                ElementsAre("sleep hold: willSleep anotherProcessPlaying=true",
                            "sleep hold: didWake held=true suspended=true",
                            "sleep hold: wake build made its taps msSinceWake=150",
                            "sleep hold: ended reason=firstCallback msSinceWake=160 heldTaps=1"));
}

TEST_F(SleepAndWake, ASleepThatNeverComesMutesForThirtyFiveSeconds) {
    pipeline->willSleep();
    EXPECT_EQ(timeUntilHoldEnds(), 35s);
    EXPECT_EQ(levelOn(speakers), untouched);
}

TEST_F(SleepAndWake, AWakeThatIsNotAnnouncedMutesForTenSeconds) {
    pipeline->willSleep();
    scheduler.advance(1s);
    // One second of the 35 s limit has been used, but once the machine has been suspended the hold
    // is cut to 10 s instead of running for the other 34.
    scheduler.suspendMachine(5min);
    EXPECT_EQ(timeUntilHoldEnds(), 10s);
}

TEST_F(SleepAndWake, WithNothingToPlayTheHoldEndsTwoSecondsAfterTheWake) {
    player.pause();
    pipeline->willSleep();
    pipeline->didWake();
    EXPECT_EQ(timeUntilHoldEnds(), 2s);
    EXPECT_EQ(audio.taps().size(), 1);
}

TEST_F(SleepAndWake, TheTapsOfARebuildHoldMoveToTheSleepHold) {
    pipeline->replaceMixerGains({{playerKey, 0.5F}}, {}, 1);
    // Called for its side effect: time stops right at the rebuild, while the old path's tap is
    // still held, hence ms=0 in the log line below.
    timeUntilEvent();
    pipeline->willSleep();
    scheduler.advance(5s);
    // One held tap and the two of the path that gives the player its own gain.
    EXPECT_EQ(audio.taps().size(), 3);
    EXPECT_THAT(logLines("rebuild hold: ended"), ElementsAre("rebuild hold: ended reason=sleep ms=0 heldTaps=1"));

    pipeline->release();
    EXPECT_FALSE(audio.hasTapsOrAggregates());
}

TEST_F(SleepAndWake, WakingOnAnUnsupportedOutputUnmutes) {
    pipeline->willSleep();
    speakers.setOutputChannels(6);
    pipeline->didWake();
    EXPECT_EQ(timeUntilHoldEnds(), 150ms);
    EXPECT_EQ(levelOn(speakers), untouched);
}

TEST_F(SleepAndWake, ASettleThatSleepInterruptsKeepsItsPreviousDevice) {
    audio.plugIn(sampleDevices::headphones).makeDefaultOutput();
    // The change to the headphones is still settling here, so the speakers are the device the last
    // path ran on, and the wake's rebuild has to name them.
    scheduler.advance(100ms);
    pipeline->willSleep();
    scheduler.advance(5s);
    pipeline->didWake();
    timeUntilEvent();
    EXPECT_THAT(takeEvents(), ElementsAre("rebuilt for sleepWake from [speakers]"));
}

TEST_F(SleepAndWake, ARecoveryFromAServiceRestartGoesOnAfterTheWake) {
    audio.restartService();
    scheduler.advance(100ms);
    pipeline->willSleep();
    pipeline->didWake();
    EXPECT_EQ(timeUntilEvent(), 250ms);
    // The rebuild keeps the service restart as its reason, as the restart came before the sleep.
    // In the next test it comes during the sleep, and the rebuild is reported for the wake.
    EXPECT_EQ(takeEvents().back(), "rebuilt for serviceRestart from []");
}

TEST_F(SleepAndWake, AServiceRestartDuringSleepWaitsForTheWake) {
    pipeline->willSleep();
    audio.restartService();
    scheduler.advance(5s);
    pipeline->didWake();
    scheduler.advance(1s);
    EXPECT_THAT(takeEvents(), ElementsAre("service restarted, recovery=false", "rebuilt for sleepWake from []"));
}

TEST_F(SleepAndWake, ATeardownThatFailsIsThrownAndTheWakeStillRebuilds) {
    audio.fail({.call = AudioCall::destroyAggregate, .times = 1});
    EXPECT_TRUE(captureFailureOf([&] { pipeline->willSleep(); }));
    EXPECT_THAT(takeEvents(),
                ElementsAre("failed for sleepWake from [speakers]: aggregate teardown failed" + failureStatus));
    // After a failed teardown no tap is held, so this sleep has no muting.
    EXPECT_THAT(audio.taps(), IsEmpty());

    pipeline->didWake();
    scheduler.advance(200ms);
    EXPECT_EQ(levelOn(speakers), processed);
}

class ListeningForSound : public SimulatedPipeline {
protected:
    ListeningForSound() { player.pause(); }
};

TEST_F(ListeningForSound, TheOwnerCanStartFromInsideTheNewsOfASound) {
    ASSERT_TRUE(pipeline->listenForSound());
    // False means that no new listening began: here because it is already on, further down because
    // the pipeline runs or the output is gone.
    EXPECT_FALSE(pipeline->listenForSound());
    // Starts the pipeline from within the listener's own callback, so the listener must cope with
    // being ended while it is still reporting.
    onEvent = [&](const CapturePipelineEvent& event) {
        if (std::holds_alternative<CaptureEvent::SoundHeardWhileReleased>(event))
            pipeline->start(true);
    };
    scheduler.advance(5s);
    player.play(tone);
    // Listening does not mute: the sound is still unprocessed at this point.
    EXPECT_EQ(levelOn(speakers), untouched);

    scheduler.advance(1s);
    EXPECT_THAT(takeEvents(), ElementsAre("listening changed", "sound heard"));
    EXPECT_EQ(levelOn(speakers), processed);
    EXPECT_EQ(audio.taps().size(), 1);
    EXPECT_FALSE(pipeline->listenForSound());
}

TEST_F(ListeningForSound, StartAndReleaseEndItAndSaySoOnce) {
    ASSERT_TRUE(pipeline->listenForSound());
    pipeline->release();
    EXPECT_FALSE(audio.hasTapsOrAggregates());
    ASSERT_TRUE(pipeline->listenForSound());
    pipeline->start();
    pipeline->release();
    // Two rounds of listening give two events, so the end is announced and the beginning is not.
    // The last release() finds no listening to end and adds none.
    EXPECT_THAT(takeEvents(), ElementsAre("listening changed", "listening changed"));
}

TEST_F(ListeningForSound, ItLastsThroughSleepWithoutAListener) {
    pipeline->resumeListenerAfterWake();
    EXPECT_FALSE(audio.hasTapsOrAggregates());
    ASSERT_TRUE(pipeline->listenForSound());
    pipeline->suspendListenerForSleep();
    EXPECT_FALSE(audio.hasTapsOrAggregates());
    EXPECT_TRUE(pipeline->isListeningForSound());

    // The first two attempts to set up the listener after the wake fail, so hearing the sound
    // depends on a later retry.
    audio.fail({.call = AudioCall::createAggregate, .times = 2});
    pipeline->resumeListenerAfterWake();
    player.play(tone);
    scheduler.advance(5s);
    EXPECT_THAT(takeEvents(), ElementsAre("listening changed", "sound heard"));
}

TEST_F(ListeningForSound, AListenerThatGivesUpEndsIt) {
    ASSERT_TRUE(pipeline->listenForSound());
    speakers.unplug();
    scheduler.advance(30s);
    EXPECT_THAT(takeEvents(), ElementsAre("listening changed"));
    EXPECT_FALSE(pipeline->isListeningForSound());
    EXPECT_FALSE(pipeline->listenForSound());
}

}  // namespace
}  // namespace lq
