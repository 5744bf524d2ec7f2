/*
 * Checks per-app volumes, routes and mixer meters by listening to what comes out of simulated
 * speakers and headphones. One app, the radio, plays its own tone beside the fixture's player, so
 * a test can tell whether a change reached that app or everything else. Changes go through the
 * controller's mixer, and most tests then measure a level relative to the untouched sound, with 0
 * dB meaning unchanged.
 */
#include "AppState/Equalizer/BuiltInPresets.h"
#include "Lumaquintrel/Audio/Mixer/AppRoutes.h"
#include "Lumaquintrel/Audio/Mixer/MixerMeterFeed.h"
#include "support/Controller/ControllerTest.h"

namespace lq {
namespace {

// Half the amplitude is 20 × log10(0.5) = −6.02 dB.
constexpr double halfDB = -6.02;
constexpr double silentDB = -80;

// The flat preset keeps the equalizer out of the measured levels, so a deviation from 0 dB comes
// from a volume, a mute or a route.
class ControllerMixer : public ControllerTest {
protected:
    static constexpr Tone radioTone{.frequency = 300, .amplitude = 0.1};

    ControllerMixer() {
        radio.play(radioTone);
        start().curve().selectPreset(BuiltInPresets::flatPresetID);
    }

    // Setting the gain changes the stored volume; applying it is the separate second step that
    // takes it to the sound.
    void setRadioGain(float gain) {
        controller().mixer().appVolumes().setGain(radioKey, gain);
        controller().mixer().applyAppVolume(radioKey);
    }

    void routeRadioToHeadphones() {
        controller().mixer().routes().begin(radioKey, {headphones.uid(), headphones.name()});
        settle();
    }

