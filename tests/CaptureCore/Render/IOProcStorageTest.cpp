/*
 * Feeds hand-made buffers to IOProcStorage, the part that runs inside the audio callback, and
 * checks the samples and counters that come out. A render call checks the shape of the buffers,
 * mixes stereo buses at their gains, passes the mix through an optional hook and writes it to the
 * output; whatever cannot be played becomes silence and is counted. Gains are published from
 * outside and judged at the next render. Gain ramps, the fade-in, the run of mutes and the
 * expected sample time carry over from call to call, so the order of calls within a test matters.
 */
#include "CaptureCore/Render/IOProcStorage.h"
#include "support/AllocationCounter.h"
#include "support/CaptureFailure.h"
#include "support/StreamBuffers.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>
#include <numeric>

namespace lq {
namespace {

using testing::Each;
using testing::ElementsAre;
using Streams = std::vector<StreamBuffers::Stream>;

constexpr float notANumber = std::numeric_limits<float>::quiet_NaN();
/// What an output buffer holds before the call.
constexpr float stale = 9;

/// Stereo buses side by side, at 48 kHz.
RenderLayout layoutWith(std::vector<float> gains) {
    RenderLayout layout{.sampleRate = 48000, .busGains = std::move(gains)};
    // Bus n starts at channel 2n: three gains give the offsets 0, 2 and 4.
    for (std::size_t bus = 0; bus < layout.busGains.size(); ++bus) {
        layout.busChannelOffsets.push_back(2 * static_cast<int>(bus));
    }
    return layout;
}

/// Doubles the sound for as long as `succeeds` is true.
CaptureRenderHook doublingHook(std::shared_ptr<bool> succeeds) {
    // The flag is read at each call, so a test can make the hook fail midway. The doubled sound is
    // written even when the hook reports failure, so silence after a refusal has to come from the
    // storage.
    return {std::move(succeeds),
            [](void* context, const float* const* inputs, float* const* outputs, int frameCount, int channelCount) {
                for (int channel = 0; channel < channelCount; ++channel) {
                    for (int frame = 0; frame < frameCount; ++frame) {
                        outputs[channel][frame] = 2 * inputs[channel][frame];
                    }
                }
                return *static_cast<bool*>(context);
            }};
}

struct RenderPath {
    explicit RenderPath(const RenderLayout& layout, CaptureRenderHook hook = {})
        : storage(layout, counters, std::move(hook)) {}

    // Takes the output by value and hands it back filled, so the caller's buffers can be reused as
    // a fresh, stale output. Without a sample time the call carries no time stamp.
    StreamBuffers render(const StreamBuffers& input, StreamBuffers output, std::optional<double> sampleTime = {}) {
        storage.render({input.buffers(), output.buffers(), sampleTime});
        return output;
    }

    /// Into one stereo stream as long as the input.
    std::vector<float> play(const Streams& input, std::optional<double> sampleTime = {}) {
        // The output length comes from the first input stream, so the input must hold at least
        // one.
        return render(input, Streams{{{stale, stale}, input.front().frameCount}}, sampleTime).samples();
    }

