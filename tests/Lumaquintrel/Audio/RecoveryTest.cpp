/*
 * Takes the audio controller through refused permissions, missing outputs, a vanished sound
 * service, sleep, invalid samples and a second running copy, and checks that the equalized sound
 * comes back or that the right notice stands. A typical test breaks something in the simulated
 * system, advances the virtual clock, reads the notice, then repairs the fault and expects the 6
 * dB curve to be audible again. Tap counts and leftover taps or aggregates show whether the
 * system's audio was touched at all.
 */
#include "AppState/Preferences/LaunchStores.h"
#include "CaptureCore/Pipeline/CapturePipeline.h"
#include "support/Controller/ControllerTest.h"

#include <limits>

namespace lq {
namespace {

using testing::HasSubstr;
using Kind = StudioNotice::Kind;
using Permission = SimulatedAudioSystem::Permission;

// Construction leaves a saved preset behind and no running controller, so a test can arrange the
// system, the options and the stored access before its own controller starts.
class ControllerRecovery : public ControllerTest {
protected:
    static constexpr double curveDB = 6;

    ControllerRecovery() {
        controller().curve().selectPreset(addPreset("Mine", curveDB));
        quit();
    }

    // The full proof of recovery: the curve is heard on the device, no notice remains, and both
    // the reported device and the power control agree. A reading of 0 dB would mean sound that
    // bypasses the equalizer.
    void expectEqualizedOn(SimulatedDevice& device) {
        EXPECT_NEAR(heardDB(device), curveDB, toleranceDB);
        EXPECT_EQ(noticeKind(), std::nullopt) << noticeDetail();
        EXPECT_EQ(controller().devices().deviceUID(), device.uid());
        EXPECT_EQ(controller().status().powerControl().word(), "On");
    }

