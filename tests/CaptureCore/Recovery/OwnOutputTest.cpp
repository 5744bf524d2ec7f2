/*
 * Runs the capture pipeline on simulated audio hardware and checks when an app that plays on an
 * output other than the main one is kept out of the pipeline's tap. A test places simulated apps
 * on devices, lets virtual time pass, and then reads the first tap's description, the level on a
 * device, the rebuild count or the log. Moving an app does not change the tap at once: the
 * pipeline has to notice and rebuild, so the clock must be advanced before the result is checked.
 */
#include "CaptureCore/SimulatedPipeline.h"

namespace lq {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class OwnOutput : public SimulatedPipeline {
protected:
    static constexpr Tone callTone{.frequency = 3000, .amplitude = 0.2};

    [[nodiscard]] std::uint64_t rebuildCount() const { return pipeline->snapshot().deviceRebuildCount; }

    // Reads the first tap, so the pipeline must have built its path before this is asked.
    [[nodiscard]] bool callIsLeftAlone() const { return !audio.taps().at(0).description.hears(call.id()); }

    // Plugged in without becoming the default output, so the speakers stay the main output.
    SimulatedDevice& headphones = audio.plugIn(sampleDevices::headphones);
    SimulatedApp& call = audio.launch("org.example.Call");
};

TEST_F(OwnOutput, AnAppOnAnotherOutputIsLeftThereAlsoThroughItsPauses) {
    call.sendTo(headphones).play(callTone);
    pipeline->setAppGain("org.example.Call", 0.5F);
    startAndPlay();
    EXPECT_EQ(levelOn(headphones, callTone.frequency), callTone.amplitude);
    EXPECT_TRUE(callIsLeftAlone());
    EXPECT_THAT(scheduler.run(pipeline->runDiagnostics(0)).text(""),
                HasSubstr("SIGNATURE mixer-app-on-own-output=[org.example.Call]"));

    EXPECT_EQ(pipeline->pollMixerApps().size(), 2);
    pipeline->setAppGain("org.example.Call", 0.4F);
    pipeline->refreshMixerTopology();
    EXPECT_FALSE(pipeline->isRebuildPending()) << "no bus could be had";

    // The path is built anew while the call is silent, so the exclusion has to follow from where
    // the app sends its sound, not from whether it plays.
    call.pause();
    pipeline->restartManually();
    scheduler.advance(1s);
    player.pause();
    EXPECT_TRUE(callIsLeftAlone());
    call.play(callTone);
    EXPECT_FALSE(pipeline->anotherAppIsPlaying());
}

TEST_F(OwnOutput, AnAppThatMovesAwayIsLetGoAtOnceAndTakenBackAfterThreeSeconds) {
    call.play(callTone);
    startAndPlay();
    call.sendTo(headphones);
    EXPECT_EQ(timeUntilEvent(), 150ms);
    scheduler.advance(200ms);
    EXPECT_TRUE(callIsLeftAlone());

    // The 200 ms already passed plus 2950 ms make 3150 ms since the first rebuild was reported:
    // three seconds, and the 150 ms the first rebuild took.
    call.followDefaultOutput();
    EXPECT_EQ(timeUntilEvent(), 2950ms);
    scheduler.advance(100ms);
    EXPECT_EQ(levelOn(speakers, callTone.frequency), callTone.amplitude / 2);
    EXPECT_THAT(logLines("own output: a "),
                ElementsAre("own output: a process started to play on another output; one rebuild",
                            "own output: a left-alone process plays on the main output only; one rebuild"));
}

TEST_F(OwnOutput, FourRebuildsAMinuteAreAllowedAndTheRestWaitTheirTurn) {
    startAndPlay();
    for (int index = 0; index < 6; ++index) {
        audio.launch(fmt::format("org.example.App{}", index)).sendTo(headphones).play(callTone);
        scheduler.advance(1s);
    }
    audio.fastForward(53s);
    EXPECT_EQ(rebuildCount(), 4);
    EXPECT_THAT(logLines("own output: rebuild refused"),
                ElementsAre("own output: rebuild refused, 4 already in the last 60 s"));

    // By now 61 s have passed since the first app came, so its rebuild has left the 60 s window.
    // The single rebuild this frees takes in both apps that were waiting.
    scheduler.advance(2s);
    EXPECT_EQ(rebuildCount(), 5);
    EXPECT_EQ(audio.taps().at(0).description.processes.size(), 7) << "all six, and this process";
}

TEST_F(OwnOutput, APathThatDoesNotStartWithAppsLeftAloneIsBuiltWithoutThemOnThatOutput) {
    call.sendTo(headphones).play(callTone);
    pipeline->start();
    audio.stallCurrentAggregates();
    EXPECT_EQ(timeUntilEvent(), 3150ms);
    scheduler.advance(10s);
    EXPECT_EQ(rebuildCount(), 1);
    EXPECT_EQ(levelOn(speakers), processed);
    EXPECT_FALSE(callIsLeftAlone());

    // Giving up on exclusions holds for the output where the path failed to start; on a new
    // default output the call is left alone again.
    audio.plugIn(sampleDevices::headset).makeDefaultOutput();
    scheduler.advance(1s);
    EXPECT_TRUE(callIsLeftAlone());
}

TEST_F(OwnOutput, APathWithNothingToPlayIsNotSuspectedUntilATappedAppPlays) {
    player.pause();
    call.sendTo(headphones).play(callTone);
    pipeline->start();
    audio.stallCurrentAggregates();
    audio.fastForward(40s);
    EXPECT_EQ(rebuildCount(), 0);

    player.play(tone);
    // Counted from the start: 40 s + 23.15 s = 61 s + 2 s + 150 ms for the rebuild.
    EXPECT_EQ(timeUntilEvent(), 23150ms) << "the look of the 61st second, and two more";
}

TEST_F(OwnOutput, ASystemTapThatRefusesTheExclusionsIsMadeWithoutThemForGood) {
    call.sendTo(headphones).play(callTone);
    audio.fail({.call = AudioCall::createProcessTap, .times = 1});
    startAndPlay();
    // A second app on the headphones would call for a rebuild if exclusions were still in use; the
    // absence of events shows that they are not tried again.
    audio.launch("org.example.Another").sendTo(headphones).play(callTone);
    scheduler.advance(5s);
    EXPECT_THAT(takeEvents(), IsEmpty());
    EXPECT_EQ(levelOn(speakers), processed);
}

TEST_F(OwnOutput, NothingIsLeftAloneBesideAnOutputOfUnknownKind) {
    speakers.change([](DeviceDescription& device) { device.transportType = 0; });
    call.sendTo(headphones).play(callTone);
    startAndPlay();
    EXPECT_FALSE(callIsLeftAlone());
}

}  // namespace
}  // namespace lq
