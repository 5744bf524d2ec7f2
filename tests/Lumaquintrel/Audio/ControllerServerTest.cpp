/*
 * Runs the audio controller against a real PipeWire sound server private to the test and judges it
 * by recording what the outputs play. The fixture feeds a steady tone through a curve that doubles
 * it, so levels are checked against multiples of the tone's amplitude. Later tests take the server
 * away and bring it back, or leave it away, while a listener collects what the controller reports.
 * Because the event loop and server run in real time, results that arrive later are waited for
 * rather than read at once.
 */
#include "Lumaquintrel/Audio/AudioController.h"
#include "Platform/Audio/PipeWire/PipeWireAudioSystem.h"
#include "Platform/Storage/MemoryPreferences.h"
#include "support/Server/OutputRecorder.h"
#include "support/Server/TonePlayer.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

namespace lq {
namespace {

/// What the window does with the controller, on the real sound server.
class ControllerOnServer : public testing::Test {
protected:
    static constexpr double frequency = 1000;
    static constexpr double amplitude = 0.1;

    // The gain of 6.0206 dB is a factor of 2, since 20·log10(2) = 6.0206, and the filter sits on
    // the tone's own frequency. A tone of amplitude 0.1 is therefore heard at 0.2, which is the `2
    // * amplitude` that the tests compare with.
    ControllerOnServer() {
        audio.curve().selectPreset(
            audio.curve().importParametricText("Filter 1: ON PK Fc 1000 Hz Gain 6.0206 dB Q 1", "Double.txt"));
        EXPECT_EQ(audio.status().start(), AudioStartResult::started);
    }

    // The order of these members matters: the later ones hold or use the earlier ones, and they
    // are destroyed in reverse, so the controller goes before the audio system, the preferences
    // and the loop it refers to.
    EventLoop loop;
    PrivateSoundServer server{loop};
    TonePlayer player{server, {.frequency = frequency, .amplitude = amplitude}};
    const std::unique_ptr<AudioSystem> system = makePipeWireAudioSystem(loop);
    TemporaryFolder home;
    MemoryPreferences preferences;
    AudioController audio{
        loop, *system, preferences, {.stateStore = EqualizerStateStore(home / "state.json")}, DesktopServices::none()};
};

TEST_F(ControllerOnServer, TheMixerAndTheMetersAgreeWithWhatIsHeard) {
    OutputRecorder speakers(server);
    audio.meters().setMetersActive(true);
    audio.meters().setSpectrumVisible(true);
    // The reading is in decibels relative to the second argument, so 0 means exactly that
    // amplitude.
    EXPECT_NEAR(speakers.settledDecibels(frequency, 2 * amplitude), 0, 0.1);

    const std::vector<MixerRow> rows = audio.mixer().mixerModel();
    ASSERT_EQ(rows.size(), 1);
    // Setting the gain and applying it are two calls. A quarter of the doubled tone is 0.2 · 0.25
    // = 0.05, half the amplitude that the player sends.
    audio.mixer().appVolumes().setGain(rows[0].key, 0.25F);
    audio.mixer().applyAppVolume(rows[0].key);
    EXPECT_NEAR(speakers.settledDecibels(frequency, amplitude / 2), 0, 0.1);

    // The meter reads the level after the mixer: 20·log10(0.05) = −26.02 dB.
    server.waitFor("the meter",
                   [&] { return std::abs(audio.meters().meterFeed().frame().readoutPeakDB + 26.02) < 0.1; });
    // Without a dominant frequency yet, `value_or(0)` leaves a distance of 1000 Hz, so the wait
    // goes on. The 120 Hz margin allows for a spectrum that places the peak only roughly.
    server.waitFor("the spectrum", [&] {
        return std::abs(audio.meters().spectrumFeed().frame().dominantFrequencyHz.value_or(0) - frequency) < 120;
    });
    EXPECT_EQ(audio.devices().channelCount(), 2);
    EXPECT_FALSE(audio.status().notice());
}

TEST_F(ControllerOnServer, DevicesAndVolumesFollowTheDesktopBothWays) {
    OutputRecorder headphones(server, PrivateSoundServer::headphones);
    audio.devices().switchDefaultDevice(SystemDeviceRole::output, PrivateSoundServer::headphones);
    EXPECT_NEAR(headphones.settledDecibels(frequency, 2 * amplitude), 0, 0.1);
    EXPECT_EQ(audio.devices().deviceName(), "Headphones");
    // An empty target means that no switch is still pending.
    EXPECT_FALSE(audio.devices().outputSwitchTargetUID());

    EXPECT_TRUE(audio.devices().setOutputVolume(0.3F));
    EXPECT_NEAR(server.volume(PrivateSoundServer::headphones), 0.3, 0.01);

    server.restart();
    // Both conditions are needed: an absent notice alone could also be the state before the
    // controller noticed the restart.
    server.waitFor("the path", [&] {
        return audio.status().lastTransition().starts_with("Audio service") && !audio.status().notice();
    });
    EXPECT_EQ(audio.devices().outputDevices().size(), 2);
    // This change comes from the server's side after the restart, so it arrives only if the
    // controller follows the new server's volumes.
    server.setVolume(audio.devices().deviceUID(), 0.7);
    server.waitFor("the volume", [&] { return std::abs(audio.devices().outputVolume() - 0.7) < 0.01; });
}

/// Every notice and every failure to read the outputs that the controller tells of while it lives.
class ToldOfTroubles {
public:
    // The callbacks hold `this`, so the object has to stay where it was built.
    explicit ToldOfTroubles(AudioController& audio)
        : notices_(audio.noticeChanged.connect([this](const std::optional<StudioNotice>& notice) {
              if (notice)
                  notices.push_back(notice->detail);
          })),
          devices_(audio.devicesChanged.connect([this, &audio] {
              // A failure that still stands is added again at each device change, so the list can
              // hold repeats.
              if (const auto& failure = audio.devices().outputSwitchFailure())
                  failures.push_back(failure->title + " " + failure->detail);
          })) {}