    // Works on the fixture's preferences, so a test can plant an earlier verdict before the start
    // and read back what the controller saved.
    SystemAudioAccessStore access{preferences};
};

TEST_F(ControllerRecovery, NothingIsTouchedBeforeTheAgreement) {
    AudioController& audio = controller();
    audio.status().setAwaitingLicense(true);
    EXPECT_EQ(audio.status().start(), AudioStartResult::heldBack);
    // The result is an optional message: text means the restart was refused, and an empty one that
    // it was accepted.
    EXPECT_TRUE(audio.status().restartAudio());
    EXPECT_FALSE(scheduler.run(audio.status().runDiagnostics()));
    EXPECT_EQ(system.callCount(AudioCall::createProcessTap), 0);
    EXPECT_TRUE(audio.status().isEqualizerInactive());

    audio.status().setAwaitingLicense(false);
    audio.status().setAwaitingFirstAsk(true);
    // Waiting for the first ask is not a lack of access, and unlike the licence it does not hold
    // the start back.
    EXPECT_FALSE(audio.status().needsSystemAudioAccess());
    EXPECT_EQ(audio.status().start(), AudioStartResult::started);
    EXPECT_FALSE(audio.status().isEqualizerInactive());
    expectEqualizedOn(speakers);
}

TEST_F(ControllerRecovery, WithoutTheLockItLeavesTheSoundToAnotherCopyUntilThatOneHasGone) {
    options.looksForAnotherCopy = true;
    system.runAnotherCopy(4242);
    AudioController& audio = controller();
    EXPECT_EQ(audio.status().start(), AudioStartResult::failed);
    EXPECT_EQ(system.callCount(AudioCall::createProcessTap), 0);
    // 0 dB, neither +6 nor silence: the player is still heard, without this copy's curve.
    EXPECT_NEAR(heardDB(speakers), 0, toleranceDB);
    ASSERT_EQ(noticeKind(), Kind::audioFailure);
    EXPECT_THAT(noticeDetail(), HasSubstr("Another copy of Lumaquintrel is already equalizing your sound"));
    EXPECT_EQ(audio.status().notice()->action, StudioNotice::Action::restartAudio);

    // A restart looks for the other copy again and is refused before a tap is made.
    EXPECT_TRUE(audio.status().restartAudio()) << "while it still runs";
    EXPECT_EQ(system.callCount(AudioCall::createProcessTap), 0);
    system.runAnotherCopy(std::nullopt);
    EXPECT_EQ(audio.status().restartAudio(), std::nullopt);
    expectEqualizedOn(speakers);
}

TEST_F(ControllerRecovery, ACopyThatFindsAnEarlierOneOnlyOnceItsOwnPathIsMadeTakesThatPathDown) {
    options.looksForAnotherCopy = true;
    system.runAnotherCopy(4242, true);
    EXPECT_EQ(controller().status().start(), AudioStartResult::failed);
    // One tap here, against none in the test above: the other copy is found after the path was
    // built, so the path has to be removed again.
    EXPECT_EQ(system.callCount(AudioCall::createProcessTap), 1);
    EXPECT_FALSE(system.hasTapsOrAggregates());
    EXPECT_NEAR(heardDB(speakers), 0, toleranceDB);
    ASSERT_EQ(noticeKind(), Kind::audioFailure);
    EXPECT_THAT(noticeDetail(), HasSubstr("Another copy of Lumaquintrel is already equalizing your sound"));

    // Nor does it follow the outputs any more.
    headphones.makeDefaultOutput();
    // Both the count and the absence of taps matter: a path built and torn down again would leave
    // no taps but raise the count.
    scheduler.advance(10s);
    EXPECT_EQ(system.callCount(AudioCall::createProcessTap), 1);
    EXPECT_FALSE(system.hasTapsOrAggregates());
}

TEST_F(ControllerRecovery, StartedWithNoOutputItWaitsForOne) {
    speakers.unplug();
    headphones.unplug();
    EXPECT_EQ(controller().status().start(), AudioStartResult::failed);
    EXPECT_EQ(noticeKind(), Kind::audioFailure);

    scheduler.advance(60s);
    // Plugging an output in is enough; start is not called a second time, even after a minute of
    // waiting.
    headphones.plugIn();
    settle();
    expectEqualizedOn(headphones);
}

TEST_F(ControllerRecovery, StartedBeforeTheSoundServerItWaitsForIt) {
    system.stopService();
    EXPECT_EQ(controller().status().start(), AudioStartResult::failed);
    EXPECT_EQ(noticeKind(), Kind::audioFailure);
    // Here the failure is reported because no device list was read before; a service lost while
    // running does not report it.
    EXPECT_TRUE(controller().devices().outputSwitchFailure());

    scheduler.advance(60s);
    system.startService();
    settle();
    expectEqualizedOn(speakers);
    EXPECT_EQ(controller().devices().outputDevices().size(), 2);
    EXPECT_FALSE(controller().devices().outputSwitchFailure());
}

TEST_F(ControllerRecovery, AServerThatComesBackWithoutOutputsIsNotGivenUpForGood) {
    start();
    system.stopService();
    // The outputs go while the service is down, so it comes back to an empty list instead of
    // reporting two removals.
    speakers.unplug();
    headphones.unplug();
    system.startService();
    scheduler.advance(100ms);
    EXPECT_EQ(noticeKind(), Kind::recovering);
    scheduler.advance(120s);
    // After two minutes some notice still stands, whichever it is, and a new output must
    // nevertheless bring the sound back by itself.
    EXPECT_TRUE(controller().status().notice());

    speakers.plugIn();
    settle();
    expectEqualizedOn(speakers);
}

// Nothing fails to be read while the service is away: there is nothing there to read.
TEST_F(ControllerRecovery, WhileTheServerIsAwayItIsReconnectingAndNoDeviceHasFailed) {
    const std::string reconnecting = "The system’s audio service restarted underneath Lumaquintrel. Reconnecting…";
    start();
    for (const Duration gap : {Duration(300ms), Duration(2s), Duration(10s)}) {
        SCOPED_TRACE(toSeconds(gap));
        system.stopService();
        for (int step = 0; step < 10; ++step) {
            // Ten looks per gap, from every 30 ms in the shortest to every second in the longest,
            // so that a notice that flashes up in between is likely to be caught.
            scheduler.advance(gap / 10);
            ASSERT_EQ(noticeKind(), Kind::recovering) << noticeDetail();
            EXPECT_EQ(noticeDetail(), reconnecting);
            EXPECT_FALSE(controller().devices().outputSwitchFailure());
            EXPECT_FALSE(controller().status().watchdogStoppedMessage());
            // The last known default and both devices stay listed while the service cannot be
            // asked.
            EXPECT_EQ(controller().devices().systemDefaultOutputUID(), speakers.uid());
            EXPECT_EQ(controller().devices().outputDevices().size(), 2);
        }
        system.startService();
        settle();
        expectEqualizedOn(speakers);
    }
}

TEST_F(ControllerRecovery, AServerThatNeverComesBackIsToldOfAfterTheRestartsOwnTime) {
    start();
    system.stopService();
    // Looks on both sides of the limit: still recovering after 19 seconds, given up by 20.
    scheduler.advance(19s);
    EXPECT_EQ(noticeKind(), Kind::recovering);
    scheduler.advance(1s);
    EXPECT_EQ(controller().status().watchdogStoppedMessage(),
              "The system’s audio service restarted and the equalizer could not reconnect. Your Mac is playing audio "
              "normally without it.");
    EXPECT_EQ(noticeKind(), Kind::audioStopped);
    EXPECT_FALSE(controller().devices().outputSwitchFailure());
    EXPECT_FALSE(system.hasTapsOrAggregates());
}

TEST_F(ControllerRecovery, AnUnsupportedOutputPausesTheEqualizerAndEndsAnAudition) {
    AudioController& audio = start();
    // An audition compares against the equalized sound, so it has to end when the new output
    // cannot be equalized.
    audio.curve().beginBypassAudition();
    system.plugIn(sampleDevices::receiver).makeDefaultOutput();
    settle();
    EXPECT_THAT(noticeDetail(), testing::StartsWith("AV Receiver has 6 output channels"));
    EXPECT_FALSE(audio.curve().isAuditioningBypass());
    EXPECT_FALSE(audio.curve().canCompare());

    // Switching off by hand takes precedence over the notice about the output. It is switched on
    // again so that the return to the speakers can resume the curve.
    audio.curve().setEnabled(false);
    EXPECT_EQ(audio.status().notice()->title(), "Equalizer off");
    audio.curve().setEnabled(true);
    speakers.makeDefaultOutput();
    settle();
    expectEqualizedOn(speakers);
}

TEST_F(ControllerRecovery, SleepSavesAndTheWakeBringsTheSoundBack) {
    AudioController& audio = start();
    std::vector<CaptureRebuildReason> rebuilds;
    const auto watching = audio.onOutputRebuilt.connect([&](auto reason) { rebuilds.push_back(reason); });
    audio.curve().setPreamp(-1);
    audio.status().systemWillSleep();
    // Read straight after the sleep call, with no time advanced, so the preamp must be saved
    // before that call returns.
    EXPECT_EQ(storedState().savedPresets().at(0).preampDb, -1);

    scheduler.suspendMachine(3600s);
    audio.status().systemDidWake();
    // Undoes the −1 dB, without which the level would be 5 dB instead of the expected 6.
    audio.curve().setPreamp(0);
    settle();
    expectEqualizedOn(speakers);

    EXPECT_EQ(audio.status().restartAudio(), std::nullopt);
    // The restart just accepted is still settling, so a second one is turned away. It adds no
    // rebuild: the list below holds the wake and one manual restart.
    EXPECT_EQ(audio.status().restartAudio(), "An output change is still settling.");
    settle();
    EXPECT_THAT(rebuilds, testing::ElementsAre(CaptureRebuildReason::sleepWake, CaptureRebuildReason::manualRestart));
}

TEST_F(ControllerRecovery, ARefusedTapShowsThePermissionPageUntilACheckSucceeds) {
    system.setPermission(Permission::refused);
    AudioController& audio = controller();
    EXPECT_EQ(audio.status().start(), AudioStartResult::permissionRequired);
    EXPECT_TRUE(audio.status().needsSystemAudioAccess());
    // While access is missing, the power control offers a new check instead of switching the
    // equalizer.
    EXPECT_EQ(audio.status().powerControl().press(), PowerControl::Press::checkAgain);

    system.setPermission(Permission::granted);
    // The check itself resumes the path; no further start is needed.
    audio.status().checkAgain();
    settle();
    expectEqualizedOn(speakers);
    EXPECT_EQ(audio.status().systemAudioPermissionState(), SystemAudioPermissionState::ready);
    EXPECT_EQ(access.load(), SystemAudioAccess::heard);
}

TEST_F(ControllerRecovery, SilenceBeforeAnyProofIsARefusalButAPausedPlayerIsNot) {
    // With unproven access, silence from a playing app counts as a refusal. The next test stores a
    // heard verdict and gets a mere pause.
    access.save(SystemAudioAccess::unproven);
    system.setPermission(Permission::revoked);
    player.pause();
    AudioController& audio = start();
    // Thirty seconds is well past the five-second limit, so this shows that a paused player does
    // not run the clock down.
    scheduler.advance(30s);
    EXPECT_FALSE(audio.status().needsSystemAudioAccess());

    player.play(tone);
    scheduler.advance(7s);
    EXPECT_TRUE(audio.status().needsSystemAudioAccess());
    EXPECT_THAT(audio.status().permissionReleaseReason(), testing::Optional(HasSubstr("no audio for 5 seconds")));
    EXPECT_EQ(access.load(), SystemAudioAccess::refused);
    // The released path lets the player through at its own level, so a refusal does not leave the
    // user in silence.
    EXPECT_NEAR(heardDB(speakers), 0, toleranceDB);
}

TEST_F(ControllerRecovery, SilenceAfterProofOnlyPausesUntilSoundComes) {
    access.save(SystemAudioAccess::heard);
    // A stream that is running but silent, unlike the paused player above.
    player.playSilence();
    AudioController& audio = start();
    std::vector<std::optional<StudioNotice>> notices;
    // Connected after the start, so the record covers the wait and its end and nothing earlier.
    const auto watching = audio.noticeChanged.connect([&](const auto& notice) { notices.push_back(notice); });
    scheduler.advance(20s);
    EXPECT_TRUE(audio.status().isWaitingForSound());
    EXPECT_FALSE(audio.status().needsSystemAudioAccess());

    player.play(tone);
    settle();
    expectEqualizedOn(speakers);
    // No failure may flash up on the way in or out: it would be shown, and counted.
    EXPECT_THAT(notices,
                testing::ElementsAre(testing::Optional(testing::Field(&StudioNotice::kind, Kind::waitingForSound)),
                                     std::nullopt));
}

TEST_F(ControllerRecovery, InvalidAudioIsToldForAWhileAndPersistingItStopsThePath) {
    // Each sample is NaN, which no gain or limiter can turn back into sound.
    const Sound invalid([](double, int) { return std::numeric_limits<float>::quiet_NaN(); });
    AudioController& audio = start();
    player.play(invalid);
    // Waits for the notice instead of a fixed time, so the test does not depend on how long
    // detection takes.
    ASSERT_TRUE(scheduler.advanceUntil([&] { return noticeKind() == Kind::recovering; }));
    player.play(tone);
    settle();
    EXPECT_THAT(noticeDetail(), HasSubstr("recovered on its own"));
    scheduler.advance(10s);
    expectEqualizedOn(speakers);
    // The notice has gone by now, but the verdict still remembers the mutes.
    EXPECT_EQ(audio.status().soundVerdict(), SoundVerdict::recentMutes);

    // This time the invalid sound goes on until the path stops; valid sound alone is not relied on
    // to revive it, so a restart follows.
    player.play(invalid);
    ASSERT_TRUE(scheduler.advanceUntil([&] { return noticeKind() == Kind::audioStopped; }));
    player.play(tone);
    EXPECT_EQ(audio.status().restartAudio(), std::nullopt);
    expectEqualizedOn(speakers);
}

TEST_F(ControllerRecovery, TheSoundSettlesOnceAfterTenSecondsOfAudio) {
    int settlings = 0;
    const auto watching = controller().onSoundSettled.connect([&] { ++settlings; });
    player.pause();
    start();
    // Twelve paused seconds must not count. If they did, the 8 played ones would make 20 and the
    // signal would already have come; as it is, it comes between 8 and 11 seconds of sound.
    scheduler.advance(12s);
    player.play(tone);
    scheduler.advance(8s);
    EXPECT_EQ(settlings, 0);
    scheduler.advance(3s);
    EXPECT_EQ(settlings, 1);
    // Twelve more seconds would complete a second stretch of ten, and still the signal does not
    // repeat.
    scheduler.advance(12s);
    EXPECT_EQ(settlings, 1);
}

TEST_F(ControllerRecovery, DropoutsNeedALookUntilTheyAreReset) {
    AudioController& audio = start();
    system.dropCycle();
    scheduler.advance(1s);
    EXPECT_EQ(audio.status().dropoutCount(), 1);
    EXPECT_EQ(audio.status().soundVerdict(), SoundVerdict::recentDropouts);

    // The reset clears the verdict without restarting the path.
    audio.status().resetSoundHealth();
    scheduler.advance(2s);
    EXPECT_EQ(audio.status().soundVerdict(), SoundVerdict::healthy);
}

TEST_F(ControllerRecovery, ADiagnosticsReportIsCopiedAndOutdatedByAnotherOutput) {
    // The build identity and the two lines from the desktop are given recognizable text, so the
    // copied report can be checked for them.
    options.buildIdentity = "build 42";
    desktop.rendererLine = [] { return "Renderer: software scene graph"; };
    desktop.crashReportLine = [] { return "No crashes."; };
    AudioController& audio = start();
    audio.status().beginDiagnostics();
    scheduler.advance(1s);
    // One second in, the check is still running, which the last part of this test relies on.
    EXPECT_EQ(audio.status().soundVerdict(), SoundVerdict::checking);
    settle();
    audio.status().copyDiagnosticsReport();
    EXPECT_TRUE(audio.status().diagnosticsReport().value().allStagesPassed()) << clipboard;
    EXPECT_THAT(clipboard, testing::AllOf(HasSubstr("build 42"),
                                          testing::EndsWith("\nRenderer: software scene graph\nNo crashes.")));

    headphones.makeDefaultOutput();
    settle();
    // The stages were checked on the speakers, so their result is dropped once the headphones take
    // over.
    EXPECT_FALSE(audio.status().lastDiagnosticsStops());

    audio.status().beginDiagnostics();
    scheduler.advance(1s);
    // Quits in the middle of a check, which must not leave its taps or aggregates in the system.
    quit();
    EXPECT_FALSE(system.hasTapsOrAggregates());
}

}  // namespace
}  // namespace lq
