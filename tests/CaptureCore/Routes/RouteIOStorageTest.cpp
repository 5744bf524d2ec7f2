/*
 * Calls a route's render storage directly with hand-made buffers, with no device behind it. Each
 * test gets fresh storage, publishes gains and renders blocks through the fixture, then compares
 * the output and the counters. Well-formed buffers are copied with a gradual gain; the others give
 * silence and a dropout, and a long enough run of them a fault.
 */
#include "CaptureCore/Routes/RouteIOStorage.h"
#include "support/AllocationCounter.h"
#include "support/StreamBuffers.h"

#include <gmock/gmock.h>

#include <limits>

namespace lq {
namespace {

using testing::Each;
using testing::ElementsAre;
using Streams = std::vector<StreamBuffers::Stream>;

constexpr float notANumber = std::numeric_limits<float>::quiet_NaN();
/// What an output buffer holds before the call.
constexpr float stale = 9;

class RouteRender : public testing::Test {
protected:
    // The output is taken by value, so the caller's buffers keep their stale content and the
    // rendered copy is handed back.
    StreamBuffers render(const StreamBuffers& input, StreamBuffers output, std::optional<double> sampleTime = {}) {
        storage.render({input.buffers(), output.buffers(), sampleTime});
        return output;
    }

    /// 512 frames of one value.
    std::vector<float> play(float value, std::optional<double> sampleTime = {}) {
        return render(Streams{{{value, value}, 512}}, Streams{{{stale, stale}, 512}}, sampleTime).samples();
    }

    void refuse(int count) {
        for (int call = 0; call < count; ++call)
            render({}, {});
    }

    // At most 4096 frames a buffer, at 48000 Hz, with a starting gain of 1. The reference below is
    // bound to this object, so the storage has to be declared first.
    RouteIOStorage storage{4096, 48000, 1};
    const CaptureCounters& counters = storage.counters();
};

TEST_F(RouteRender, CopiesTheTapToTheFirstOutputAndSilencesTheRest) {
    // Streams without channels are passed over, so the tap is the second input and the first
    // output is the second stream. That output has 3 frames for the tap's 2, and the last is
    // filled with zeros.
    const StreamBuffers output =
        render(Streams{{{}, 0}, {{0.1F, -0.7F}, 2}}, Streams{{{}, 0}, {{stale, stale}, 3}, {{stale, stale}, 2}});
    EXPECT_THAT(output.samples(1), ElementsAre(0.1F, -0.7F, 0.1F, -0.7F, 0, 0));
    EXPECT_THAT(output.samples(2), Each(0));

    play(0);
    EXPECT_EQ(counters.callbacks, 2U);
    EXPECT_EQ(counters.nonZeroBuffers, 1U);
    EXPECT_EQ(counters.dropouts, 0U);
}

TEST_F(RouteRender, AMuteTakes20MillisecondsAndEndsInExactSilence) {
    storage.publishGain(0);
    // Two buffers of 512 frames cover the 960 frames that 20 ms take at 48000 Hz. Frame 480 is at
    // one half, and from frame 960 on all is zero.
    std::vector<float> sound = play(1);
    std::ranges::copy(play(1), std::back_inserter(sound));
    for (std::size_t index = 0; index < sound.size(); ++index) {
        const std::size_t frame = index / 2;
        ASSERT_NEAR(sound[index], std::max(0.0, 1 - static_cast<double>(frame) / 960), 1e-6) << "frame " << frame;
    }

    // A refused gain leaves the mute in force. NaN times zero is still NaN, so a muted route has
    // to write zeros instead of multiplying.
    for (const float refusedGain : {1.5F, notANumber}) {
        storage.publishGain(refusedGain);
        EXPECT_THAT(play(notANumber), Each(0));
    }
    EXPECT_EQ(counters.nonZeroBuffers, 4U) << "it is the input that counts";
}

TEST_F(RouteRender, BuffersOfAnotherShapeGiveSilenceAndADropout) {
    struct Case {
        const char* why;
        Streams input;
        Streams output;
    };
    // The mono case below has 8 samples, as many as these 4 stereo frames, so a sample count alone
    // cannot tell the shapes apart.
    const Streams tap{{{1, 1}, 4}};
    const Streams speaker{{{stale, stale}, 4}};
    for (const auto& [why, input, output] : {
             Case{"no input", {}, speaker},
             Case{"two inputs", {{{1, 1}, 4}, {{1, 1}, 4}}, speaker},
             Case{"mono input", {{{1}, 8}}, speaker},
             Case{"input without data", {{{1, 1}, 0}}, speaker},
             Case{"over the capacity", {{{1, 1}, 4097}}, {{{stale, stale}, 4097}}},
             Case{"short output", tap, {{{stale, stale}, 3}}},
             Case{"the first output is not stereo", tap, {{{stale, stale, stale}, 4}, {{stale, stale}, 4}}},
         }) {
        SCOPED_TRACE(why);
        const std::uint64_t before = counters.dropouts;
        const StreamBuffers played = render(input, output);
        for (const AudioBuffer& buffer : played.buffers())
            EXPECT_FALSE(std::ranges::any_of(buffer.samples, [](float sample) { return sample != 0; }));
        EXPECT_EQ(counters.dropouts, before + 1);
    }
    // A buffer of exactly the capacity is accepted, and the refusals before it leave no trace in
    // its sound.
    EXPECT_THAT(render(Streams{{{1, 1}, 4096}}, Streams{{{stale, stale}, 4096}}).samples(), Each(1));
}

TEST_F(RouteRender, OnlyAnUnbrokenRunOfRefusedBuffersIsAFault) {
    // The good buffer starts the run again: 31 and 31 make no fault, and the 32nd refusal in a row
    // does.
    refuse(31);
    play(1);
    refuse(31);
    EXPECT_EQ(counters.renderFaults, 0U);
    refuse(1);
    EXPECT_EQ(counters.renderFaults, 1U);
}

TEST_F(RouteRender, AGapInTheSampleTimeIsADropoutButNotAfterARefusedBuffer) {
    play(1, 0);
    play(1, 512);
    EXPECT_EQ(counters.dropouts, 0U);
    // After 512 + 512 frames the next buffer was due at 1024, so 1100 is a gap; its sound is
    // played all the same.
    EXPECT_THAT(play(1, 1100), Each(1));
    EXPECT_EQ(counters.dropouts, 1U);

    // 1612 is on time, so only the refusal is counted. It also clears the expected time, and 9000
    // is not compared with anything.
    render({}, {}, 1612);
    play(1, 9000);
    EXPECT_EQ(counters.dropouts, 2U);
}

TEST_F(RouteRender, AllocatesNothing) {
    const StreamBuffers input(Streams{{{1, 1}, 512}});
    const StreamBuffers output(Streams{{{stale, stale}, 512}});
    // Counting starts once the buffers exist, so their own allocations stay out of it.
    const AllocationCounter allocations;
    for (const float gain : {1.0F, 0.5F, 0.5F, 0.0F, 0.0F, notANumber}) {
        storage.publishGain(gain);
        storage.render({input.buffers(), output.buffers(), 0});
        storage.render({{}, output.buffers(), 0});
    }
    EXPECT_EQ(allocations.count(), 0U);
}

}  // namespace
}  // namespace lq
