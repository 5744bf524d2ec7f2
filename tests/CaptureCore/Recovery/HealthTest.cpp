/*
 * Runs a simulated capture pipeline through silence, idleness, taps that hear nothing and a
 * processor that refuses buffers, and checks how each is recovered from. Time is virtual: a test
 * starts the pipeline, causes the trouble, moves the clock and reads the events the pipeline
 * announced. The level on the speakers then tells whether sound passes processed, or untouched
 * because the path was let go. Several limits are tested one step short of the mark and again on
 * it, so exact times matter throughout.
 */
#include "CaptureCore/SimulatedPipeline.h"

namespace lq {
namespace {

using testing::ElementsAre;

using SilentStall = SimulatedPipeline;

TEST_F(SilentStall, ThirtySecondsOfSilenceAfterAudioRebuildButNotTwiceInTwoMinutes) {
    pipeline->start();
    scheduler.advance(2s);
    audio.deafenCurrentTaps();
    // The thirty seconds are counted from the last audio. The rebuild follows 150 ms later, the
    // same delay that a requested rebuild has.
    audio.fastForward(30s);
    EXPECT_EQ(timeUntilEvent(), 150ms);
    EXPECT_THAT(takeEvents(), ElementsAre("rebuilt for silentStall from [speakers]"));
    scheduler.advance(1900ms);
    EXPECT_EQ(levelOn(speakers), processed);
    EXPECT_EQ(deliveredAudioCount, 2) << "once for each path";

    // The second stall comes soon after the first, and thirty silent seconds no longer suffice.
    // After 119 s the count is still 1, and one more second makes it 2.
    audio.deafenCurrentTaps();
    audio.fastForward(119s);
    EXPECT_EQ(pipeline->snapshot().silentStallRebuildCount, 1);
    audio.fastForward(1s);
    EXPECT_EQ(pipeline->snapshot().silentStallRebuildCount, 2);
}

TEST_F(SilentStall, AnAppThatSendsSilenceForMinutesCostsOneRebuild) {
    pipeline->start();
    scheduler.advance(2s);
    // The rebuilt path hears no audio either, so nothing arms the stall check again. Ten minutes
    // would hold several spans of two minutes, yet one rebuild is all that happens.
    player.playSilence();
    audio.fastForward(10min);
    EXPECT_THAT(takeEvents(), ElementsAre("rebuilt for silentStall from [speakers]"));
    player.play(tone);
    EXPECT_EQ(levelOn(speakers), processed);
}

TEST_F(SilentStall, NineBuffersInASecondAreNotAudioButTenAre) {
    player.holdStreamOpen();
    pipeline->start();
    // A buffer lasts 10 ms, so 90 ms is nine buffers and 100 ms is ten. Each round is filled up to
    // a whole second, which keeps the two bursts in separate seconds. The count is cumulative, so
    // the short burst must come first: it leaves 0, and the longer one makes it 1.
    for (const auto& [length, expected] : {std::pair{90ms, 0}, std::pair{100ms, 1}}) {
        player.play(tone);
        scheduler.advance(length);
        player.holdStreamOpen();
        scheduler.advance(1s - length);
        EXPECT_EQ(deliveredAudioCount, expected);
    }
}

using IdleRest = SimulatedPipeline;

TEST_F(IdleRest, AfterTwoQuietMinutesThePathRestsAndTheNextSoundIsWholeFromItsStart) {
    // Without this the simulated IO would not go on after the app pauses, and there would be no
    // running silence to rest from.
    audio.keepIdleAggregatesRunning();
    pipeline->start();
    scheduler.advance(1s);
    player.pause();
    audio.fastForward(120s);
    EXPECT_EQ(timeUntilEvent(), 150ms);
    audio.fastForward(10min);
    EXPECT_THAT(takeEvents(), ElementsAre("rebuilt for idle from [speakers]"));
    // No callback has reached the rebuilt path in ten minutes, which is what resting means here.
    // The rest is also kept out of the reason for the last device rebuild.
    EXPECT_EQ(pipeline->snapshot().callbackCount, 0);
    EXPECT_EQ(pipeline->snapshot().lastDeviceRebuildReason, std::nullopt);

    player.play(tone);
    // Listening to just the first 10 ms shows that waking the path neither loses the start of the
    // sound nor lets it through unprocessed.
    EXPECT_NEAR(speakers.listen(10ms).peak(), processed, 1e-3);
}

TEST_F(IdleRest, ARestThatDoesNotHoldIsNotTriedAgainUntilTheNextStart) {
    // The open stream keeps IO going although nothing is heard, so the rest that is tried after
    // two minutes cannot hold. Four more such spans fit into the ten minutes, but the count stays
    // at 1.
    player.holdStreamOpen();
    pipeline->start();
    audio.fastForward(10min);
    EXPECT_EQ(pipeline->snapshot().deviceRebuildCount, 1);
    EXPECT_THAT(scheduler.run(pipeline->runDiagnostics(0)).text(""),
                testing::HasSubstr("idleRests=1; SIGNATURE idle-rest-off"));

    pipeline->release();
    pipeline->start();
    // A new start allows resting again. 121 s covers the two minutes and the 150 ms before the
    // rebuild, and the count goes on from 1 to 2 across the release.
    audio.fastForward(121s);
    EXPECT_EQ(pipeline->snapshot().deviceRebuildCount, 2);
}

using SilentCapture = SimulatedPipeline;

TEST_F(SilentCapture, APathThatNeverHearsAPlayingAppIsReleasedAfterFifteenSecondsInARow) {
    audio.setPermission(SimulatedAudioSystem::Permission::revoked);
    pipeline->start();
    audio.fastForward(14s);
    // The pause at 14 s breaks the run. The count begins again when the app plays, so the release
    // comes 15 s after that and not 1 s after.
    player.pause();
    scheduler.advance(1s);
    player.play(tone);
    EXPECT_EQ(timeUntilEvent(), 15s);
    EXPECT_THAT(takeEvents(), ElementsAre("silent for 15 s on speakers"));
    EXPECT_FALSE(pipeline->followsDefaultOutput());
    EXPECT_EQ(levelOn(speakers), untouched);
}

TEST_F(SilentCapture, TapsThatHaveWorkedAreTrustedUntilThereWasTrouble) {
    player.playSilence();
    // Started with true, the pipeline puts up with 20 s of silence, more than the 15 s that would
    // otherwise release it. A rebuild for a new sample rate does not change this.
    pipeline->start(true);
    audio.fastForward(20s);
    speakers.setSampleRate(44100);
    audio.fastForward(20s);
    EXPECT_TRUE(pipeline->isRunning());

    pipeline->restartManually();
    // A manual restart ends that patience. 16 s leaves room for the 150 ms before the rebuild and
    // then the 15 s of silence.
    audio.fastForward(16s);
    EXPECT_EQ(takeEvents().back(), "silent for 15 s on speakers");
}

using RenderFaults = SimulatedPipeline;

TEST_F(RenderFaults, AFaultIsMendedAtOnceByANewProcessor) {
    startAndPlay();
    processorRefuses = true;
    // The fault lasts until the pipeline asks for a new processor, so only a rebuild that really
    // fetches one can mend it.
    onProvide = [&](const CaptureRenderConfiguration&) { processorRefuses = false; };
    EXPECT_EQ(timeUntilEvent(), SoundEngine::cycleLength) << "at the first buffer that was refused";
    scheduler.advance(5s);
    EXPECT_THAT(takeEvents(), ElementsAre("render fault", "rebuilt for renderFault from [speakers]"));
    EXPECT_EQ(levelOn(speakers), processed);
    EXPECT_EQ(pipeline->snapshot().renderFaultCount, 1) << "the old path's fault stays counted";
}

TEST_F(RenderFaults, FaultsThatGoOnBackOffAndThenOpenTheBreaker) {
    startAndPlay();
    processorRefuses = true;
    // The first fault is answered at once, at 10 ms. The following gaps are 250, 500, 1000 and
    // 2000 ms, doubling each time, and after the fifth rebuild the path is released so that the
    // app is heard untouched.
    EXPECT_THAT(timesOf(AudioCall::createAggregate, 10s), ElementsAre(10, 260, 760, 1760, 3760));
    EXPECT_EQ(takeEvents().back(), "abandoned after 5 on speakers");
    EXPECT_EQ(pipeline->snapshot().lastDeviceRebuildError,
              "render-fault recovery abandoned after 5 consecutive faults; the audio path was released");
    EXPECT_EQ(levelOn(speakers), untouched);

    // The processor still refuses, so the new path faults in its first cycle. That this is
    // reported as an ordinary fault shows that the earlier run was not carried over.
    pipeline->start();
    scheduler.advance(SoundEngine::cycleLength);
    EXPECT_EQ(takeEvents().at(0), "render fault") << "a start begins a new run";
}

TEST_F(RenderFaults, ARunIsForgottenAfterThirtySeconds) {
    startAndPlay();
    onProvide = [&](const CaptureRenderConfiguration&) { processorRefuses = false; };
    const auto faultEvery = [&](Duration interval) {
        // Six faults are one more than a run may have. At 31 s apart each begins a new run. At 30
        // s apart they add up: the first stands 31 s after the previous batch and starts the run,
        // and the sixth ends it.
        for (int fault = 0; fault < 6; ++fault) {
            processorRefuses = true;
            audio.fastForward(interval);
        }
    };
    faultEvery(31s);
    EXPECT_TRUE(pipeline->isRunning());
    faultEvery(30s);
    EXPECT_FALSE(pipeline->isRunning());
}

TEST_F(RenderFaults, ARebuildThatIsComingAnywayCoversAFault) {
    startAndPlay();
    onProvide = [&](const CaptureRenderConfiguration&) { processorRefuses = false; };
    pipeline->restartManually();
    // The fault falls into the wait before the manual rebuild. That rebuild brings a new processor
    // anyway, so no fault is announced and no second rebuild follows.
    processorRefuses = true;
    scheduler.advance(1s);
    EXPECT_THAT(takeEvents(), ElementsAre("rebuilt for manualRestart from [speakers]"));

    // The same holds when the pending rebuild comes from a changed format: the rate now reads back
    // as 44100, and outputFormat is the one reason reported.
    audio.misreport(property::nominalSampleRate, 44100.0);
    processorRefuses = true;
    scheduler.advance(1s);
    EXPECT_THAT(takeEvents(), ElementsAre("rebuilt for outputFormat from [speakers]"));
}

TEST_F(RenderFaults, ARecoveryThatFailsGoesOnWithTheOrdinaryAttempts) {
    startAndPlay();
    processorRefuses = true;
    onProvide = [&](const CaptureRenderConfiguration&) { processorRefuses = false; };
    audio.fail({.call = AudioCall::createAggregate, .times = 2});
    // The immediate attempt at 10 ms fails. After that the schedule of a requested rebuild
    // applies, at 150 and 250 ms from the fault, which gives 160 and 260. The two failures in
    // between are not announced.
    EXPECT_THAT(timesOf(AudioCall::createAggregate, 2s), ElementsAre(10, 160, 260));
    EXPECT_THAT(takeEvents(), ElementsAre("render fault", "rebuilt for renderFault from [speakers]"));
}

TEST_F(RenderFaults, AQuietPathHearsItsFirstFaultAtOnce) {
    player.pause();
    pipeline->start();
    scheduler.advance(1s);
    // The fault arises after a second without sound, so this covers the first buffer after quiet
    // and not one in the middle of playback.
    processorRefuses = true;
    player.play(tone);
    EXPECT_LE(timeUntilEvent(), SoundEngine::cycleLength);
}

TEST_F(RenderFaults, APathThatPlaysWellWakesTheMainThreadOnlyForTheHealthMonitor) {
    startAndPlay();
    scheduler.advance(1s);
    const std::uint64_t before = scheduler.turnCount();
    scheduler.advance(10s);
    // Ten seconds hold a thousand cycles of 10 ms, so a main thread woken for each buffer would
    // far exceed ten turns. The fault below must still arrive within one cycle, which rules out
    // leaving it to the next health check.
    EXPECT_LE(scheduler.turnCount() - before, 10U) << "one health check a second";
    processorRefuses = true;
    EXPECT_EQ(timeUntilEvent(), SoundEngine::cycleLength);
}

TEST_F(RenderFaults, AnOwnerThatReleasesOnTheNewsGetsNoRebuild) {
    startAndPlay();
    processorRefuses = true;
    // The release happens inside the fault's own announcement, before the rebuild. The pipeline
    // must notice this when the callback returns, or it would build a path nobody wants.
    onEvent = [&](const CapturePipelineEvent&) { pipeline->release(); };
    scheduler.advance(1s);
    EXPECT_THAT(takeEvents(), ElementsAre("render fault"));
    EXPECT_FALSE(audio.hasTapsOrAggregates());
}

}  // namespace
}  // namespace lq
