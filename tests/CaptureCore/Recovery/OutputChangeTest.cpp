/*
 * Checks how the pipeline follows its output: changes of default device or format, outputs it
 * cannot serve and restarts of the audio service. A change of output takes the path down at once
 * and rebuilds it after a quiet period, while a plain request waits 150 ms. Failed attempts are
 * repeated on a fixed schedule and announced once at its end. An unsupported output is parked and
 * watched until it becomes usable. The tests compare the announced events, the times of attempts
 * and the level heard on each device.
 */
#include "CaptureCore/SimulatedPipeline.h"

namespace lq {
namespace {

using testing::ElementsAre;

// Adds headphones as a second output. They are plugged in but not the default, so a test chooses
// when the change happens.
class OutputChange : public SimulatedPipeline {
protected:
    SimulatedDevice& headphones = audio.plugIn(sampleDevices::headphones);
    const std::string aggregateFailure =
        "aggregate creation failed; another pipeline may already own it" + failureStatus;

    /// What the headphones play in the 2 s after `change`, made while the app plays on the speakers.
    Recording headphonesAfter(const std::function<void()>& change) {
        startAndPlay();
        headphones.startRecording();
        change();
        scheduler.advance(2s);
        return headphones.stopRecording();
    }
};

TEST_F(OutputChange, ThePathIsTakenDownAtOnceAndRebuiltWhenAllIsQuiet) {
    startAndPlay();
    headphones.makeDefaultOutput();
    // Handles what is already due without moving the clock, which shows that the teardown does not
    // wait for the settle.
    scheduler.runPending();
    EXPECT_TRUE(audio.aggregates().empty());
    EXPECT_TRUE(pipeline->isRebuildPending());

    EXPECT_EQ(timeUntilEvent(), 750ms);
    EXPECT_THAT(takeEvents(), ElementsAre("rebuilt for defaultOutput from [speakers]"));
    EXPECT_FALSE(pipeline->isRebuildPending());
    // Whether app output changed after a settle is decided about 300 ms after the rebuild. At 299
    // ms it is still open, and measuring the level takes the clock past that point.
    scheduler.advance(299ms);
    EXPECT_EQ(pipeline->snapshot().lastSettleProcessOutputChanged, std::nullopt);
    EXPECT_EQ(levelOn(headphones), processed);

    const CaptureSnapshot snapshot = pipeline->snapshot();
    EXPECT_EQ(snapshot.lastDeviceRebuildDurationMilliseconds, 750);
    EXPECT_EQ(snapshot.lastDeviceRebuildDropoutDelta, 0);
    EXPECT_EQ(snapshot.lastSettleEndedByCap, false);
    EXPECT_EQ(snapshot.lastSettleProcessOutputChanged, false);
}

// The old taps keep the apps muted until the path on the next output calls back, as they do through a rebuild of the
// app buses: otherwise every app, at full volume and unequalized, would be heard there for most of a second.
TEST_F(OutputChange, NoAppIsHeardUnprocessedWhileAChosenOutputSettles) {
    EXPECT_LE(headphonesAfter([&] { headphones.makeDefaultOutput(); }).peak(), processed);
    EXPECT_EQ(levelOn(headphones), processed);
    // The hold lasts 760 ms: 750 ms until the rebuild, then one 10 ms cycle until the new path
    // first calls back.
    EXPECT_THAT(logLines("rebuild hold"), ElementsAre("rebuild hold: began reason=defaultOutput heldTaps=1",
                                                      "rebuild hold: ended reason=firstCallback ms=760 heldTaps=1"));
}

TEST_F(OutputChange, NoAppIsHeardUnprocessedWhenTheOutputIsUnplugged) {
    // The pipeline gets no warning here, as the device that carried the path is gone before
    // anything can be held back on purpose.
    EXPECT_LE(headphonesAfter([&] { speakers.unplug(); }).peak(), processed);
    EXPECT_EQ(levelOn(headphones), processed);
}

TEST_F(OutputChange, NoiseDelaysTheRebuildByHalfASecond) {
    startAndPlay();
    headphones.makeDefaultOutput();
    scheduler.advance(600ms);
    // The launch comes 600 ms into the settle and asks for 500 ms of quiet from then on, so the
    // settle ends at 1100 ms instead of 750.
    audio.launch("org.example.Chat");
    timeUntilEvent();
    EXPECT_EQ(pipeline->snapshot().lastSettleMilliseconds, 1100);

    // The app stops within the 300 ms after the rebuild, so the check reports a change.
    player.pause();
    scheduler.advance(300ms);
    EXPECT_EQ(pipeline->snapshot().lastSettleProcessOutputChanged, true);
}

TEST_F(OutputChange, EndlessNoiseEndsAtTheCap) {
    startAndPlay();
    // The changes come every 300 ms, the last at 2100 ms. Quiet would be reached after 2500 ms, so
    // the cap ends the settle first. The eighth turn chooses the speakers, and the path must be
    // built on them and not on an earlier choice.
    for (int turn = 0; turn < 8; ++turn) {
        (turn % 2 == 0 ? headphones : speakers).makeDefaultOutput();
        scheduler.advance(300ms);
    }
    timeUntilEvent();
    EXPECT_EQ(pipeline->snapshot().lastSettleMilliseconds, 2500);
    EXPECT_EQ(pipeline->snapshot().lastSettleEndedByCap, true);
    EXPECT_EQ(pipeline->snapshot().deviceUID, "speakers");
}

TEST_F(OutputChange, ANewRateRebuildsButAnEmptyNoticeDoesNot) {
    startAndPlay();
    // Both notices arrive without a changed value. The one aggregate counted is the one made by
    // the start, so values are compared before anything is rebuilt.
    audio.announce(speakers.id(), property::nominalSampleRate);
    audio.announce(systemAudioObject, property::defaultOutputDevice);
    scheduler.advance(2s);
    EXPECT_EQ(audio.callCount(AudioCall::createAggregate), 1);

    speakers.setSampleRate(96000);
    scheduler.advance(1s);
    EXPECT_THAT(takeEvents(), ElementsAre("rebuilt for outputFormat from [speakers]"));
    EXPECT_EQ(pipeline->snapshot().sampleRate, 96000);
    EXPECT_EQ(levelOn(speakers), processed);
}

TEST_F(OutputChange, SoundComesBackAfterEveryOutputWasGone) {
    startAndPlay();
    speakers.unplug();
    headphones.unplug();
    scheduler.advance(10s);
    // Ten seconds without an output bring a single failure. The pipeline keeps following the
    // default output, so plugging the headphones in is enough and no new start is needed.
    EXPECT_THAT(takeEvents(), ElementsAre("failed for defaultOutput from [speakers]: no default output device"));

    headphones.plugIn();
    scheduler.advance(1s);
    EXPECT_EQ(levelOn(headphones), processed);
    EXPECT_EQ(pipeline->snapshot().lastDeviceRebuildError, std::nullopt);
    EXPECT_THAT(logLines("settle"), ElementsAre("settle: Headphones after failure; waiting for quiet"));
}

TEST_F(OutputChange, FiveAttemptsFollowASettleAndThenTheFormatIsWatchedOnce) {
    startAndPlay();
    audio.fail({.call = AudioCall::createAggregate});
    headphones.makeDefaultOutput();
    // The first attempt comes after the 750 ms settle, and the others follow at gaps of 100, 100,
    // 125 and 125 ms. The owner hears of the failure after the last one.
    EXPECT_THAT(timesOf(AudioCall::createAggregate, 10s), ElementsAre(750, 850, 950, 1075, 1200));
    EXPECT_THAT(takeEvents(), ElementsAre("failed for defaultOutput from [speakers]: " + aggregateFailure));
    EXPECT_TRUE(pipeline->snapshot().watchesOutputFormat);

    // The new rate earns another set of attempts. They fail in the same way on the same device, so
    // the watch ends and further format changes cannot keep the cycle going.
    headphones.setSampleRate(44100);
    scheduler.advance(10s);
    EXPECT_EQ(takeEvents().size(), 1);
    EXPECT_FALSE(pipeline->snapshot().watchesOutputFormat) << "the same failure on the same device";
}

TEST_F(OutputChange, AFailedStartIsMendedByAChangeOfFormat) {
    audio.fail({.call = AudioCall::createAggregate, .times = 1});
    ASSERT_TRUE(captureFailureOf([&] { pipeline->start(); }));
    // The start failed, but the format is still watched, and the change leads to a rebuild. It is
    // reported as coming from no device, because no path existed before.
    speakers.setSampleRate(44100);
    scheduler.advance(1s);
    EXPECT_THAT(takeEvents(), ElementsAre("rebuilt for outputFormat from []"));

    // The gain is set before the app exists. The second bus appears only if the mended pipeline
    // notices the launch.
    pipeline->setAppGain("org.example.Chat", 0.5F);
    audio.launch("org.example.Chat");
    scheduler.advance(1s);
    EXPECT_EQ(pipeline->mixerBusCount(), 2) << "it listens to the process list again";
}

TEST_F(OutputChange, ATeardownThatFailsEndsTheRebuildAtOnce) {
    startAndPlay();
    audio.fail({.call = AudioCall::destroyAggregate, .times = 1});
    headphones.makeDefaultOutput();
    // What is left of the old path blocks a new one, so the failure is announced without waiting
    // for the settle.
    EXPECT_EQ(timeUntilEvent(), 0ms);
    EXPECT_THAT(takeEvents(),
                ElementsAre("failed for defaultOutput from [speakers]: aggregate teardown failed" + failureStatus));
    EXPECT_FALSE(pipeline->isRebuildPending());

    // The next change tries again after the short 150 ms, and this time the teardown succeeds.
    speakers.makeDefaultOutput();
    EXPECT_EQ(timeUntilEvent(), 150ms) << "no settle while something is left behind";
    EXPECT_TRUE(pipeline->isRunning());
}

TEST_F(OutputChange, RequestsCoalesceAndTheLatestReasonWins) {
    startAndPlay();
    EXPECT_TRUE(pipeline->restartManually());
    // Returns false because a rebuild is already pending, and the request joins it.
    EXPECT_FALSE(pipeline->restartManually());
    audio.dropCycle();
    scheduler.advance(90ms);
    // The later request takes over the pending rebuild along with its reason. The cycle dropped
    // while waiting is charged to that one rebuild.
    pipeline->replaceMixerGains({{playerKey, 1}}, {}, 1);
    scheduler.advance(2s);
    EXPECT_THAT(takeEvents(), ElementsAre("rebuilt for mixerTopology from [speakers]"));
    EXPECT_EQ(pipeline->snapshot().lastDeviceRebuildDurationMilliseconds, 250);
    EXPECT_EQ(pipeline->snapshot().lastDeviceRebuildDropoutDelta, 1);
}

TEST_F(OutputChange, ARequestedRebuildMakesFiveAttempts) {
    startAndPlay();
    audio.fail({.call = AudioCall::createAggregate});
    pipeline->restartManually();
    // The gaps are the same as after a settle, but the first attempt comes at 150 ms because the
    // output has not changed.
    EXPECT_THAT(timesOf(AudioCall::createAggregate, 10s), ElementsAre(150, 250, 350, 475, 600));
    EXPECT_THAT(takeEvents(), ElementsAre("failed for manualRestart from [speakers]: " + aggregateFailure));
}

TEST_F(OutputChange, WhatTheOwnerAsksForFromInsideAnEventIsNotLost) {
    startAndPlay();
    // The new gain is requested while the rebuild is still being announced. 950 ms leaves room for
    // the 750 ms settle and the 150 ms rebuild that follows for the mixer.
    onEvent = [&](const CapturePipelineEvent&) { pipeline->replaceMixerGains({{playerKey, 0.5F}}, {}, 1); };
    headphones.makeDefaultOutput();
    scheduler.advance(950ms);
    EXPECT_EQ(levelOn(headphones), processed * 0.5);

    // A release from the same place must win over whatever the pipeline would do after the
    // announcement.
    onEvent = [&](const CapturePipelineEvent&) { pipeline->release(); };
    speakers.makeDefaultOutput();
    scheduler.advance(5s);
    EXPECT_FALSE(audio.hasTapsOrAggregates());
}

using Parking = OutputChange;

TEST_F(Parking, AnUnsupportedOutputIsAnnouncedOnceAndServedWhenItBecomesStereo) {
    startAndPlay();
    SimulatedDevice& receiver = audio.plugIn(sampleDevices::receiver);
    receiver.makeDefaultOutput();
    scheduler.advance(5s);
    // The rate changes but the output still has six channels, so it stays parked and is not
    // announced a second time.
    receiver.setSampleRate(44100);
    scheduler.advance(5s);
    EXPECT_THAT(takeEvents(), ElementsAre("receiver is multichannel(6)"));
    EXPECT_EQ(logLines("park").at(0),
              "park: AV Receiver (receiver) reason=multichannel(6) channels=6 rate=48000 watching=true");
    EXPECT_EQ(levelOn(receiver), untouched);
    // A restart cannot help while the output itself is the obstacle, so it is refused.
    EXPECT_FALSE(pipeline->restartManually());

    receiver.setOutputChannels(2);
    scheduler.advance(1s);
    EXPECT_THAT(takeEvents(), ElementsAre("rebuilt for outputFormat from [receiver]"));
    EXPECT_EQ(pipeline->snapshot().unsupportedOutput, std::nullopt);
    EXPECT_EQ(levelOn(receiver), processed);
}

TEST_F(Parking, AStartDuringACallParksAndThrows) {
    // At 16000 Hz the headphones are taken to be in a call. The start looks at this before it
    // creates any tap, so the call is left undisturbed.
    headphones.setSampleRate(16000);
    headphones.makeDefaultOutput();
    EXPECT_EQ(captureFailureOf([&] { pipeline->start(); })->unsupportedOutput,
              UnsupportedOutput(Unsupported::CallMode{}));
    EXPECT_THAT(takeEvents(), ElementsAre("headphones is callMode"));
    EXPECT_EQ(audio.callCount(AudioCall::createProcessTap), 0);

    // The failed start is remembered: once the rate is back, the path is built without another
    // call to start.
    headphones.setSampleRate(48000);
    scheduler.advance(1s);
    EXPECT_EQ(levelOn(headphones), processed);
}

TEST_F(Parking, AnOutputThatRecoveredBeforeItWasWatchedIsTriedAgain) {
    audio.misreport(property::streamFormat(PropertyScope::output), StreamFormat::float32(48000, 1));
    // The output recovers inside the announcement, before the watch on it has begun. The pipeline
    // must therefore look at the format again after it starts watching, or it would wait for a
    // change that has already happened.
    onEvent = [&](const CapturePipelineEvent&) { audio.clearFaults(); };
    ASSERT_TRUE(captureFailureOf([&] { pipeline->start(); }));
    EXPECT_EQ(timeUntilEvent(), 150ms);
    EXPECT_THAT(takeEvents(), ElementsAre("speakers is mono", "rebuilt for outputFormat from [speakers]"));
}

using ServiceRestart = OutputChange;

TEST_F(ServiceRestart, ThePathAndItsListenersComeBackAlsoWhenIDsAreReused) {
    // New objects may get the numbers of the old ones, so an unchanged ID does not prove that a
    // path or a listener survived the restart.
    audio.reuseObjectIDs();
    startAndPlay();
    audio.restartService();
    scheduler.advance(300ms);
    EXPECT_THAT(takeEvents(), ElementsAre("service restarted, recovery=true", "rebuilt for serviceRestart from []"));
    EXPECT_EQ(levelOn(speakers), processed);
    // The old path's render storage is set aside and counted, not simply reused by the new path.
    EXPECT_EQ(pipeline->abandonedRenderStorageCount(), 1);

    // A change of output after the restart shows that the listeners were registered with the new
    // service as well.
    headphones.makeDefaultOutput();
    scheduler.advance(1s);
    EXPECT_EQ(levelOn(headphones), processed);
}

TEST_F(ServiceRestart, AStartWithoutAServiceIsMadeGoodWhenItComesUp) {
    audio.stopService();
    ASSERT_TRUE(captureFailureOf([&] { pipeline->start(); }));
    // Waiting after a failed start has no limit of twenty seconds as a restart's recovery has. The
    // service returns after a minute and the path is still built.
    scheduler.advance(60s);
    audio.startService();
    scheduler.advance(300ms);
    EXPECT_EQ(levelOn(speakers), processed);
}

TEST_F(ServiceRestart, TenAttemptsInTwentySecondsCutASettleShortAndThenItLetsGo) {
    startAndPlay();
    headphones.makeDefaultOutput();
    scheduler.advance(100ms);
    audio.fail({.call = AudioCall::createAggregate});
    audio.restartService();
    // Times count from the restart. The settle had 650 ms to go, yet the first attempt comes at
    // 250 ms. The gaps then grow to 5 s, and the last attempt is at 20 s.
    EXPECT_THAT(timesOf(AudioCall::createAggregate, 30s),
                ElementsAre(250, 500, 1000, 2000, 3000, 5000, 7000, 10000, 15000, 20000));
    EXPECT_EQ(takeEvents().back(), "failed for serviceRestart from []: " + aggregateFailure);
    EXPECT_FALSE(pipeline->followsDefaultOutput());

    audio.clearFaults();
    speakers.makeDefaultOutput();
    // After letting go the pipeline still reports a restart but no longer recovers from it, even
    // though building would work now.
    audio.restartService();
    scheduler.advance(5s);
    EXPECT_THAT(takeEvents(), ElementsAre("service restarted, recovery=false"));
}

// A service that is away takes every device with it: nothing is rebuilt on, or reported of, an output meanwhile.
TEST_F(ServiceRestart, AServiceThatIsAwayIsWaitedForAndTheSoundComesBackWithIt) {
    startAndPlay();
    // All three gaps are shorter than the twenty seconds of attempts. The return of the service
    // counts as a restart of its own and begins the schedule anew, so 300 ms is enough for its
    // first attempt at 250 ms.
    for (const Duration gap : {Duration(300ms), Duration(2s), Duration(10s)}) {
        SCOPED_TRACE(toSeconds(gap));
        audio.stopService();
        scheduler.advance(gap);
        EXPECT_THAT(takeEvents(), ElementsAre("service restarted, recovery=true"));
        audio.startService();
        scheduler.advance(300ms);
        EXPECT_THAT(takeEvents(),
                    ElementsAre("service restarted, recovery=true", "rebuilt for serviceRestart from []"));
        EXPECT_EQ(levelOn(speakers), processed);
    }
}

TEST_F(ServiceRestart, AServiceThatNeverComesBackIsLetGoAfterTheRestartsTwentySeconds) {
    startAndPlay();
    audio.stopService();
    // The attempts up to here fail silently. The one at 20 s is the last, and its error is the one
    // that gets reported.
    scheduler.advance(19s);
    EXPECT_THAT(takeEvents(), ElementsAre("service restarted, recovery=true"));
    scheduler.advance(1s);
    EXPECT_THAT(takeEvents(), ElementsAre("failed for serviceRestart from []: default output query failed (OSStatus " +
                                          std::to_string(statusNumber(AudioStatus::notRunning)) + ")"));
    EXPECT_FALSE(pipeline->followsDefaultOutput());
    EXPECT_FALSE(audio.hasTapsOrAggregates());
}

}  // namespace
}  // namespace lq
