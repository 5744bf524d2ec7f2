/*
 * Tests the output and the volume of alerts from end to end: the page model passes a choice to the
 * controller, the sound server moves the streams, and recorders on the outputs measure what is
 * heard. The session manager on the server remembers the choice, so the tests also change it from
 * outside and restart either side. Changes come back asynchronously, which is why checks often
 * follow a waitFor. The measured level tells whether an alert passed through the equalizer.
 */
#include "Lumaquintrel/Audio/AudioController.h"
#include "Lumaquintrel/Studio/Devices/DevicesPageModel.h"
#include "Platform/Audio/PipeWire/PipeWireAudioSystem.h"
#include "Platform/Storage/MemoryPreferences.h"
#include "support/Server/OutputRecorder.h"
#include "support/Server/TonePlayer.h"

#include <gmock/gmock.h>

#include <cmath>

namespace lq {
namespace {

using testing::StartsWith;

constexpr auto speakers = PrivateSoundServer::speakers;
constexpr auto headphones = PrivateSoundServer::headphones;
/// Where the session manager keeps the volume of every alert, as the desktop's own system-sounds slider writes it.
constexpr auto alertSetting = "restore.stream.Output/Audio.media.role:Notification";

/// The Devices page's sound-effects row over the real controller on the real sound server. A preset doubles 1 kHz, so
/// an alert heard at twice its level was equalized, and one heard at its level was not.
class AlertsOnServer : public testing::Test {
protected:
    // The music sits well away from the bell, so a recorder can measure the two separately on one
    // output.
    static constexpr double bellFrequency = 1000;
    static constexpr double musicFrequency = 3000;
    static constexpr double amplitude = 0.1;

    AlertsOnServer() { launchProgram(); }

    void launchProgram() {
        // The page and the controller are built over the system, so they go before the assignment
        // below destroys the old one. The server, the preferences and the state file stay, which
        // makes a second call a restart of the program.
        page.reset();
        audio.reset();
        system = makePipeWireAudioSystem(loop);
        audio.emplace(loop, *system, preferences,
                      AudioControllerOptions{.stateStore = EqualizerStateStore(home / "state.json")},
                      DesktopServices::none());
        // 6.0206 dB is a factor of two, as 10^(6.0206 / 20) = 2. The preset is imported on the
        // first launch; a relaunch selects it again by the identifier kept in lift.
        if (lift.empty())
            lift = audio->curve().importParametricText("Filter 1: ON PK Fc 1000 Hz Gain 6.0206 dB Q 1", "Double.txt");
        audio->curve().selectPreset(lift);
        ASSERT_EQ(audio->status().start(), AudioStartResult::started);
        page.emplace(audio->devices(), audio->curve(), *audio, [] {});
        page->appear();
    }

    /// An alert, as a desktop plays one through its PulseAudio bridge, until it is dropped.
    [[nodiscard]] std::unique_ptr<TonePlayer> ring() {
        // The event role marks the stream as an alert, which the session manager files under
        // Notification.
        return std::make_unique<TonePlayer>(server, PlayerOptions{.frequency = bellFrequency,
                                                                  .amplitude = amplitude,
                                                                  .kind = PlayerKind::pulseAudio,
                                                                  .appKey = "",
                                                                  .properties = {{"media.role", "event"}}});
    }

    void chooseForAlerts(const std::string& uid) {
        page->chooseSoundEffects(uid);
        // The choice takes effect once the session manager has followed, so this waits until the
        // row reads it back. Tests that expect a failure call the page directly.
        server.waitFor("the alerts' output", [&] { return audio->devices().systemDefaultSoundEffectsUID() == uid; });
        EXPECT_EQ(page->switchFailure(), nullptr);
    }

    [[nodiscard]] std::string storedAlertSetting() {
        return server.run({"pw-metadata", "--name", "route-settings", "0", alertSetting});
    }

