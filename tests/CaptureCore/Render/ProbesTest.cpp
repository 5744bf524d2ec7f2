/*
 * Feeds two render-side probes buffers built by hand and checks what they count. The mixer probe
 * sums energy per bus and rings a bell at the first buffer whose mean energy exceeds the awaited
 * one. The release probe looks for sound in one run of input channels and fills the output with
 * zeros.
 */
#include "CaptureCore/Render/MixerProbe.h"
#include "CaptureCore/Render/ReleaseProbe.h"
#include "Platform/Runtime/Doorbell.h"
#include "support/AllocationCounter.h"
#include "support/StreamBuffers.h"

#include <gmock/gmock.h>

#include <cmath>

namespace lq {
namespace {

using Streams = std::vector<StreamBuffers::Stream>;

TEST(MixerProbe, RefusesEnergyThatNoSoundHas) {
    MixerProbe probe;
    ASSERT_TRUE(probe.addEnergy(15, 2, 0.5));

    // A count of zero samples is refused, and bus 16 is one past the last that is accepted.
    EXPECT_FALSE(probe.addEnergy(15, 0, 0));
    EXPECT_FALSE(probe.addEnergy(16, 1, 1));
    // NaN fails every ordered comparison, so a plain test for negative values would let it in;
    // 2e12 is finite, so a test for infinity would too.
    for (const double energy : {-1.0, std::nan(""), HUGE_VAL, 2e12}) {
        EXPECT_FALSE(probe.addEnergy(15, 1, energy)) << energy;
    }
    EXPECT_EQ(probe.energySum(15), 0.5);
    EXPECT_EQ(probe.energySampleCount(15), 2U);
}

TEST(MixerProbe, AwaitedEnergyRingsOnceAtTheFirstLouderBufferOfAnyBus) {
    MixerProbe probe;
    const auto bell = std::make_shared<Doorbell>();
    probe.setSoundBell(bell);
    probe.awaitEnergy(1e-6);
    // The mean here is 480e-6 / 480 = 1e-6, exactly what is awaited, and only a greater one rings.
    ASSERT_TRUE(probe.addEnergy(0, 480, 480 * 1e-6));
    ASSERT_TRUE(probe.addEnergy(3, 480, 0));
    EXPECT_FALSE(bell->isRinging()) << "no louder than awaited";

    ASSERT_TRUE(probe.addEnergy(3, 480, 480 * 2e-6));
    EXPECT_TRUE(bell->answer());
    EXPECT_FALSE(probe.isAwaitingEnergy());
    ASSERT_TRUE(probe.addEnergy(3, 480, 480.0));
    EXPECT_FALSE(bell->isRinging()) << "once for each wait";

    probe.awaitEnergy(1e-6);
    probe.stopAwaitingEnergy();
    ASSERT_TRUE(probe.addEnergy(3, 480, 480.0));
    EXPECT_FALSE(bell->isRinging());
    EXPECT_EQ(probe.energySampleCount(3), 4 * 480U) << "waiting or not, the totals grow alike";
}

TEST(ReleaseProbe, HearsOnlyItsOwnChannelsAndPlaysSilence) {
    // Channels 2 and 3 counted across both streams are the first two of the second stream, so the
    // ones in the first stream and in the third channel must go unheard. Negative zero counts as
    // silence.
    const auto probe = ReleaseProbe::create(2, 2, {2, 3});
    StreamBuffers input{Streams{{{1, 1}, 8}, {{0, -0.0F, 1}, 8}}};
    const StreamBuffers output{Streams{{{1, 1}, 8}, {{1, 1}, 0}}};

    const AllocationCounter allocations;
    probe->process({input.buffers(), output.buffers()});
    const auto heardBefore = probe->soundCount();
    input.at(1, 7, 1) = 1e-9F;
    probe->process({input.buffers(), output.buffers()});
    EXPECT_EQ(allocations.count(), 0U);

    EXPECT_EQ(heardBefore, 0U);
    EXPECT_EQ(probe->soundCount(), 1U);
    EXPECT_EQ(probe->validLayoutCount(), 2U);
    EXPECT_THAT(output.samples(), testing::Each(0));
}

TEST(ReleaseProbe, SkipsABufferThatHasNoData) {
    const auto probe = ReleaseProbe::create(1, 2, {2, 2});
    // The channels straddle the streams: the last of the first and the first of the second. An
    // empty stream still has its two channels, so the layout matches.
    probe->process({StreamBuffers{Streams{{{1, 1}, 0}, {{1, 1}, 8}}}.buffers()});

    EXPECT_EQ(probe->soundCount(), 1U);
    EXPECT_FALSE(probe->layoutMismatch());
}

TEST(ReleaseProbe, AnUnexpectedShapeIsNotListenedToAndIsRememberedForGood) {
    for (const Streams& unexpected : {Streams{{{1, 1}, 8}, {{1, 1}, 8}}, Streams{{{1, 1, 1}, 8}}}) {
        const auto probe = ReleaseProbe::create(0, 2, {2});
        probe->process({StreamBuffers{unexpected}.buffers()});
        // The right shape, but silent: any sound counted could only come from the refused buffer
        // before it.
        probe->process({StreamBuffers{Streams{{{0, 0}, 8}}}.buffers()});

        EXPECT_TRUE(probe->layoutMismatch());
        EXPECT_EQ(probe->callbackCount(), 2U);
        EXPECT_EQ(probe->validLayoutCount(), 1U);
        EXPECT_EQ(probe->soundCount(), 0U);
    }
    EXPECT_EQ(ReleaseProbe::create(0, 2, std::vector<std::uint32_t>(17, 2)), nullptr);
}

}  // namespace
}  // namespace lq