    // Declared before the storage because the constructor passes it on; in the other order the
    // storage would get a pointer not yet initialised.
    std::shared_ptr<CaptureCounters> counters = std::make_shared<CaptureCounters>();
    IOProcStorage storage;
};

TEST(RenderCallback, SumsEachBusAtItsGainHoweverTheChannelsAreSpreadOverBuffers) {
    // A microphone comes first, and the buses are not in channel order.
    const RenderLayout layout{.sampleRate = 48000, .busChannelOffsets = {3, 1}, .busGains = {0.5F, 0.25F}};
    // The same five channels in four arrangements. In the last one a buffer without channels lies
    // in between and a surplus channel follows; neither may shift the count.
    for (const Streams& input : {
             Streams{{{100}, 2}, {{4, 8}, 2}, {{32, 64}, 2}},
             Streams{{{100, 4, 8, 32, 64}, 2}},
             Streams{{{100}, 2}, {{4}, 2}, {{8}, 2}, {{32}, 2}, {{64}, 2}},
             Streams{{{100, 4}, 2}, {{}, 2}, {{8, 32}, 2}, {{64, 100}, 2}},
         }) {
        SCOPED_TRACE(input.size());
        // Left is 0.5 × 32 + 0.25 × 4 = 17, right is 0.5 × 64 + 0.25 × 8 = 34. The microphone's
        // 100 belongs to no bus and must not be heard.
        EXPECT_THAT(RenderPath{layout}.play(input), ElementsAre(17, 34, 17, 34));
    }
}

TEST(RenderCallback, KeepsEverySampleInItsPlaceThroughTheHook) {
    constexpr std::size_t frames = 37;  // Not a whole number of vector registers.
    StreamBuffers input{Streams{{{0, 0}, frames}, {{0.5F, 0.5F}, frames}}};
    // Sample i holds the value i. The second bus adds 0.5 and the hook doubles the sum, so 2i + 1
    // is expected, and a swapped, lost or repeated sample shows up at its index.
    std::iota(input.buffers()[0].samples.begin(), input.buffers()[0].samples.end(), 0.0F);
    RenderPath path{layoutWith({1, 1}), doublingHook(std::make_shared<bool>(true))};

    const auto output = path.render(input, Streams{{{stale, stale}, frames}}).samples();

    for (std::size_t index = 0; index < output.size(); ++index) {
        ASSERT_EQ(output[index], 2 * index + 1);
    }
}

TEST(RenderCallback, FillsTheFirstOutputChannelsThatHaveDataAndSilencesAllElse) {
    const auto output = RenderPath{layoutWith({1})}.render(
        Streams{{{1, 2}, 1}}, Streams{{{stale, stale}, 0}, {{stale}, 2}, {{stale, stale}, 1}, {{stale}, 1}});

    // The first stream has no frames and is passed over. Left goes to the mono stream and right to
    // the first channel of the stereo one; the mono stream's second frame, the spare channel and
    // the last stream must lose their stale 9.
    EXPECT_THAT(output.samples(1), ElementsAre(1, 0));
    EXPECT_THAT(output.samples(2), ElementsAre(2, 0));
    EXPECT_THAT(output.samples(3), ElementsAre(0));
}

TEST(RenderCallback, ALoneBusPlaysTheOneChannelThatThereIs) {
    // With a single bus, a missing right channel is played as silence. With two buses a missing
    // channel makes the whole input unusable, as tested below.
    EXPECT_THAT(RenderPath{layoutWith({0.5F})}.play({{{1}, 2}}), ElementsAre(0.5F, 0, 0.5F, 0));
}

TEST(RenderCallback, AGainRampsOverTheWholeRangeInTwentyMillisecondsAcrossBuffers) {
    constexpr int frames = 400;
    RenderPath path{layoutWith({0, 1})};
    ASSERT_TRUE(path.storage.publishGains(std::array{1.0F, 0.5F}));

    for (int start = 0; start < 4 * frames; start += frames) {
        const auto output = path.play({{{1, 0}, frames}, {{0, 1}, frames}});
        for (int frame = 0; frame < frames; ++frame) {
            // At 48 kHz, 20 ms are 960 frames for a change of 1, so a smaller change ends sooner:
            // at frame 480 the right channel has arrived at 0.5 while the left is halfway to 1.
            // Buffers of 400 frames make the ramp cross their borders.
            const double travelled = (start + frame) / 960.0;
            ASSERT_NEAR(output[static_cast<std::size_t>(2 * frame)], std::min(travelled, 1.0), 1e-6) << start + frame;
            ASSERT_NEAR(output[static_cast<std::size_t>(2 * frame + 1)], std::max(1 - travelled, 0.5), 1e-6)
                << start + frame;
        }
    }
    EXPECT_THAT(path.play({{{1, 0}, 1}, {{0, 1}, 1}}), ElementsAre(1, 0.5F));
}

TEST(RenderCallback, OneBadGainRefusesTheWholeSetOnce) {
    RenderPath path{layoutWith({1, 0.5F})};
    const Streams input{{{1, 0}, 64}, {{0, 1}, 64}};
    const auto before = path.play(input);

    // A set of the wrong size is turned down at once. Values out of range are accepted here and
    // refused by the next render, which also leaves out the valid 0 beside them.
    EXPECT_FALSE(path.storage.publishGains(std::array{0.0F, 0.0F, 0.0F}));
    for (const float bad : {1.2F, -0.1F, notANumber}) {
        ASSERT_TRUE(path.storage.publishGains(std::array{0.0F, bad}));
        EXPECT_EQ(path.play(input), before);
        EXPECT_EQ(path.play(input), before);
    }
    // Three bad sets over six renders: a refused set is counted once, not again at each call.
    EXPECT_EQ(path.storage.mixerProbe().rejectedGainsCount(), 3U);
}

TEST(RenderCallback, FadesInLinearlyOverTheFirstTwentyMilliseconds) {
    constexpr int frames = 512;
    RenderLayout layout = layoutWith({1});
    layout.fadeIn = true;
    RenderPath path{layout};

    for (int start = 0; start < 3 * frames; start += frames) {
        const auto output = path.play({{{1, -1}, frames}});
        for (int frame = 0; frame < frames; ++frame) {
            // The 960 frames of the fade end within the second buffer, so the position must be
            // kept between calls.
            ASSERT_NEAR(output[static_cast<std::size_t>(2 * frame)], std::min((start + frame) / 960.0, 1.0), 1e-6)
                << start + frame;
            ASSERT_EQ(output[static_cast<std::size_t>(2 * frame + 1)], -output[static_cast<std::size_t>(2 * frame)]);
        }
    }
}

TEST(RenderCallback, OnlyAJumpOfMoreThanOneFrameIsADropout) {
    struct Call {
        std::optional<double> sampleTime;
        unsigned dropoutsSoFar;
    };
    RenderPath path{layoutWith({1})};
    // With 100 frames a call, 5200 is due after 5100, and 5201 is within the tolerance. 5303 is at
    // least two frames off, and the step back to 5000 counts as well. A call without a time stamp
    // leaves nothing to compare with, so 9000 is not a jump.
    for (const auto& [sampleTime, dropoutsSoFar] : {Call{5000, 0}, Call{5100, 0}, Call{5201, 0}, Call{5303, 1},
                                                    Call{5000, 2}, Call{std::nullopt, 2}, Call{9000, 2}}) {
        // A dropout is merely counted; the sound of that call is still played.
        EXPECT_THAT(path.play({{{1, 1}, 100}}, sampleTime), Each(1));
        EXPECT_EQ(path.counters->dropouts, dropoutsSoFar) << sampleTime.value_or(-1);
    }
    EXPECT_EQ(path.counters->callbacks, 7U);
}

TEST(RenderCallback, BuffersOfAnUnusableShapeAreSilencedAndCounted) {
    struct Case {
        const char* why;
        Streams input;
        // Longer than any input below, so that in the cases without an output of their own the
        // input alone is at fault.
        Streams output = {{{stale, stale}, 5000}};
    };
    for (const auto& [why, input, output] : {
             Case{"no input", {}},
             Case{"a bus lacks a channel", {{{1, 1, 1}, 8}}},
             Case{"a bus has no data", {{{1, 1}, 8}, {{1, 1}, 0}}},
             Case{"lengths differ", {{{1, 1}, 8}, {{1, 1}, 9}}},
             Case{"beyond the capacity", {{{1, 1, 1, 1}, 4097}}},
             Case{"output too short", {{{1, 1, 1, 1}, 8}}, {{{stale, stale}, 7}}},
             Case{"output too narrow", {{{1, 1, 1, 1}, 8}}, {{{stale}, 8}, {{stale}, 0}}},
         }) {
        SCOPED_TRACE(why);
        RenderPath path{layoutWith({1, 1})};
        EXPECT_THAT(path.render(input, output).samples(), Each(0));
        EXPECT_EQ(path.counters->dropouts, 1U);
        EXPECT_EQ(path.counters->renderFaults, 0U);
        // The next usable call plays as normal, at exactly the largest length allowed: 4096 frames
        // pass where 4097 did not.
        EXPECT_THAT(path.play({{{1, 1, 1, 1}, 4096}}), Each(2));
    }
}

TEST(RenderCallback, AHookThatRefusesOrThirtyTwoMutesInARowMakeARenderFault) {
    RenderPath path{layoutWith({1, 1}), doublingHook(std::make_shared<bool>(false))};
    const auto mute = [&path](int times) {
        for (int call = 0; call < times; ++call) {
            // Three channels for two stereo buses: the call is muted because of its shape, and the
            // hook does not run.
            path.play({{{1, 1, 1}, 8}});
        }
    };

    mute(31);
    // The refusal by the hook follows 31 mutes. It makes one fault, adds no dropout and starts the
    // run anew, so the next fault takes another 32 mutes.
    EXPECT_THAT(path.play({{{1, 1, 1, 1}, 8}}), Each(0));
    EXPECT_EQ(path.counters->renderFaults, 1U);
    EXPECT_EQ(path.counters->dropouts, 31U);

    mute(31);
    EXPECT_EQ(path.counters->renderFaults, 1U);
    mute(1);
    EXPECT_EQ(path.counters->renderFaults, 2U);
    mute(32);
    EXPECT_EQ(path.counters->renderFaults, 3U);
}

TEST(RenderCallback, TheProbeHearsEachBusBeforeItsGain) {
    constexpr std::size_t frames = 37;
    RenderPath path{layoutWith({1, 0, 0})};
    MixerProbe& probe = path.storage.mixerProbe();

    // Negative zero counts as silence.
    path.play({{{-0.0F, 0}, frames}, {{0, 0}, frames}, {{0, 0}, frames}});
    EXPECT_EQ(path.counters->nonZeroBuffers, 0U);
    EXPECT_EQ(probe.energySampleCount(0), 0U) << "not armed yet";

    probe.setEnergyArmed(true);
    StreamBuffers input{Streams{{{0, 0}, frames}, {{0.5F, -1}, frames}, {{0, 0}, frames}}};
    // The very last sample of the bus, so it is missed if the frames left over after whole vector
    // registers are not examined. Not-a-number times 0 is still not a number, so the silent output
    // also shows that a plain multiplication by the gain would not do.
    input.at(2, frames - 1, 1) = notANumber;
    EXPECT_THAT(path.render(input, Streams{{{stale, stale}, frames}}).samples(), Each(0));

    // Counts the call once, although two buses carry sound.
    EXPECT_EQ(path.counters->nonZeroBuffers, 1U);
    EXPECT_THAT((std::array{probe.nonZeroCount(0), probe.nonZeroCount(1), probe.nonZeroCount(2)}),
                ElementsAre(0, 1, 1));
    // Bus 1 has gain 0 and is still measured: 0.25 + 1 = 1.25 per frame. The bad sample keeps the
    // whole buffer of bus 2 out of both its energy and its sample count.
    EXPECT_THAT((std::array{probe.energySum(0), probe.energySum(1), probe.energySum(2)}),
                ElementsAre(0, 1.25 * frames, 0));
    EXPECT_EQ(probe.energySampleCount(0), 2 * frames);
    EXPECT_EQ(probe.energySampleCount(2), 0U);
    EXPECT_EQ(probe.nonFiniteCount(2), 1U);
}

TEST(RenderCallback, AllocatesNothingOnAnyOfItsPaths) {
    constexpr std::size_t frames = 4096;
    const auto hookSucceeds = std::make_shared<bool>(true);
    RenderLayout layout = layoutWith(std::vector<float>(maximumBusCount, 1));
    layout.fadeIn = true;
    RenderPath path{layout, doublingHook(hookSucceeds)};
    path.storage.mixerProbe().setEnergyArmed(true);
    const std::vector<float> quieter(maximumBusCount, 0.5F);
    const std::vector<float> refused(maximumBusCount, 2);
    const StreamBuffers stereo{Streams(maximumBusCount, {{1, 1}, frames})};
    const StreamBuffers planar{Streams(2 * maximumBusCount, {{notANumber}, frames})};
    const StreamBuffers unusable{Streams{{{1}, frames}}};
    const StreamBuffers output{Streams{{{stale, stale}, frames}}};

    // Made after the buffers, gains and storage, whose own allocations must not be counted.
    const AllocationCounter allocations;
    for (const auto* gains : {&quieter, &refused}) {
        std::ignore = path.storage.publishGains(*gains);
        for (const StreamBuffers* input : {&stereo, &planar, &unusable}) {
            // Calls the storage directly, since RenderPath::render copies the output. The time
            // stamp stays at 0 although 4096 frames go by, so later calls also take the path of a
            // jump.
            path.storage.render({input->buffers(), output.buffers(), 0.0});
        }
        *hookSucceeds = false;
    }
    EXPECT_EQ(allocations.count(), 0U);
    // The stereo and the planar input, in two rounds each; the unusable one is not examined for
    // sound. The two faults come from the second round, where the hook refuses both.
    EXPECT_EQ(path.counters->nonZeroBuffers, 4U);
    EXPECT_EQ(path.counters->renderFaults, 2U);
}

TEST(RenderStorage, KeepsItsCountersAndItsProcessorAliveOnItsOwn) {
    auto counters = std::make_shared<CaptureCounters>();
    auto processor = std::make_shared<bool>(true);
    const std::array<std::weak_ptr<void>, 2> watched{counters, processor};
    const auto isFreed = [](const std::weak_ptr<void>& object) { return object.expired(); };

    // Both pointers are moved in, so from here on the storage is their sole owner and the weak
    // pointers tell whether it keeps them and lets them go.
    auto storage =
        std::make_unique<IOProcStorage>(layoutWith({1}), std::move(counters), doublingHook(std::move(processor)));
    EXPECT_TRUE(std::ranges::none_of(watched, isFreed));
    storage.reset();
    EXPECT_TRUE(std::ranges::all_of(watched, isFreed));
}

TEST(RenderStorage, RefusesALayoutThatCannotBePlayed) {
    // In the last layout the bus at offset 3 uses channels 3 and 4 and the one at offset 2 uses 2
    // and 3, so they overlap. Being out of order is not the reason: offsets 3 and 1 play in the
    // first test.
    for (const RenderLayout& layout : {
             layoutWith({}),
             layoutWith(std::vector<float>(17, 1)),
             layoutWith({1, 1.5F}),
             RenderLayout{.busChannelOffsets = {-2}, .busGains = {1}},
             RenderLayout{.busChannelOffsets = {0, 2}, .busGains = {1}},
             RenderLayout{.busChannelOffsets = {3, 0, 2}, .busGains = {1, 1, 1}},
         }) {
        EXPECT_EQ(captureFailureOf([&] { RenderPath path{layout}; }),
                  CapturePipelineError(CaptureStage::ioProc, "render storage allocation failed"));
    }
}

}  // namespace
}  // namespace lq