    // Members are destroyed from the last to the first: the page, the controller, the system and
    // later the server, with the loop they run on going last.
    EventLoop loop;
    PrivateSoundServer server{loop};
    TemporaryFolder home;
    MemoryPreferences preferences;
    std::unique_ptr<AudioSystem> system;
    std::optional<AudioController> audio;
    std::string lift;
    std::optional<DevicesPageModel> page;
};

TEST_F(AlertsOnServer, TheRowShowsWhereTheSessionManagerSendsAlerts) {
    EXPECT_EQ(audio->devices().systemDefaultSoundEffectsUID(), speakers);

    // With no output of their own, alerts go where the default output does.
    server.setDefaultOutput(headphones);
    server.waitFor("alerts to follow", [&] { return audio->devices().systemDefaultSoundEffectsUID() == headphones; });
    server.setDefaultOutput(speakers);
    server.waitFor("alerts to come back", [&] { return audio->devices().systemDefaultSoundEffectsUID() == speakers; });

    // Another program moves one alert, which the session manager remembers for all of them.
    const auto bell = ring();
    bell->moveTo(headphones);
    server.waitFor("the row to follow", [&] { return audio->devices().systemDefaultSoundEffectsUID() == headphones; });
    EXPECT_EQ(audio->devices().systemDefaultOutputUID(), speakers);
    server.waitFor("the session manager to remember it", [&] {
        return server.rememberedStreams().find("Notification:target=headphones") != std::string::npos;
    });
}

TEST_F(AlertsOnServer, AlertsOnTheOutputInUseAreEqualizedOnce) {
    OutputRecorder speakerSound(server);
    OutputRecorder headphoneSound(server, headphones);
    const auto bell = ring();
    // One pass through the preset makes 0.2 of 0.1. A second pass would make 0.4, about 6 dB too
    // much and far outside the tolerance of 0.1 dB.
    EXPECT_NEAR(speakerSound.settledDecibels(bellFrequency, 2 * amplitude), 0, 0.1);
    EXPECT_TRUE(headphoneSound.waitUntilGone(bellFrequency));
}

TEST_F(AlertsOnServer, AChosenOutputTakesTheAlertsOfNowAndLaterUnequalizedWhileMusicStays) {
    OutputRecorder speakerSound(server);
    OutputRecorder headphoneSound(server, headphones);
    const TonePlayer music{server, {.frequency = musicFrequency, .amplitude = amplitude}};
    auto bell = ring();
    EXPECT_NEAR(speakerSound.settledDecibels(bellFrequency, 2 * amplitude), 0, 0.1);
    // The measured level serves as the reference because the preset also touches 3 kHz a little.
    // The check against half the amplitude makes sure that the music is playing before it is
    // compared with itself.
    const double musicLevel = speakerSound.amplitudeAt(musicFrequency);
    ASSERT_GT(musicLevel, amplitude / 2);

    chooseForAlerts(headphones);
    EXPECT_NEAR(headphoneSound.settledDecibels(bellFrequency, amplitude), 0, 0.1) << "the alert of now, as it is";
    EXPECT_TRUE(speakerSound.waitUntilGone(bellFrequency)) << "heard once";
    EXPECT_NEAR(speakerSound.amplitudeAt(musicFrequency), musicLevel, musicLevel * 0.01) << "the music stays";
    EXPECT_LT(headphoneSound.amplitudeAt(musicFrequency), 1e-5);
    EXPECT_EQ(server.defaultOutput(), speakers);

    bell = ring();
    EXPECT_NEAR(headphoneSound.settledDecibels(bellFrequency, amplitude), 0, 0.1) << "the next alert";
    bell.reset();
    EXPECT_TRUE(headphoneSound.waitUntilGone(bellFrequency));

    // Back on the output in use, they are equalized again.
    chooseForAlerts(speakers);
    bell = ring();
    EXPECT_NEAR(speakerSound.settledDecibels(bellFrequency, 2 * amplitude), 0, 0.1);
    EXPECT_TRUE(headphoneSound.waitUntilGone(bellFrequency));
}

TEST_F(AlertsOnServer, AnAlertWithAMixerVolumeOfItsOwnIsStillHeardOnceOnTheirOutput) {
    OutputRecorder speakerSound(server);
    OutputRecorder headphoneSound(server, headphones);
    const auto bell = ring();
    EXPECT_NEAR(speakerSound.settledDecibels(bellFrequency, 2 * amplitude), 0, 0.1);
    const std::vector<MixerRow> rows = audio->mixer().mixerModel();
    ASSERT_EQ(rows.size(), 1);
    // The preset doubles and this gain halves, so the alert comes out at 0.1 again.
    audio->mixer().appVolumes().setGain(rows[0].key, 0.5F);
    audio->mixer().applyAppVolume(rows[0].key);
    EXPECT_NEAR(speakerSound.settledDecibels(bellFrequency, amplitude), 0, 0.1) << "equalized on its own bus";

    chooseForAlerts(headphones);
    EXPECT_NEAR(headphoneSound.settledDecibels(bellFrequency, amplitude), 0, 0.1);
    // An alert with a bus of its own must leave the speakers as well, or it would be heard twice.
    EXPECT_TRUE(speakerSound.waitUntilGone(bellFrequency));
}

TEST_F(AlertsOnServer, TheChoiceOutlastsARestartOfTheProgramAndOfTheServer) {
    chooseForAlerts(headphones);
    page->setAlertLevel(0.5F);
    // The session manager writes down what it remembers a moment later.
    server.waitFor("the choice to be written down", [&] {
        // Both values must be on record before the restarts below, or the new server could come up
        // without them.
        const std::string remembered = server.rememberedStreams();
        return remembered.find("Notification:target=headphones") != std::string::npos &&
               remembered.find("Notification:volume=0.5") != std::string::npos;
    });

    launchProgram();
    EXPECT_EQ(audio->devices().systemDefaultSoundEffectsUID(), headphones);
    EXPECT_EQ(audio->devices().alertVolume(), 0.5F);

    server.restart();
    OutputRecorder headphoneSound(server, headphones);
    const auto bell = ring();
    // The remembered volume halves the level and the headphones add no equalizing: 0.1 × 0.5 =
    // 0.05.
    EXPECT_NEAR(headphoneSound.settledDecibels(bellFrequency, amplitude / 2), 0, 0.1);
    // Once the row follows the new server, it reads there what the session manager remembers.
    server.run({"pw-metadata", "--name", "route-settings", "0", alertSetting, R"({"volume":0.4})", "Spa:String:JSON"});
    // 0.4 differs from the 0.5 set before, so a value left over from the old server cannot pass.
    server.waitFor("the row to follow the new server",
                   [&] { return std::abs(audio->devices().alertVolume() - 0.4F) < 1e-4; });
    page->appear();
    EXPECT_EQ(audio->devices().systemDefaultSoundEffectsUID(), headphones);
    EXPECT_EQ(audio->devices().systemDefaultOutputUID(), speakers);
}

TEST_F(AlertsOnServer, AnAlertOnTheOutputInUseWhileTheirOwnIsUnpluggedDoesNotMakeThemForgetIt) {
    chooseForAlerts(headphones);
    server.removeDevice(headphones);
    server.waitFor("alerts to fall back", [&] { return audio->devices().systemDefaultSoundEffectsUID() == speakers; });
    {
        // The recorder and the alert end with this block, so this alert no longer plays when the
        // headphones come back.
        OutputRecorder speakerSound(server);
        // This alert starts on the fallback while the remembered choice still names the
        // headphones, and it must not be taken for a new choice.
        const auto bell = ring();
        EXPECT_NEAR(speakerSound.settledDecibels(bellFrequency, 2 * amplitude), 0, 0.1) << "equalized meanwhile";
    }

    server.addOutput({.uid = headphones, .name = "Headphones", .priority = 900});
    server.waitFor("alerts to go back", [&] { return audio->devices().systemDefaultSoundEffectsUID() == headphones; });
    OutputRecorder headphoneSound(server, headphones);
    const auto bell = ring();
    EXPECT_NEAR(headphoneSound.settledDecibels(bellFrequency, amplitude), 0, 0.1);
}

TEST_F(AlertsOnServer, WithoutAnOutputAtLaunchTheirOutputIsLearnedWhenOneComes) {
    chooseForAlerts(headphones);
    server.waitFor("the choice to be written down", [&] {
        return server.rememberedStreams().find("Notification:target=headphones") != std::string::npos;
    });
    page.reset();
    audio.reset();
    // Both outputs go while no controller exists, so the system made next finds none to send
    // alerts to.
    server.removeDevice(speakers);
    server.removeDevice(headphones);

    system = makePipeWireAudioSystem(loop);
    EXPECT_EQ(*system->get(systemAudioObject, property::defaultSoundEffectsDevice), noAudioObject);
    // The speakers come first and have the higher priority, so the headphones are reached through
    // the remembered choice and not by rank.
    server.addOutput({.uid = speakers, .name = "Speakers", .priority = 1000});
    server.addOutput({.uid = headphones, .name = "Headphones", .priority = 900});
    server.waitFor("the alerts' output", [&] {
        const auto device = system->get(systemAudioObject, property::defaultSoundEffectsDevice);
        return device && system->get(*device, property::deviceUID).valueOr("") == headphones;
    });
}

TEST_F(AlertsOnServer, AFailedMoveSaysWhyInTheRowsWords) {
    // The server does not answer.
    server.setFrozen(true);
    // The call has to come back with a failure while the server is frozen; the server is thawed
    // right after, and the result is read then.
    page->chooseSoundEffects(headphones);
    server.setFrozen(false);
    ASSERT_NE(page->switchFailure(), nullptr);
    EXPECT_EQ(page->switchFailure()->title, "Couldn’t move alerts to Headphones");
    EXPECT_THAT(page->switchFailure()->detail, StartsWith("could not select Headphones as default sound-effects"));
    EXPECT_FALSE(page->offersRetry());
    EXPECT_EQ(audio->devices().systemDefaultSoundEffectsUID(), speakers);

    // The output went away after the row was shown.
    server.removeDevice(headphones);
    server.waitFor("the list to lose it", [&] { return page->soundEffectsDevices().size() == 1; });
    // The device has left the list, so there is no name to show: the title speaks of that device
    // and the detail gives the uid.
    page->chooseSoundEffects(headphones);
    ASSERT_NE(page->switchFailure(), nullptr);
    EXPECT_EQ(page->switchFailure()->title, "Couldn’t move alerts to that device");
    EXPECT_EQ(page->switchFailure()->detail, "That device is no longer available: headphones");
}

TEST_F(AlertsOnServer, TheAlertVolumeIsHeardAtItsLevelAndFollowsOtherPrograms) {
    EXPECT_TRUE(audio->devices().hasAlertVolumeControl());
    EXPECT_EQ(audio->devices().alertVolume(), 1) << "what a new alert plays at";
    chooseForAlerts(headphones);
    OutputRecorder headphoneSound(server, headphones);

    // A drag, whose last level is the one that stays.
    for (const float level : {0.6F, 0.4F, 0.25F})
        page->setAlertLevel(level);
    // The stored text is awaited so that the alert rung next starts at the last level of the drag,
    // not at 0.6 or 0.4.
    server.waitFor("the level to be stored", [&] { return storedAlertSetting().find("0.25") != std::string::npos; });
    const auto bell = ring();
    // A volume of 0.25 is 20 × log10(0.25) = -12.0412 dB, so 0.1 becomes 0.025: the volume scales
    // the amplitude directly.
    const double minus12dB = amplitude * std::pow(10, -12.0412 / 20);
    EXPECT_NEAR(headphoneSound.settledDecibels(bellFrequency, minus12dB), 0, 0.1);

    server.run({"pw-metadata", "--name", "route-settings", "0", alertSetting, R"({"volume":0.5})", "Spa:String:JSON"});
    EXPECT_TRUE(loop.runUntil([&] { return std::abs(audio->devices().alertVolume() - 0.5F) < 1e-4; }, 1s));
    EXPECT_TRUE(audio->devices().hasAlertVolumeControl());
}

}  // namespace
}  // namespace lq
