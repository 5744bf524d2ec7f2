/*
 * Plays tones through a private sound server while the program runs, and compares what an output's
 * recorder hears with the stored presets and app volumes. Settings are stored before the launch,
 * and the server, its devices or the sleep signals are then changed under the running program.
 * Tones that play side by side on one output have different frequencies, so that one recorder can
 * tell them apart.
 */
#include "AppState/Preferences/AppVolumePreferenceStore.h"
#include "Lumaquintrel/App/ProgramTest.h"
#include "support/EqualizerFixtures.h"
#include "support/Program/StandInLogind.h"

namespace lq {
namespace {

using testing::HasSubstr;
using testing::Not;

using ProgramSound = ProgramTest;

TEST_F(ProgramSound, TheStoredPresetAndAppVolumesAreWhatIsHeard) {
    AppVolumeState volumes;
    // A gain of 0.25 is 20 * log10(0.25), about -12 dB, which is what the 12 kHz tone is checked
    // against below.
    volumes.setGain("org.example.Quiet", 0.25F);
    volumes.setMuted("org.example.Muted", true);
    FilePreferences stored = preferences();
    ASSERT_TRUE(AppVolumePreferenceStore{stored}.save(volumes));

    OutputRecorder speakers(server);
    const TonePlayer early(server, {});
    const TonePlayer muted(server, {.frequency = 6000, .appKey = "org.example.Muted"});
    RunningProgram program = launch();
    EXPECT_TRUE(hears(speakers, presetDB));
    EXPECT_TRUE(speakers.waitUntilGone(6000));

    // This player starts after the program and through another interface, so the stored volume
    // must also apply to apps that appear later. Its tone is far from 1 kHz, where the preset
    // cuts.
    const TonePlayer late(server, {.frequency = 12000, .kind = PlayerKind::pulseAudio, .appKey = "org.example.Quiet"});
    EXPECT_TRUE(hears(speakers, 20 * std::log10(0.25), 12000));
    EXPECT_TRUE(hears(speakers, presetDB));
    EXPECT_THAT(program.log(), Not(HasSubstr("notice: kind=audio")));
}

TEST_F(ProgramSound, EachOutputBringsItsOwnPreset) {
    EqualizerState state = stateWith({presetAt1kHz(1, -4), presetAt1kHz(2, 6)});
    // Each output names a preset by id: the speakers take -4 dB, the headphones +6 dB. The level
    // heard therefore tells which preset is in use.
    state.deviceProfiles = {{PrivateSoundServer::speakers, "Speakers", testID(1)},
                            {PrivateSoundServer::headphones, "Headphones", testID(2)}};
    storeState(state);
    OutputRecorder speakers(server);
    OutputRecorder headphones(server, PrivateSoundServer::headphones);
    const TonePlayer player(server, {});
    RunningProgram program = launch();
    EXPECT_TRUE(hears(speakers, -4));

    server.setDefaultOutput(PrivateSoundServer::headphones);
    EXPECT_TRUE(hears(headphones, 6));
    EXPECT_TRUE(speakers.waitUntilGone(1000));

    // With the default output gone, the sound must return to the speakers along with their preset,
    // not keep that of the headphones.
    server.removeDevice(PrivateSoundServer::headphones);
    EXPECT_TRUE(hears(speakers, -4));
}

TEST_F(ProgramSound, ItComesBackAfterTheServerHasCrashed) {
    RunningProgram program = launch();
    for (const char* moment : {"at first", "after the crash"}) {
        SCOPED_TRACE(moment);
        // Recorder and player are made anew in each round, as those of the round before were
        // connected to the server that went down. The program is launched once and has to
        // reconnect by itself.
        OutputRecorder speakers(server);
        const TonePlayer player(server, {});
        EXPECT_TRUE(hears(speakers, presetDB));
        server.restart();
    }
}

TEST_F(ProgramSound, WithoutAnOutputItSaysSoAndStartsWhenOneAppears) {
    // Both outputs go before the launch, so the program starts with nowhere to play.
    server.removeDevice(PrivateSoundServer::speakers);
    server.removeDevice(PrivateSoundServer::headphones);
    RunningProgram program = launch();
    program.waitForLog("notice: kind=audio");

    server.addOutput({.uid = "dock"});
    OutputRecorder dock(server, "dock");
    const TonePlayer player(server, {});
    // No profile was stored for this output, and the preset must be heard on it all the same.
    EXPECT_TRUE(hears(dock, presetDB));
    program.waitForLog("notice: none");
}

TEST_F(ProgramSound, ASilentPlayerIsNeverTakenForARefusedPermission) {
    // The stored answer starts out open. Silence must leave it so, and only sound that is really
    // heard may settle it.
    preferences().setString("systemAudioAccess.v1", "unproven");
    OutputRecorder speakers(server);
    TonePlayer silent(server, {.amplitude = 0});
    TonePlayer muted(server, {.frequency = 3000, .kind = PlayerKind::pulseAudio, .appKey = "org.example.Muted"});
    muted.setMuted(true);
    // Audible, but on the headphones, so the speakers' recorder must still find silence.
    const TonePlayer elsewhere(server, {.appKey = "org.example.Call", .device = PrivateSoundServer::headphones});
    RunningProgram program = launch();
    program.waitForLog("launch: finished");

    // Twice as long as the check listens to silence before it decides.
    EXPECT_TRUE(speakers.record(10s).isSilent());
    EXPECT_EQ(preferences().string("systemAudioAccess.v1"), "unproven");

    silent.setAmplitude(PlayerOptions{}.amplitude);
    EXPECT_TRUE(hears(speakers, presetDB));
    program.waitFor("the proof", [&] { return preferences().string("systemAudioAccess.v1") == "heard"; });
}

TEST_F(ProgramSound, SleepWaitsForThePathToGoDownAndWakeBringsItBack) {
    const std::string bus = environment["DBUS_SYSTEM_BUS_ADDRESS"] = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    StandInLogind logind(loop, bus);
    OutputRecorder speakers(server);
    const TonePlayer player(server, {});
    RunningProgram program = launch();

    // The second night shows that the program takes a new delay lock after waking, since it gave
    // up the first one.
    for (int night = 0; night < 2; ++night) {
        program.waitFor("the delay lock", [&] { return logind.delayLockCount() == 1; });
        StandInLogind(loop, bus, StandInLogind::Role::impostor).announceSleep();
        ASSERT_TRUE(hears(speakers, presetDB));
        ASSERT_EQ(logind.delayLockCount(), 1);

        logind.announceSleep();
        // The release tells the login service that sleep may go on, so by then the path must be
        // down and the tone gone.
        program.waitFor("the lock's release", [&] { return logind.delayLockCount() == 0; });
        EXPECT_THAT(program.log(), HasSubstr("sleep hold: willSleep"));
        EXPECT_TRUE(speakers.waitUntilGone(1000));
        logind.announceWake();
    }
    EXPECT_TRUE(hears(speakers, presetDB));
}

class ProgramBeforeTheServer : public ProgramTest {
protected:
    // The rig is built without starting its server, so the test decides when there is one to
    // connect to.
    ProgramBeforeTheServer() : ProgramTest(PrivateSoundServer::Launch::later) {}
};

TEST_F(ProgramBeforeTheServer, SaysSoAndStartsWhenTheServerAppears) {
    RunningProgram program = launch();
    program.waitForLog("notice: kind=audio");

    server.start();
    OutputRecorder speakers(server);
    const TonePlayer player(server, {});
    EXPECT_TRUE(hears(speakers, presetDB));
    program.waitForLog("notice: none");
}

}  // namespace
}  // namespace lq