    // Must stay above the app, whose initializer launches it under this key.
    const std::string radioKey = "org.example.Radio";
    SimulatedApp& radio = system.launch(radioKey);
};

TEST_F(ControllerMixer, AnAppKeepsItsOwnVolumeFromOneRunToTheNext) {
    setRadioGain(0.5F);
    quit();
    start();
    // The radio's tone is halved while the player's stays at 0 dB, so the restored gain belongs to
    // the radio alone.
    EXPECT_NEAR(heardDB(speakers, radioTone), halfDB, toleranceDB);
    EXPECT_NEAR(heardDB(speakers), 0, toleranceDB);
    EXPECT_EQ(controller().devices().channelCount(), 2);

    controller().mixer().moveAppToOtherApps(radioKey);
    EXPECT_NEAR(heardDB(speakers, radioTone), 0, toleranceDB);
    EXPECT_TRUE(controller().mixer().appVolumes().isDefault());
}

TEST_F(ControllerMixer, AnAdjustedAppStartsAtTheLevelItPlayedAtAndThenGoesItsOwnWay) {
    AudioController& audio = controller();
    audio.mixer().appVolumes().everythingElse.gain = 0.5F;
    audio.mixer().applyOtherAppsVolume();
    audio.mixer().adjustApp(radioKey);
    settle();

    // Muting everything else separates the two: the radio stays at the −6 dB it took over, and the
    // player falls silent.
    audio.mixer().appVolumes().everythingElse.isMuted = true;
    audio.mixer().applyOtherAppsVolume();
    EXPECT_NEAR(heardDB(speakers, radioTone), halfDB, toleranceDB);
    EXPECT_LT(heardDB(speakers), silentDB);
}

TEST_F(ControllerMixer, TheSixteenthAppIsRefusedByName) {
    desktop.describeApp = [](const std::string&) { return AppDescription{"Radio"}; };
    AudioController& audio = controller();
    // App0 to App14 take the fifteen places. None of them was launched, so an adjusted app counts
    // whether or not it is running.
    for (int app = 0; app < 15; ++app)
        audio.mixer().adjustApp("org.example.App" + std::to_string(app));
    audio.mixer().adjustApp(radioKey);
    EXPECT_EQ(audio.mixer().mixerNoticeMessage(),
              "Can't adjust Radio on its own: 15 apps already have their own volume. Move one to Other apps first.");
    EXPECT_EQ(audio.mixer().adjustedAppCount(), 15);

    audio.mixer().moveAppToOtherApps("org.example.App0");
    audio.mixer().adjustApp(radioKey);
    // A successful adjustment also clears the notice left by the refusal.
    EXPECT_FALSE(audio.mixer().mixerNoticeMessage());
}

TEST_F(ControllerMixer, AGainOutOfRangeIsNeitherAppliedNorSaved) {
    // The rejection arrives in two steps: the notice about applying stands at once, and after
    // settling the one about saving has replaced it. The sound stays at 0 dB throughout.
    setRadioGain(2);
    EXPECT_THAT(controller().mixer().appVolumeNoticeMessage(),
                testing::Optional(testing::StartsWith("Per-app volumes could not be applied: ")));
    settle();
    EXPECT_EQ(controller().mixer().appVolumeNoticeMessage(), "Per-app volumes could not be saved.");
    EXPECT_NEAR(heardDB(speakers, radioTone), 0, toleranceDB);
}

TEST_F(ControllerMixer, AnAppThatHasQuitKeepsItsRowAndItsName) {
    SimulatedApp& game = system.launchProcess({.name = "Fine Game",
                                               .bundleID = "org.example.Game",
                                               .executablePath = "/Applications/org.example.Game.app/bin/game"});
    game.play();
    controller().mixer().adjustApp("org.example.Game");
    settle();
    // Looks for one row with both this name and this state, so other rows do not disturb the
    // match.
    const auto gameIs = [](MixerRow::State state) {
        return testing::Contains(testing::AllOf(testing::Field(&MixerRow::displayName, "Fine Game"),
                                                testing::Field(&MixerRow::state, state)));
    };
    EXPECT_THAT(controller().mixer().mixerModel(), gameIs(MixerRow::State::applying));
    game.quit();
    settle();
    EXPECT_THAT(controller().mixer().mixerModel(), gameIs(MixerRow::State::notRunning));
}

TEST_F(ControllerMixer, TheMetersShowEachBusAndFallSilent) {
    setRadioGain(1);
    settle();
    CapturePipeline& pipeline = controller().pipeline();
    pipeline.setMixerEnergyConsumer(true, MixerEnergyConsumer::meters);
    MixerMeterFeed feed;
    // Twenty ticks of 50 ms make one second, enough for the levels to reach their steady value.
    for (int tick = 0; tick < 20; ++tick) {
        scheduler.advance(50ms);
        feed.ingest(pipeline.mixerEnergySnapshot(), 20);
    }
    // A sine of amplitude 0.1 has an RMS of −23 dBFS, on a scale of 60 dB.
    EXPECT_NEAR(feed.levels().at(radioKey), 37.0 / 60, 0.01);
    EXPECT_NEAR(feed.levels().at(""), 37.0 / 60, 0.01);

    for (int tick = 0; tick < 10; ++tick)
        feed.decay(4);
    EXPECT_TRUE(feed.isSilent());
}

TEST_F(ControllerMixer, ARoutedAppPlaysOnlyOnItsOutputAtItsOwnVolume) {
    controller().mixer().setAppRoute(radioKey, AppRouteDestination{headphones.uid(), headphones.name()});
    // The request alone has put nothing in the list at this point; the helper below begins the
    // route itself.
    EXPECT_TRUE(controller().mixer().appRoutes().empty());

    routeRadioToHeadphones();
    setRadioGain(0.5F);
    EXPECT_NEAR(heardDB(headphones, radioTone), halfDB, toleranceDB);
    EXPECT_LT(heardDB(speakers, radioTone), silentDB);

    // The route and the gain must both survive a restart of the sound service.
    system.restartService();
    scheduler.advance(10s);
    EXPECT_NEAR(heardDB(headphones, radioTone), halfDB, toleranceDB);

    controller().mixer().setAppRoute(radioKey, std::nullopt);
    // Ending the route brings the radio back to the speakers but leaves its own volume in place.
    EXPECT_NEAR(heardDB(speakers, radioTone), halfDB, toleranceDB);
    EXPECT_LT(heardDB(headphones, radioTone), silentDB);
}

TEST_F(ControllerMixer, ARouteEndsWhenItsOutputGoes) {
    routeRadioToHeadphones();
    headphones.unplug();
    settle();
    EXPECT_THAT(controller().mixer().routeNoticeMessage(), testing::Optional(testing::HasSubstr("Headphones")));
    EXPECT_NEAR(heardDB(speakers, radioTone), 0, toleranceDB);
}

TEST_F(ControllerMixer, ARouteEndsWhenItsOutputBecomesTheDefault) {
    routeRadioToHeadphones();
    headphones.makeDefaultOutput();
    settle();
    EXPECT_TRUE(controller().mixer().appRoutes().empty());
    // Two equal copies in step would read about +6 dB, so 0 dB also shows that the radio is heard
    // once.
    EXPECT_NEAR(heardDB(headphones, radioTone), 0, toleranceDB);
}

}  // namespace
}  // namespace lq