    std::vector<std::string> notices;
    std::vector<std::string> failures;

private:
    // Declared after the vectors, the subscriptions are destroyed before them, and no callback can
    // write into a vector that is gone.
    Subscription notices_;
    Subscription devices_;
};

constexpr const char* reconnecting = "The system’s audio service restarted underneath Lumaquintrel. Reconnecting…";

// The server away for a moment, for two seconds and for ten: nothing fails to be read meanwhile, since nothing is
// there, and its return brings the equalizer back.
TEST_F(ControllerOnServer, WhileTheServerIsAwayItIsReconnectingAndNoDeviceHasFailed) {
    for (const Duration gap : {Duration(300ms), Duration(2s), Duration(10s)}) {
        SCOPED_TRACE(toSeconds(gap));
        // Made anew for each gap, so that trouble told during one round is not counted in the
        // next.
        const ToldOfTroubles told(audio);
        server.kill();
        // The server's absence is what is tried here, so it is given its time in full.
        loop.runUntil([] { return false; }, gap);
        // With no notice, the comparison is with an empty one and fails as an ordinary expectation
        // instead of throwing.
        EXPECT_EQ(audio.status().notice().value_or(StudioNotice{}).detail, reconnecting);
        // The last known default output is kept while there is no server to ask.
        EXPECT_EQ(audio.devices().systemDefaultOutputUID(), PrivateSoundServer::speakers);

        server.start();
        OutputRecorder speakers(server);
        // The expected level is that of one tone doubled, 0.1 to 0.2; a second tone sounding along
        // with it would shift the reading.
        const TonePlayer again(server, {.frequency = frequency, .amplitude = amplitude});
        EXPECT_NEAR(speakers.settledDecibels(frequency, 2 * amplitude), 0, 0.1);
        server.waitFor("the notice to go", [&] { return !audio.status().notice(); });
        // `Each` also holds for an empty list, so this only excludes other notices; that the
        // reconnecting one was shown is checked above.
        EXPECT_THAT(told.notices, testing::Each(testing::Eq(reconnecting)));
        EXPECT_THAT(told.failures, testing::IsEmpty());
        EXPECT_EQ(audio.devices().deviceName(), "Speakers");
    }
}

TEST_F(ControllerOnServer, AServerThatNeverComesBackIsToldOfAfterTheRestartsOwnTime) {
    const ToldOfTroubles told(audio);
    // Taken before the kill, so that the measured time covers the whole absence.
    const Instant killed = loop.now();
    server.kill();
    server.waitFor("the verdict", [&] { return audio.status().watchdogStoppedMessage().has_value(); });
    EXPECT_GE(loop.now() - killed, 19s);
    EXPECT_EQ(audio.status().watchdogStoppedMessage(),
              "The system’s audio service restarted and the equalizer could not "
              "reconnect. Your Mac is playing audio normally without it.");
    // The verdict comes after the reconnecting notice, not in place of it: the list must contain
    // that one at least once.
    EXPECT_THAT(told.notices, testing::Contains(reconnecting));
    EXPECT_THAT(told.failures, testing::IsEmpty());
}

}  // namespace
}  // namespace lq
