/*
 * Runs the hand-offs of settings and samples between two real threads and looks for torn,
 * reordered or uncounted data. The data describes itself, so the receiving side can judge what it
 * got without asking the sender. The shared object is declared before its `std::jthread`, whose
 * destructor joins, so it outlives the thread even when an ASSERT leaves the test early.
 */
#include "EQCore/Curves.h"
#include "EQCore/Processing/BiquadCascade.h"
#include "support/PlanarSound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <thread>

namespace lq {
namespace {

TEST(ParameterSnapshot, AReaderNeverSeesHalfOfASetting) {
    constexpr int lastSetting = 20'000;
    ParameterSnapshot snapshot{std::vector<double>(ParameterSnapshot::capacity), false};
    const std::jthread writer{[&] {
        for (int setting = 1; setting <= lastSetting; ++setting) {
            // All values equal the setting's number and its parity is the flag, so a mix of
            // settings 7 and 8 shows as unequal values or as a wrong flag.
            snapshot.publish(std::vector<double>(ParameterSnapshot::capacity, setting), setting % 2 == 1);
        }
    }};

    ParameterSnapshot::Reading reading;
    // The reader may skip settings, but the last one stays to be read and ends the loop. The
    // initial zeros count as setting 0, hence the start at −1.
    for (int seen = -1; seen < lastSetting;) {
        if (snapshot.readIfNewer(reading)) {
            const auto setting = static_cast<int>(reading.values[0]);
            ASSERT_GT(setting, seen);
            ASSERT_EQ(std::ranges::count(reading.values, setting), std::ssize(reading.values));
            ASSERT_EQ(reading.isBypassed, setting % 2 == 1);
            seen = setting;
        }
    }
}

TEST(SpectrumSampleBuffer, EveryPairArrivesWholeAndInOrderOrIsCountedAsDropped) {
    constexpr std::size_t frames = 50;
    // That is 200000 samples, few enough for a float to number them exactly.
    constexpr std::size_t total = 4000 * frames;
    SpectrumSampleBuffer ring{256, frames, 1};
    ring.setEnabled(true);
    const std::jthread producer{[&] {
        std::array<float, frames> samples{};
        const float* const channel = samples.data();
        const ConstPlanarBuffer buffer{{&channel, 1}, frames};
        for (std::size_t start = 0; start < total; start += frames) {
            std::iota(samples.begin(), samples.end(), static_cast<float>(start));
            ring.stage(buffer);
            // The output is the negated input, so a pair joined from two different frames is
            // noticed.
            std::ranges::transform(samples, samples.begin(), std::negate{});
            ring.commit(buffer);
        }
    }};

    // 77 fits neither the 50 frames of a write nor the 256 of the ring, so the drains begin and
    // end at shifting places.
    std::array<float, 77> inputs{};
    std::array<float, 77> outputs{};
    std::size_t received = 0;
    float previous = -1;
    while (received + ring.droppedCount() < total) {
        const std::size_t count = ring.drain(inputs, outputs);
        for (std::size_t index = 0; index < count; ++index) {
            ASSERT_GT(inputs[index], previous);
            ASSERT_EQ(outputs[index], -inputs[index]);
            previous = inputs[index];
        }
        received += count;
    }
    // The loop would also end above the total, if a frame were both received and counted as
    // dropped.
    EXPECT_EQ(received + ring.droppedCount(), total);
}

// The audio thread ends a wait by enabling the buffer; a consumer that gave up the wait meanwhile must find it
// disabled, or the audio thread would go on staging for nobody.
TEST(SpectrumSampleBuffer, AWaitGivenUpStaysGivenUpWhileLoudSoundArrives) {
    constexpr std::size_t frames = 512;
    SpectrumSampleBuffer ring{1024, frames, 1};
    const std::jthread producer{[&](const std::stop_token& stop) {
        // Loud only at the end, so that the whole scan lies between seeing the wait and ending it.
        std::array<float, frames> samples{};
        samples.back() = 0.5F;
        const float* const channel = samples.data();
        const ConstPlanarBuffer buffer{{&channel, 1}, frames};
        while (!stop.stop_requested()) {
            ring.stage(buffer);
            ring.commit(buffer);
        }
    }};
    for (int wait = 0; wait < 2000; ++wait) {
        // Even rounds give the producer time to see the wait, odd ones give it up at once.
        ring.awaitSound(0.1F);
        if (wait % 2 == 0)
            std::this_thread::yield();
        ring.setEnabled(false);
        // A buffer or two more from the audio thread, which must leave it as it is.
        for (int spin = 0; spin < 50; ++spin)
            std::this_thread::yield();
        ASSERT_FALSE(ring.isEnabled()) << "after " << wait << " waits";
    }
}

TEST(BiquadCascade, TheMainThreadEditsAndWatchesWhileTheAudioThreadPlays) {
    constexpr int frames = 128;
    BiquadCascade cascade{Curves::flat(), 48000, 2, frames};
    std::atomic<int> editCount = 0;
    const std::jthread audio{[&] {
        auto input = PlanarSound::noise(2, frames, 0.1F);
        auto output = input;
        const auto play = [&] { return cascade.process(input.pointers().data(), output.pointers().data(), frames); };
        bool wasAlwaysValid = true;
        while (editCount < 100) {
            wasAlwaysValid = play() && wasAlwaysValid;
        }
        EXPECT_TRUE(wasAlwaysValid);
        // The NaN goes unnoticed while a bypassed setting plays, as after edits 0, 6 and 12, so
        // the main thread must go on editing until an audible setting trips the watchdog and ends
        // both loops.
        input.channels[0][0] = NAN;
        while (play()) {  // A bypassed buffer is passed on unchecked.
        }
    }};

    std::array<float, 1024> inputs{};
    std::array<float, 1024> outputs{};
    for (int edit = 0; !cascade.isWatchdogTripped(); editCount = ++edit) {
        cascade.update(edit % 2 == 0 ? Curves::jagged(-6, edit % 3 == 0) : Curves::uniform(-4));
        cascade.spectrumBuffer().setEnabled(edit % 5 != 0);
        cascade.spectrumBuffer().drain(inputs, outputs);
    }
}

}  // namespace
}  // namespace lq
