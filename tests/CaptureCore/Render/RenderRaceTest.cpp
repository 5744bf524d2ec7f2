/*
 * Runs render objects on one thread while another publishes to them or reads them. While both run,
 * the tests assert only relations that hold at any moment, such as one count never exceeding
 * another. Exact values are compared after the other thread has finished or the last set has
 * arrived.
 */
#include "CaptureCore/Diagnostics/MixerProbeSample.h"
#include "CaptureCore/Render/IOProcStorage.h"
#include "CaptureCore/Render/ReleaseProbe.h"
#include "support/StreamBuffers.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <thread>

namespace lq {
namespace {

using Streams = std::vector<StreamBuffers::Stream>;

/// Repeats `step` on a thread of its own for as long as the result is kept.
std::jthread repeatInBackground(std::function<void()> step) {
    // The jthread asks for a stop and joins when destroyed, so whatever `step` refers to must be
    // declared before it. The token is checked between steps, so a step is never cut short.
    return std::jthread{[step = std::move(step)](const std::stop_token& token) {
        while (!token.stop_requested()) {
            step();
        }
    }};
}

TEST(GainSnapshotRace, AReaderNeverSeesHalfOfOneSetAndHalfOfAnother) {
    // A float holds whole numbers exactly up to 2^24, so each set has a distinct value and the
    // comparison that ends the reading loop is exact.
    constexpr int lastSet = 200'000;
    std::vector<float> gains(maximumBusCount, 0);
    GainSnapshot snapshot{gains};
    const std::jthread writer{[&] {
        for (int set = 1; set <= lastSet; ++set) {
            std::ranges::fill(gains, static_cast<float>(set));
            snapshot.publish(gains);
        }
    }};

    GainSnapshot::Reading reading;
    while (reading.gains.front() != lastSet) {
        const GainSnapshot::Reading before = reading;
        const bool isNewer = snapshot.readIfNewer(reading);
        ASSERT_EQ(std::ranges::count(reading.gains, reading.gains.front()), std::ssize(reading.gains));
        // The reader may miss whole sets, so the generation must grow but not by one. A read that
        // finds nothing newer must leave the gains as they were.
        ASSERT_TRUE(isNewer ? reading.generation > before.generation : reading.gains == before.gains);
    }
    EXPECT_FALSE(snapshot.readIfNewer(reading));
}

TEST(RenderRace, TheMainThreadPublishesArmsAndReadsWhileTheCallbackRuns) {
    const auto counters = std::make_shared<CaptureCounters>();
    IOProcStorage storage{{.sampleRate = 48000, .busChannelOffsets = {0, 2}, .busGains = {1, 1}}, counters, {}};
    // Bus 0 sounds only on the left and bus 1 only on the right, so each output channel shows the
    // gain of one bus.
    const StreamBuffers input{Streams{{{1, 0}, 64}, {{0, 1}, 64}}};
    const StreamBuffers output{Streams{{{0, 0}, 64}}};
    {
        const auto audioThread = repeatInBackground([&] { storage.render({input.buffers(), output.buffers()}); });
        MixerProbeSample earlier = MixerProbeSample::read(&storage, 0);
        // Both sides must reach 2000, or a fast thread could finish before the other had really
        // started.
        for (int turn = 0; turn < 2000 || counters->callbacks < 2000; ++turn) {
            const float gain = static_cast<float>(turn % 5) / 4;
            ASSERT_TRUE(storage.publishGains(std::array{gain, 1 - gain}));
            storage.mixerProbe().setEnergyArmed(false);
            storage.mixerProbe().setEnergyArmed(true);
            const MixerProbeSample later = MixerProbeSample::read(&storage, 0);
            ASSERT_TRUE(MixerProbeSample::continues(earlier, later));
            earlier = later;
        }

        ASSERT_TRUE(storage.publishGains(std::array{0.25F, 0.25F}));
        for (const auto settled = counters->callbacks + 20; counters->callbacks < settled;) {
            std::this_thread::yield();
        }
    }
    // The block has ended and the audio thread has joined, so output and counters hold still.
    EXPECT_THAT(output.samples(), testing::Each(0.25F));
    EXPECT_EQ(storage.mixerProbe().nonZeroCount(1), counters->callbacks);
    EXPECT_EQ(storage.mixerProbe().rejectedGainsCount(), 0U);
}

TEST(ReleaseProbeRace, ItsCountsCanBeReadWhileItListens) {
    const auto probe = ReleaseProbe::create(0, 2, {2});
    const StreamBuffers expected{Streams{{{0, 1}, 64}}};
    const StreamBuffers unexpected{Streams{{{1}, 64}}};
    const auto audioThread = repeatInBackground([&] {
        probe->process({expected.buffers()});
        probe->process({unexpected.buffers()});
    });

    for (std::uint64_t heard = 0; heard < 2000 || !probe->layoutMismatch();) {
        // The narrowest count is read first. Callbacks that arrive between the reads can only
        // raise the later ones; in the opposite order a correct probe could fail the assertions.
        heard = probe->soundCount();
        const std::uint64_t valid = probe->validLayoutCount();
        ASSERT_LE(heard, valid);
        ASSERT_LE(valid, probe->callbackCount());
    }
}

}  // namespace
}  // namespace lq
