/*
 * Drives the limiter and the watchdog with sounds that sit close to their thresholds. Processing
 * rewrites the sound in place, and the verdict is returned beside it. A lowered limit falls
 * gradually, but time passes for it only through `advanceTransition`, so a test decides exactly
 * how far the fall has come when a buffer is judged.
 */
#include "EQCore/Processing/OutputSafety.h"
#include "support/PlanarSound.h"

#include <gmock/gmock.h>

#include <cmath>

namespace lq {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::FloatNear;

struct OutputSafetyTest : testing::Test {
    bool process(PlanarSound given) {
        // The sound is kept in the fixture, because the tests look at it after the call.
        sound = std::move(given);
        return safety.process({sound.pointers(), sound.frameCount()});
    }

    /// Quiet, but for one sample at the end of the right channel.
    static PlanarSound spike(float sample, std::size_t frameCount = 1000) {
        // Placed last in the last channel, the sample is found only by a scan that covers the
        // whole buffer.
        PlanarSound result = PlanarSound::constant(2, frameCount, 0.1F);
        result.channels[1].back() = sample;
        return result;
    }

    // The rise to 16 applies at once; the return to 8 begins a transition at the old curve's slow
    // decay.
    void lowerTheLimitFrom16(float oldDecay = 0.9999F) {
        safety.retarget(16, oldDecay);
        safety.retarget(8, 0.5F);
    }

    OutputSafety safety;
    PlanarSound sound;
};

TEST_F(OutputSafetyTest, TheLimiterBendsAboveMinusOneDBAndStaysBelowFullScale) {
    ASSERT_TRUE(process({{{0.89F, 0.9F, 1, -1, 7.9F, -1e-39F}}}));
    // The values fit a bend at k = 0.89125, which is −1 dB, with k + (1 − k)·x / (1 + x), where x
    // = (sample − k) / (1 − k). For a sample of 1, x is 1 and the result lies halfway between k
    // and 1, at 0.94563.
    EXPECT_THAT(sound.channels[0], ElementsAre(0.89F, FloatNear(0.89935F, 1e-5F), FloatNear(0.94563F, 1e-5F),
                                               FloatNear(-0.94563F, 1e-5F), FloatNear(0.99834F, 1e-5F), 0.0F));
}

TEST_F(OutputSafetyTest, AQuietBufferPassesAsItIsButForItsDenormalsWhereverTheyLie) {
    // Four samples at a time and then the rest one by one: a denormal in either part, and in a buffer loud enough to
    // be limited as in one that is not.
    for (const auto& [loudest, limited] : {std::pair{0.5F, 0.5F}, std::pair{0.95F, 0.92940F}}) {
        ASSERT_TRUE(process({{{1e-39F, -0.25F, loudest, -1e-40F, 0.125F, -1e-39F}}}));
        EXPECT_THAT(sound.channels[0], ElementsAre(0.0F, -0.25F, FloatNear(limited, 1e-5F), 0.0F, 0.125F, 0.0F));
    }
}

TEST_F(OutputSafetyTest, ABadBufferTripsTheWatchdogUntilReset) {
    // 3e38 is finite, but its square overflows a float. The constant 4.5 is below the peak of 8
    // accepted before it, and is refused for being loud throughout.
    for (const PlanarSound& bad :
         {spike(-9), spike(NAN), spike(INFINITY), spike(3e38F), PlanarSound::constant(1, 64, 4.5F)}) {
        EXPECT_TRUE(process(spike(8)));
        EXPECT_FALSE(process(bad));
        EXPECT_THAT(sound.channels, Each(Each(0.0F)));
        EXPECT_TRUE(safety.isWatchdogTripped());
        EXPECT_FALSE(process(spike(0.5F)));
        EXPECT_THAT(sound.channels, Each(Each(0.0F)));
        safety.reset();
    }
}

TEST_F(OutputSafetyTest, ALowerLimitIsReachedAtThePaceOfTheSlowerRinging) {
    lowerTheLimitFrom16();
    safety.advanceTransition(1000);
    EXPECT_NEAR(safety.peakLimit(), 16 * std::exp(-0.1), 1e-3);
    EXPECT_TRUE(process(spike(14)));
    // After 7000 frames in all the decay would reach 7.95, so the limit stops at 8.
    safety.advanceTransition(6000);
    EXPECT_EQ(safety.peakLimit(), 8);

    lowerTheLimitFrom16();
    safety.retarget(20, 0.5F);
    EXPECT_EQ(safety.peakLimit(), 20);
}

TEST_F(OutputSafetyTest, ATransitionEndsAfterTwelveSecondsHoweverOftenTheCurveChanges) {
    safety.configure(44100, 0.99F);
    lowerTheLimitFrom16(0.9999999F);
    safety.advanceTransition(12 * 44100 - 1);
    // By now the decay has only come down to about 15.2. The new target does not restart the
    // twelve seconds, so one more frame ends them.
    safety.retarget(9, 0.5F);
    EXPECT_GT(safety.peakLimit(), 14);
    safety.advanceTransition(1);
    EXPECT_EQ(safety.peakLimit(), 9);
}

TEST_F(OutputSafetyTest, ATransitionForgivesAQuarterSecondOfLoudBuffersInARow) {
    lowerTheLimitFrom16();
    EXPECT_FALSE(process(spike(17, 12000)));
    EXPECT_THAT(sound.channels, Each(Each(0.0F)));
    // An acceptable buffer ends the run, and the next 12000 frames are forgiven afresh. One frame
    // beyond them trips the watchdog.
    EXPECT_TRUE(process(spike(1)));
    EXPECT_FALSE(process(spike(17, 6000)));
    EXPECT_FALSE(process(spike(17, 6000)));
    EXPECT_FALSE(safety.isWatchdogTripped());
    EXPECT_EQ(safety.deEscalatedBufferCount(), 3U);

    EXPECT_FALSE(process(spike(17, 1)));
    EXPECT_TRUE(safety.isWatchdogTripped());
}

TEST_F(OutputSafetyTest, ATransitionForgivesNeitherANaNNorAnExcessOverTheTarget) {
    lowerTheLimitFrom16();
    EXPECT_FALSE(process(spike(NAN)));
    EXPECT_TRUE(safety.isWatchdogTripped());

    safety.reset();
    lowerTheLimitFrom16();
    sound = spike(9);
    // 9 is below the current limit of 16 but above the target of 8, which is what this check goes
    // by.
    EXPECT_FALSE(safety.check({sound.pointers(), sound.frameCount()}, OutputSafety::Limit::target));
    EXPECT_TRUE(safety.isWatchdogTripped());
}

}  // namespace
}  // namespace lq
