/*
 * Drives the pipeline through random mixtures of owner requests and audio failures, then checks
 * that it can still be brought back to order. Each round ends with the faults removed and time to
 * settle, after which no app may be left muted unnoticed and a fresh start must process sound. The
 * random choices come from one seeded generator, so a failing seed can be run again.
 */
#include "CaptureCore/SimulatedPipeline.h"

#include <random>

namespace lq {
namespace {

/// Misfortunes and requests in orders that nobody thought of, each run fixed by its seed.
class Misfortunes : public SimulatedPipeline, public testing::WithParamInterface<unsigned> {
protected:
    Misfortunes() {
        // A stale ID may now name a new object, which exposes code that relies on an ID alone.
        audio.reuseObjectIDs();
        // An owner that answers events with requests of its own.
        onEvent = [this](const CapturePipelineEvent&) {
            if (pick(4) == 0)
                oneOf(requests);
        };
    }

    // The count must not be zero, because it is the divisor. Adding or removing a call shifts all
    // later choices, so a seed then stands for a different run.
    std::size_t pick(std::size_t count) { return random() % count; }
    // Steps may throw, as a start on an unsupported output does. The failure is caught here
    // because it is an expected result and must not end the run.
    void oneOf(const std::vector<std::function<void()>>& steps) { captureFailureOf(steps[pick(steps.size())]); }

    std::mt19937 random{GetParam()};
    SimulatedDevice& headset = audio.plugIn(sampleDevices::headset);
    SimulatedApp& chat = audio.launch("org.example.Chat");

    const std::vector<std::function<void()>> requests{
        [this] { pipeline->start(); },
        [this] { pipeline->start(true); },
        [this] { pipeline->release(); },
        [this] { pipeline->restartManually(); },
        [this] { pipeline->listenForSound(); },
        [this] { pipeline->willSleep(); },
        [this] { pipeline->didWake(); },
        [this] {
            pipeline->replaceMixerGains({{pick(2) != 0 ? playerKey : "org.example.Chat", 1}}, {}, 1);
        },
    };

    const std::vector<std::function<void()>> misfortunes{
        [this] { (pick(2) != 0 ? speakers : headset).makeDefaultOutput(); },
        [this] { speakers.setSampleRate(pick(2) != 0 ? 44100 : 48000); },
        [this] { headset.setOutputChannels(pick(2) != 0 ? 2 : 6); },
        [this] { audio.restartService(); },
        [this] { chat.sendTo(pick(2) != 0 ? speakers : headset).play(); },
        [this] { audio.launchHelperOf(pick(2) != 0 ? player : chat); },
        [this] { processorRefuses = pick(3) == 0; },
        [this] {
            // Picks among the calls from the first enumerator up to and including stopIOProc. The
            // fault starts after 0 to 2 further calls and lasts for 1 to 3.
            const auto call = static_cast<AudioCall>(pick(static_cast<std::size_t>(AudioCall::stopIOProc) + 1));
            audio.fail({.call = call, .after = static_cast<int>(pick(3)), .times = 1 + static_cast<int>(pick(3))});
        },
    };
};

TEST_P(Misfortunes, NeverLeaveTheMachineMutedUnannouncedNorKeepAStartFromWorking) {
    for (int round = 0; round < 20; ++round) {
        for (int step = 0; step < 15; ++step) {
            oneOf(pick(3) == 0 ? requests : misfortunes);
            // The pauses fall on both sides of the pipeline's own delays: 160 ms is just past the
            // 150 ms of a requested rebuild, and 800 ms just past the 750 ms settle after a change
            // of output.
            audio.fastForward(std::array{0ms, 20ms, 160ms, 800ms}[pick(4)]);
        }
        // The owner is silenced while the pipeline recovers, as its random requests could release
        // or restart it in the middle of the check. It is put back at the end of the round.
        const auto owner = std::exchange(onEvent, nullptr);
        audio.clearFaults();
        processorRefuses = false;
        chat.pause();
        speakers.makeDefaultOutput();
        audio.fastForward(40s);  // Longer than any hold.

        const bool isMuted = std::ranges::any_of(audio.taps(), [](const auto& tap) { return tap.description.isMuted; });
        // A muted tap is acceptable while the pipeline runs, or when it admits that its release is
        // incomplete. Otherwise the apps would be silent with nobody knowing why.
        ASSERT_TRUE(!isMuted || pipeline->isRunning() || pipeline->releaseIsIncomplete()) << "round " << round;

        pipeline->release();
        startAndPlay();
        ASSERT_EQ(levelOn(speakers), processed) << "round " << round;
        onEvent = owner;
    }
    // Destroying the pipeline must remove every tap and aggregate, including those left over from
    // failed releases in any round.
    pipeline.reset();
    EXPECT_FALSE(audio.hasTapsOrAggregates());
}

INSTANTIATE_TEST_SUITE_P(Seed, Misfortunes, testing::Values(1U, 2U, 3U, 211U));

}  // namespace
}  // namespace lq
