/*
 * Compares the filter kernel with a plain loop that does the same arithmetic, and looks at its
 * glides and its memory from outside. Both keep state between calls, so they must be given the
 * same sounds and targets in the same order. The smaller tests use single sections that are a mere
 * gain, whose results can be read off directly.
 */
#include "EQCore/Curve/BiquadCoefficients.h"
#include "EQCore/Curves.h"
#include "EQCore/Processing/BiquadKernel.h"
#include "support/PlainCascade.h"
#include "support/PlanarSound.h"

#include <gmock/gmock.h>

#include <cmath>

namespace lq {
namespace {

using testing::Each;
using testing::ElementsAre;

PlanarSound filtered(BiquadKernel& kernel, PlanarSound sound) {
    const auto channels = sound.pointers();
    const PlanarBuffer buffer{channels, sound.frameCount()};
    kernel.process(readOnly(buffer), buffer);
    return sound;
}

PlanarSound filtered(PlainCascade& plain, PlanarSound sound) {
    plain.process(sound.pointers().data(), sound.pointers().data(), sound.frameCount());
    return sound;
}

// One section has five coefficients. With all but the first at zero it only multiplies, so a gain
// of 2 turns 0.25 into 0.5.
std::vector<double> gainOf(double gain) {
    return {gain, 0, 0, 0, 0};
}

TEST(BiquadKernel, MatchesAPlainLoopBitForBitThroughInterruptedGlides) {
    constexpr double smoothing = 0.97;
    constexpr std::size_t glideFrames = 1210;  // 0.97 to this power is 1e-16.
    for (const int channelCount : {1, 2}) {
        const auto blockOf = [&](const EqualizerConfiguration& curve) {
            std::vector<double> block = BiquadCoefficients::cascade(curve, channelCount, 48000);
            block[5] *= 0.5;  // In stereo, the channels then differ.
            return block;
        };
        BiquadKernel kernel{blockOf(Curves::jagged()), 10, static_cast<std::size_t>(channelCount), smoothing};
        PlainCascade plain{blockOf(Curves::jagged()), static_cast<std::size_t>(channelCount)};
        const auto expectSameFor = [&](std::size_t frameCount) {
            const auto noise = PlanarSound::noise(channelCount, frameCount, 0.5F);
            // The equality is exact, and a difference in state left by one call would also show in
            // the calls after it.
            EXPECT_TRUE(filtered(kernel, noise) == filtered(plain, noise))
                << frameCount << " frames of " << channelCount;
        };
        const auto glideTo = [&](const EqualizerConfiguration& curve) {
            kernel.setTargets(blockOf(curve));
            plain.glideTo(blockOf(curve), smoothing, glideFrames);
        };

        expectSameFor(512);
        glideTo(Curves::uniform(-9));
        expectSameFor(33);
        // The first glide is interrupted after 33 frames, so the second starts from coefficients
        // between two curves. It gets its full 1210 frames again: 910 played leave 300.
        glideTo(Curves::uniform(4));
        expectSameFor(910);
        EXPECT_EQ(kernel.rampRemaining(), 300U);
        // The glide ends within this buffer, after 300 of its 1000 frames, and the coefficients
        // must then equal the targets exactly.
        expectSameFor(1000);
        EXPECT_EQ(kernel.rampRemaining(), 0U);
        EXPECT_EQ(kernel.copyCoefficients(), blockOf(Curves::uniform(4)));
    }
}

TEST(BiquadKernel, WithoutSmoothingTargetsApplyAtOnce) {
    // The first four values are no usable smoothing factors. The last is below 1, but so close
    // that a glide down to 1e-16 would take some 4e16 frames.
    for (const double smoothing : {0.0, 1.0, -0.5, double{NAN}, 1 - 1e-15}) {
        BiquadKernel kernel{gainOf(1), 1, 1, smoothing};
        kernel.setTargets(gainOf(2));
        EXPECT_THAT(filtered(kernel, {{{0.25F}}}).channels[0], ElementsAre(0.5F)) << smoothing;
    }
}

TEST(BiquadKernel, ANaNDoesNotOutliveItsBufferOrReachTheOtherChannel) {
    BiquadKernel kernel{BiquadCoefficients::cascade(Curves::flat(), 2, 48000), 10, 2, 0};
    const PlanarSound spoiled = filtered(kernel, {{{NAN, 0.5F}, {0.5F, 0.5F}}});
    // Within the buffer the NaN still spreads through the filter memory to the clean second
    // sample. That memory must be gone when the next buffer starts.
    EXPECT_TRUE(std::isnan(spoiled.channels[0][1]));
    EXPECT_THAT(spoiled.channels[1], Each(0.5F));
    EXPECT_THAT(filtered(kernel, PlanarSound::constant(2, 8, 0.5F)).channels, Each(Each(0.5F)));
}

TEST(BiquadKernel, FlushesOnlyNegligibleState) {
    BiquadKernel kernel{gainOf(1), 1, 1, 0};
    filtered(kernel, {{{1e-29F, 1e-31F}}});
    // The newer sample, 1e-31, is stored as zero, while the older one, 1e-29, is kept, for the
    // input and the output alike.
    EXPECT_THAT(kernel.copyState(), ElementsAre(0, 1e-29F, 0, 1e-29F));
}

TEST(BiquadKernel, RefusesCountsThatDoNotFit) {
    const std::vector<double> block(99);
    // Ten sections for two channels need 100 values, one more than there are. Eleven sections
    // would need just 55 and are refused all the same.
    for (const auto& counts : {std::pair{11U, 1U}, {0U, 1U}, {1U, 3U}, {1U, 0U}, {10U, 2U}}) {
        EXPECT_EQ(refusalOf([&] { BiquadKernel(block, counts.first, counts.second, 0); }), "setupAllocationFailed");
    }
}

}  // namespace
}  // namespace lq
