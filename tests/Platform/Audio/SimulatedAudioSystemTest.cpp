/*
 * Exercises the simulator's own extras: recordings, injected faults, blocked and dropped cycles,
 * fast forwarding, permissions and reused IDs. The fixture has one app playing a 440 Hz tone to
 * the speakers, and buildPath puts a muting tap and an aggregate between them, whose callback logs
 * sample times and plays the tap at half level. Time is virtual, so the expected counts and levels
 * are exact or nearly so.
 */
#include "support/SimulatedAudioSystem.h"

#include <gmock/gmock.h>

namespace lq {
namespace {

using testing::ElementsAre;

/// What the simulator can do beyond the contract that it shares with the real system.
class Simulator : public testing::Test {
protected:
    Simulator() { player.play(tone); }

    /// Mutes everything, and plays it at half the level.
    void buildPath() {
        // With an empty exclusion list the tap takes in every app, the player included.
        TapDescription description = TapDescription::globalExcluding({});
        description.isMuted = true;
        tap = *audio.createProcessTap(description);
        aggregate = *audio.createAggregate(
            {.uid = "path", .mainSubDeviceUID = speakers.uid(), .tapUIDs = {*audio.get(tap, property::tapUID)}});
        // Halving makes the path's own sound, 0.25, distinguishable from the player's direct 0.5
        // and from silence.
        const IOProcID proc = *audio.createIOProc(aggregate, [this](const IOCycle& cycle) {
            sampleTimes.push_back(*cycle.sampleTime);
            std::ranges::transform(cycle.input.back().samples, cycle.output.front().samples.begin(),
                                   [](float sample) { return sample / 2; });
        });
        // A failed assertion here leaves only buildPath; the calling test runs on.
        ASSERT_EQ(audio.startIOProc(aggregate, proc), AudioStatus::ok);
    }

    static constexpr Tone tone{.frequency = 440, .amplitude = 0.5};
    VirtualScheduler scheduler;
    // Holds on to the scheduler, so it is declared after it; the devices and apps below are
    // references obtained from it and need it built first.
    SimulatedAudioSystem audio{scheduler};
    SimulatedDevice& speakers = audio.plugIn(sampleDevices::speakers);
    SimulatedApp& player = audio.launch("org.example.Player");
    AudioObjectID tap = noAudioObject;
    AudioObjectID aggregate = noAudioObject;
    std::vector<double> sampleTimes;
};

// The player sounds for 200 ms and then pauses, while the chat tone runs for the full 300 ms.
TEST_F(Simulator, ARecordingTellsTonesApartAndWhenTheySounded) {
    audio.launch("org.example.Chat").play(Tone{.frequency = 3000, .amplitude = 0.125});
    speakers.startRecording();
    scheduler.advance(200ms);
    player.pause();
    scheduler.advance(100ms);
    const Recording heard = speakers.stopRecording();

    EXPECT_EQ(heard.duration(), 300ms);
    EXPECT_NEAR(heard.first(200ms).amplitudeAt(440), 0.5, 1e-4);
    EXPECT_NEAR(heard.last(100ms).amplitudeAt(440), 0, 1e-4);
    // An amplitude of 0.125 is 20 * log10(0.125) = -18.06 dB.
    EXPECT_NEAR(heard.decibelsAt(3000), -18.06, 0.01);
    EXPECT_EQ(heard.timeLouderThan(0.25, 440), 200ms);
}

// The fault skips one matching call and then strikes one. Reading an app's name or a device's UID
// does not match, so neither uses up the skip: the second read of the device's name fails and the
// third succeeds.
TEST_F(Simulator, AFaultStrikesOnlyTheCallsThatItNames) {
    audio.fail({.call = AudioCall::get,
                .property = property::name,
                .objectClass = AudioObjectClass::device,
                .status = AudioStatus::timedOut,
                .after = 1,
                .times = 1});
    const auto readName = [&] { return audio.get(speakers.id(), property::name).status(); };

    EXPECT_EQ(readName(), AudioStatus::ok);
    EXPECT_TRUE(audio.get(player.id(), property::name));
    EXPECT_TRUE(audio.get(speakers.id(), property::deviceUID));
    EXPECT_EQ(readName(), AudioStatus::timedOut);
    EXPECT_EQ(readName(), AudioStatus::ok);
}

TEST_F(Simulator, ATapThatCannotBeDestroyedKeepsMuting) {
    buildPath();
    audio.fail({.call = AudioCall::destroyProcessTap});
    EXPECT_EQ(audio.destroyAggregate(aggregate), AudioStatus::ok);
    // The fault names no status of its own, and the call then reports unspecified.
    EXPECT_EQ(audio.destroyProcessTap(tap), AudioStatus::unspecified);
    EXPECT_TRUE(speakers.listen().isSilent());
}

// A cycle is 480 frames. Blocking for 20 ms yields 0 and 480, the dropped cycle would have been
// 960, and the next is stamped 1440.
TEST_F(Simulator, CyclesGoOnWhileTheMainThreadBlocksAndADroppedOneIsAJump) {
    buildPath();
    scheduler.blockFor(20ms);
    audio.dropCycle();
    scheduler.advance(10ms);
    EXPECT_THAT(sampleTimes, ElementsAre(0, 480, 1440));
}

TEST_F(Simulator, FastForwardKeepsTheNumberOfCyclesAndTheSound) {
    buildPath();
    audio.fastForward(120s);
    // 120 s in cycles of 10 ms make 12000.
    EXPECT_EQ(sampleTimes.size(), 12000);
    EXPECT_NEAR(speakers.listen().amplitudeAt(440), 0.25, 1e-4);
}

TEST_F(Simulator, WithoutPermissionTapsAreRefusedOrSilent) {
    audio.setPermission(SimulatedAudioSystem::Permission::refused);
    EXPECT_EQ(audio.createProcessTap({}).status(), AudioStatus::permissionDenied);

    audio.setPermission(SimulatedAudioSystem::Permission::revoked);
    // With revoked permission the tap must still be created, since buildPath dereferences the
    // result.
    buildPath();
    EXPECT_TRUE(speakers.listen().isSilent());
    // Cycles did run, so the silence comes from the tap and not from a stopped callback.
    EXPECT_FALSE(sampleTimes.empty());
}

TEST_F(Simulator, AReusedIDDoesNotInheritListeners) {
    audio.reuseObjectIDs();
    const AudioObjectID id = speakers.id();
    int told = 0;
    ASSERT_TRUE(audio.addListener(id, property::nominalSampleRate, [&] { ++told; }));
    speakers.unplug();
    // Delivers what the unplugging left pending before another device takes over the ID.
    scheduler.runPending();
    SimulatedDevice& headphones = audio.plugIn(sampleDevices::headphones);
    headphones.setSampleRate(44100);
    scheduler.runPending();

    EXPECT_EQ(headphones.id(), id);
    // The one notice belongs to the unplugging; an inherited listener would also have counted the
    // new device's rate change.
    EXPECT_EQ(told, 1);
}

}  // namespace
}  // namespace lq
