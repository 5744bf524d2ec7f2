/*
 * Checks how the pipeline learns that the audio system has calmed down after a break. The watcher
 * listens to devices, streams and processes of a simulated system and reports each change as a
 * noise with its instant; the gate turns the break and the latest noise into a deadline for quiet.
 * The two are tested apart, and here the watcher's callback merely collects what it is given.
 * Noises are delivered through the scheduler, so a test has to run its pending work before looking
 * at them.
 */
#include "CaptureCore/Recovery/Settle/SystemSettleHAL.h"
#include "CaptureCore/Recovery/Settle/TransitionSettleGate.h"
#include "CaptureCore/Recovery/Settle/TransitionSettleWatcher.h"
#include "support/SimulatedAudioSystem.h"

#include <gmock/gmock.h>

namespace lq {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using enum SettleNoiseSource::Kind;
using Noise = SettleNoiseSource;

// The deadline is the later of 750 ms after the break and 500 ms after the latest noise. A noise
// at 100 ms gives max(750, 600) = 750; one at 600 ms gives max(750, 1100) = 1100. Noise from
// before the break is ignored, and an older noise reported late does not pull the deadline back.
TEST(TransitionSettleGate, WaitsAfterTheBreakAndAfterTheLatestNoise) {
    const Instant broke{100s};
    TransitionSettleGate gate{.breakInstant = broke};
    gate.noteNoise(broke - 1ms);
    EXPECT_EQ(gate.lastNoise, std::nullopt);
    gate.noteNoise(broke + 100ms);
    EXPECT_EQ(gate.quietDeadline(), broke + 750ms);

    gate.noteNoise(broke + 600ms);
    gate.noteNoise(broke + 200ms);
    EXPECT_EQ(gate.quietDeadline(), broke + 1100ms);
}

class SettleWatcher : public testing::Test {
protected:
    /// The noises since the last look.
    std::vector<Noise> heard() {
        scheduler.runPending();
        return std::exchange(noises, {});
    }

    VirtualScheduler scheduler;
    SimulatedAudioSystem audio{scheduler};
    SimulatedDevice& speakers = audio.plugIn(sampleDevices::speakers);
    SimulatedDevice& headphones = audio.plugIn(sampleDevices::headphones);
    SimulatedApp& player = audio.launch("org.example.Player");
    std::vector<Noise> noises;
    Instant lastNoiseAt;
    SystemSettleHAL hal{audio};
    // Declared last so that it is destroyed first, while the HAL, the scheduler and the members
    // its callback writes to still exist.
    TransitionSettleWatcher watcher{hal, scheduler, [this](Instant instant, Noise noise) {
                                        lastNoiseAt = instant;
                                        noises.push_back(noise);
                                    }};
};

TEST_F(SettleWatcher, ReportsEachChangeWithItsSourceAndInstant) {
    watcher.start(speakers.id());
    scheduler.advance(1s);
    EXPECT_THAT(heard(), IsEmpty());

    player.play();
    EXPECT_THAT(heard(), UnorderedElementsAre(Noise{processOutput, player.id()}, Noise{deviceRunning}));
    EXPECT_EQ(lastNoiseAt, scheduler.now());

    speakers.setSampleRate(44100);
    // One change of rate arrives as three noises, which are passed on unmerged.
    EXPECT_THAT(heard(), ElementsAre(Noise{deviceFormat}, Noise{deviceFormat}, Noise{deviceFormat}));

    audio.plugIn(sampleDevices::headset);
    EXPECT_THAT(heard(), ElementsAre(Noise{deviceList}));

    // Neither a device that is not being watched nor this process's own playback counts as noise.
    headphones.setSampleRate(44100);
    audio.ownProcess().play();
    EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(SettleWatcher, FollowsProcessesStreamsAndTheDefaultOutput) {
    watcher.start(speakers.id());
    SimulatedApp& newcomer = audio.launch("org.example.Chat");
    EXPECT_THAT(heard(), ElementsAre(Noise{processList}));
    newcomer.play();
    EXPECT_THAT(heard(), Contains(Noise{processOutput, newcomer.id()}));

    // The headphones are the output that remains, so from here on their streams must be watched
    // although start() was given the speakers.
    speakers.unplug();
    EXPECT_THAT(heard(), Contains(Noise{deviceList}));

    // The output's stream is replaced, and then only the new stream's format changes.
    headphones.setOutputChannels(0);
    headphones.setOutputChannels(2);
    EXPECT_THAT(heard(), Contains(Noise{deviceFormat}));
    headphones.change([](DeviceDescription& device) { device.outputFormat = StreamFormat::float32(44100, 2); });
    EXPECT_THAT(heard(), ElementsAre(Noise{deviceFormat}, Noise{deviceFormat}));
}

TEST_F(SettleWatcher, OnceNarrowedItHearsOnlyTheProcessesItKnew) {
    watcher.start(speakers.id());
    speakers.setSampleRate(44100);
    // The rate change above has not been delivered yet, and narrowing drops it. The second start()
    // must not widen the watch again.
    watcher.narrowToProcesses();
    watcher.start(speakers.id());

    audio.plugIn(sampleDevices::headset);
    audio.launch("org.example.Chat").play();
    player.play();
    EXPECT_THAT(heard(), ElementsAre(Noise{processOutput, player.id()}));
}

TEST_F(SettleWatcher, StoppingRemovesEveryListenerAndSilencesThoseThatStay) {
    watcher.start(speakers.id());
    // Starting again for another device without a stop must not leave listeners of the first start
    // behind.
    watcher.start(headphones.id());
    watcher.stop();
    EXPECT_EQ(audio.listenerCount(), 0);

    watcher.start(speakers.id());
    // The listeners now stay registered and still fire, so the silence has to come from the
    // watcher itself.
    audio.fail({.call = AudioCall::removeListener});
    watcher.stop();
    player.play();
    speakers.unplug();
    EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(SettleWatcher, AListenerThatCannotBeAddedLeavesTheOthersWorking) {
    audio.fail({.call = AudioCall::addListener, .property = property::devices});
    audio.fail({.call = AudioCall::addListener, .object = player.id(), .times = 1});
    watcher.start(noAudioObject);
    audio.plugIn(sampleDevices::headset);
    player.play();
    EXPECT_THAT(heard(), IsEmpty());

    // The next change of the process list tries the player again.
    audio.launch("org.example.Chat");
    // Lets the watcher handle the new process list first; until then nothing listens to the player
    // and its pause would go unheard.
    scheduler.runPending();
    player.pause();
    EXPECT_THAT(heard(), ElementsAre(Noise{processList}, Noise{processOutput, player.id()}));
}

}  // namespace
}  // namespace lq
