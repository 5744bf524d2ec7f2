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

    ControllerOnServer() {
        audio.selectPreset(audio.importParametricText("Filter 1: ON PK Fc 1000 Hz Gain 6.0206 dB Q 1", "Double.txt"));
        EXPECT_EQ(audio.start(), AudioStartResult::started);
    }

    EventLoop loop;
    PrivateSoundServer server{loop};
    TonePlayer player{server, {.frequency = frequency, .amplitude = amplitude}};
    const std::unique_ptr<AudioSystem> system = makePipeWireAudioSystem(loop);
    TemporaryFolder home;
    MemoryPreferences preferences;
    AudioController audio{
        loop,
        *system,
        preferences,
        {.stateStore = EqualizerStateStore(home / "state.json")},
        {.openLink = nullptr, .copyText = nullptr, .crashReportLine = nullptr, .describeApp = nullptr}};
};

TEST_F(ControllerOnServer, TheMixerAndTheMetersAgreeWithWhatIsHeard) {
    OutputRecorder speakers(server);
    audio.setMetersActive(true);
    audio.setSpectrumVisible(true);
    EXPECT_NEAR(speakers.settledDecibels(frequency, 2 * amplitude), 0, 0.1);

    const std::vector<MixerRow> rows = audio.mixerModel();
    ASSERT_EQ(rows.size(), 1);
    audio.appVolumes().setGain(rows[0].key, 0.25F);
    audio.applyAppVolume(rows[0].key);
    EXPECT_NEAR(speakers.settledDecibels(frequency, amplitude / 2), 0, 0.1);

    server.waitFor("the meter", [&] { return std::abs(audio.meterFeed().frame().readoutPeakDB + 26.02) < 0.1; });
    server.waitFor("the spectrum", [&] {
        return std::abs(audio.spectrumFeed().frame().dominantFrequencyHz.value_or(0) - frequency) < 120;
    });
    EXPECT_EQ(audio.channelCount(), 2);
    EXPECT_FALSE(audio.notice());
}

TEST_F(ControllerOnServer, DevicesAndVolumesFollowTheDesktopBothWays) {
    OutputRecorder headphones(server, PrivateSoundServer::headphones);
    audio.switchDefaultDevice(SystemDeviceRole::output, PrivateSoundServer::headphones);
    EXPECT_NEAR(headphones.settledDecibels(frequency, 2 * amplitude), 0, 0.1);
    EXPECT_EQ(audio.deviceName(), "Headphones");
    EXPECT_FALSE(audio.outputSwitchTargetUID());

    EXPECT_TRUE(audio.setOutputVolume(0.3F));
    EXPECT_NEAR(server.volume(PrivateSoundServer::headphones), 0.3, 0.01);

    server.restart();
    server.waitFor("the path", [&] { return audio.lastTransition().starts_with("Audio service") && !audio.notice(); });
    EXPECT_EQ(audio.outputDevices().size(), 2);
    server.setVolume(audio.deviceUID(), 0.7);
    server.waitFor("the volume", [&] { return std::abs(audio.outputVolume() - 0.7) < 0.01; });
}

}  // namespace
}  // namespace lq
