/*
 * Checks that per-app gains give apps their own buses in a simulated pipeline, and what is heard
 * while the path is rebuilt to make them. Tests launch simulated apps, set gains through
 * giveBusTo, and then move the virtual clock, since a rebuild comes a delay after its request.
 * Results are read as levels on the speakers, event lines, log lines and the taps that remain. The
 * rebuild hold tests share the fixture and follow the old path's tap from the rebuild until it is
 * let go.
 */
#include "CaptureCore/SimulatedPipeline.h"

namespace lq {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PipelineMixer : public SimulatedPipeline {
protected:
    // Expected levels are 0.2, halved by the processing, times the bus gain: 0.2 * 0.5 * 0.1 =
    // 0.01 on the shared bus, 0.2 * 0.5 * 0.5 = 0.05 on a bus of its own.
    static constexpr Tone chatTone{.frequency = 3000, .amplitude = 0.2};
    static inline const std::string chatKey = "org.example.Chat";

    // The second call asks for the rebuild that a new bus needs. An app that already has its bus
    // takes a new gain without one.
    void giveBusTo(const std::string& key, float gain) {
        pipeline->setAppGain(key, gain);
        pipeline->refreshMixerTopology();
    }
};

TEST_F(PipelineMixer, AnAppFollowsItsOwnGainAndTheRestFollowOtherApps) {
    audio.launch(chatKey).play(chatTone);
    startAndPlay();
    giveBusTo(playerKey, 0.5F);
    EXPECT_EQ(timeUntilEvent(), 150ms);
    pipeline->setEverythingElseGain(0.1F);
    scheduler.advance(100ms);
    EXPECT_THAT(pipeline->mixerBusAppKeys(), ElementsAre(playerKey));
    EXPECT_EQ(levelOn(speakers), processed * 0.5);
    EXPECT_EQ(levelOn(speakers, chatTone.frequency), 0.01);

    giveBusTo(playerKey, 0);
    EXPECT_FALSE(pipeline->isRebuildPending());
    // The refused 1.5 leaves the earlier 0 in force, as the silent speakers show below.
    EXPECT_TRUE(captureFailureOf([&] { pipeline->setAppGain(playerKey, 1.5F); }));
    scheduler.advance(30ms);
    EXPECT_EQ(levelOn(speakers), 0);
    EXPECT_THAT(takeEvents(), ElementsAre("rebuilt for mixerTopology from [speakers]"));
}

TEST_F(PipelineMixer, ABusFollowsItsAppsProcessesAsTheyComeAndGo) {
    startAndPlay();
    giveBusTo(chatKey, 0.5F);
    EXPECT_FALSE(pipeline->isRebuildPending()) << "the app does not run";

    SimulatedApp& chat = audio.launch(chatKey);
    // The helper starts 50 ms after its app, yet one rebuild covers both, and the app without a
    // gain adds none.
    scheduler.advance(50ms);
    audio.launchHelperOf(chat).play(chatTone);
    audio.launch("org.example.Unadjusted");
    scheduler.advance(1s);
    EXPECT_EQ(levelOn(speakers, chatTone.frequency), 0.05);
    EXPECT_THAT(takeEvents(), ElementsAre("rebuilt for processList from [speakers]"));

    audio.launch("org.example.Another").quit();
    scheduler.advance(1s);
    EXPECT_THAT(takeEvents(), IsEmpty());
}

// Sixteen buses are one for everything else and fifteen for apps. The app adjusted longest ago
// loses its bus, so App0 goes first, and adjusting it again pushes out App1.
TEST_F(PipelineMixer, TheSixteenthAppIsEvictedUntilItIsAdjustedAgain) {
    for (int index = 0; index < 16; ++index) {
        const std::string key = fmt::format("org.example.App{}", index);
        audio.launch(key);
        pipeline->setAppGain(key, 0.5F);
    }
    startAndPlay();
    EXPECT_EQ(pipeline->mixerBusCount(), 16);
    EXPECT_THAT(pipeline->lastEvictedAppKeys(), ElementsAre("org.example.App0"));

    giveBusTo("org.example.App0", 0.4F);
    timeUntilEvent();
    EXPECT_THAT(pipeline->lastEvictedAppKeys(), ElementsAre("org.example.App1"));
}

TEST_F(PipelineMixer, BusesThatFailTwiceAreNotTriedAgainUntilTheServiceRestarts) {
    startAndPlay();
    // Without a count the fault lasts until clearFaults. Four rounds ask for buses but only two
    // rebuilds happen, and the path plays on at full gain.
    audio.fail({.call = AudioCall::get, .property = property::tapList});
    for (int attempt = 0; attempt < 4; ++attempt) {
        giveBusTo(playerKey, 0.5F);
        audio.launch(fmt::format("org.example.App{}", attempt));
        scheduler.advance(1s);
    }
    EXPECT_EQ(pipeline->snapshot().deviceRebuildCount, 2);
    EXPECT_EQ(levelOn(speakers), processed);

    audio.clearFaults();
    // The gain of 0.5 is not set again: it outlives the failures and applies once the restart
    // allows another try.
    audio.restartService();
    scheduler.advance(1s);
    EXPECT_EQ(levelOn(speakers), processed * 0.5);
}

TEST_F(PipelineMixer, EnergyIsMeasuredForAsLongAsSomeoneAsksAlsoAcrossARebuild) {
    startAndPlay();
    EXPECT_FALSE(pipeline->mixerEnergySnapshot().isArmed);
    pipeline->setMixerEnergyConsumer(true, MixerEnergyConsumer::meters);
    giveBusTo(playerKey, 0.5F);
    scheduler.advance(1s);

    const MixerEnergySnapshot energy = pipeline->mixerEnergySnapshot();
    EXPECT_EQ(energy.generation, 1);
    const MixerBusEnergyReading& bus = energy.buses.at(1);
    EXPECT_EQ(bus.key, playerKey);
    // The mean square of a sine is half its squared amplitude, so 0.2 would give 0.02. The
    // player's own amplitude is expected, which places the measurement before the processing and
    // the bus gain.
    EXPECT_NEAR(bus.energySum / static_cast<double>(bus.sampleCount), tone.amplitude * tone.amplitude / 2, 1e-3);
    EXPECT_THAT(pipeline->mixerProbeNonZeroCounts(), ElementsAre(0, pipeline->snapshot().callbackCount));
    EXPECT_THAT(pipeline->pollMixerApps(), ElementsAre(PolledMixerApp{playerKey, true}));

    pipeline->setMixerEnergyConsumer(false, MixerEnergyConsumer::meters);
    EXPECT_FALSE(pipeline->mixerEnergySnapshot().isArmed);
}

using RebuildHoldTest = PipelineMixer;

TEST_F(RebuildHoldTest, NothingIsHeardUnprocessedWhileAttemptsFail) {
    startAndPlay();
    audio.fail({.call = AudioCall::createProcessTap, .times = 9});
    speakers.startRecording();
    giveBusTo(playerKey, 0.5F);
    scheduler.advance(1s);

    EXPECT_LE(speakers.stopRecording().peak(), processed);
    EXPECT_EQ(levelOn(speakers), processed * 0.5);
    EXPECT_EQ(audio.taps().size(), 2);
    EXPECT_THAT(logLines("rebuild hold"), ElementsAre("rebuild hold: began reason=mixerTopology heldTaps=1",
                                                      "rebuild hold: ended reason=firstCallback ms=340 heldTaps=1"));
}

TEST_F(RebuildHoldTest, ItEndsWhenTheNewPathHasNothingToPlay) {
    startAndPlay();
    player.pause();
    giveBusTo(playerKey, 0.5F);
    scheduler.advance(1s);
    EXPECT_THAT(logLines("rebuild hold: ended"),
                ElementsAre("rebuild hold: ended reason=newPathQuiet ms=120 heldTaps=1"));
}

TEST_F(RebuildHoldTest, ItEndsWhenTheLastAttemptFails) {
    startAndPlay();
    audio.fail({.call = AudioCall::createAggregate});
    giveBusTo(playerKey, 0.5F);
    timeUntilEvent();
    // Once the attempts run out, the hold gives way to unprocessed sound instead of lasting
    // silence.
    EXPECT_EQ(levelOn(speakers), untouched);
}

TEST_F(RebuildHoldTest, ItEndsAfterTwoSecondsHoweverOftenItIsRenewed) {
    startAndPlay();
    audio.fail({.call = AudioCall::createAggregate});
    giveBusTo(playerKey, 0.5F);
    for (int request = 0; request < 10; ++request) {
        scheduler.advance(200ms);
        audio.announce(systemAudioObject, property::defaultOutputDevice);
    }
    // The hold begins 150 ms after the request, so its 2000 ms end at 2150 ms. The loop and this
    // step reach 2149 ms, and the announcements have not moved the deadline.
    scheduler.advance(149ms);
    EXPECT_EQ(audio.taps().size(), 1);
    scheduler.advance(1ms);
    EXPECT_THAT(logLines("rebuild hold: ended"), ElementsAre("rebuild hold: ended reason=deadline ms=2000 heldTaps=1"));
}

TEST_F(RebuildHoldTest, AHeldTapThatWillNotGoIsQuarantined) {
    startAndPlay();
    // The fault is used up by the first destroy, so release can remove the tap that was left over.
    audio.fail({.call = AudioCall::destroyProcessTap, .times = 1});
    giveBusTo(playerKey, 0.5F);
    scheduler.advance(1s);
    EXPECT_TRUE(pipeline->releaseIsIncomplete());
    pipeline->release();
    EXPECT_FALSE(audio.hasTapsOrAggregates());
}

}  // namespace
}  // namespace lq
