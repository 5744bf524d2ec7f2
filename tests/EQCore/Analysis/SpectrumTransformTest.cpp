/*
 * Checks the way from a ring of samples to 64 band levels in decibels, and the display steps after
 * it. SpectrumTransform unrolls the ring from its oldest sample, windows it and reads the
 * magnitudes in bands; SpectrumDisplay chooses the transform's size, gathers bins into bands,
 * smooths and tilts. The expected values follow from impulses, sines and tiny spectra that can be
 * worked out by hand.
 */
#include "EQCore/Analysis/SpectrumDisplay.h"
#include "EQCore/Analysis/SpectrumTransform.h"
#include "support/PlanarSound.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

namespace lq {
namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::FloatEq;
using testing::FloatNear;
using testing::Pointwise;
using testing::SizeIs;

TEST(SpectrumTransform, AnImpulseReadsFlatAtTheLevelThatTheWindowGivesIt) {
    // An impulse of height h puts h · w[n] into every bin, and the scale is 2 / Σw = 4 / N.
    constexpr std::size_t size = 4096;
    // An arbitrary start inside the ring. An impulse of age 2048 lands at (3500 + 2048) % 4096 =
    // 1452, so a transform that ignored the start would give it the wrong window value.
    constexpr std::size_t oldest = 3500;
    SpectrumTransform transform{size};
    for (const auto& [age, window] : {std::pair{size / 2, 1.0F}, {size / 4, 0.5F}}) {
        std::vector<float> ring(size);
        ring[(oldest + age) % size] = 1;
        // Halfway through, the window is 1, which gives 20 · log10(4 / 4096) = -60.2 dB; a quarter
        // through, it is 0.5, 6 dB less.
        const float expectedDB = 20 * std::log10(window * 4 / size);
        EXPECT_THAT(transform.transform(ring, oldest, 48000), AllOf(SizeIs(64), Each(FloatNear(expectedDB, 1e-3F))));
    }
}

TEST(SpectrumTransform, AToneRaisesTheBandAtItsFrequency) {
    for (const double rate : {44100.0, 192000.0}) {
        SpectrumTransform transform{SpectrumDisplay::fftSize(rate)};
        const auto centres = SpectrumTransform::bandCentreFrequencies(rate);
        for (const int band : {25, 36, 58}) {
            const auto tone = PlanarSound::sine(1, transform.fftSize(), centres[band] / rate, 0.5F);
            const auto levels = transform.transform(tone.channels[0], 0, rate);
            EXPECT_EQ(std::ranges::max_element(levels) - levels.begin(), band) << rate;
        }
    }
}

TEST(SpectrumTransform, SilenceAndTooFewSamplesReadAsTheFloor) {
    for (const std::size_t size : {2, 4096}) {
        SpectrumTransform transform{size};
        // The ones are loud but one sample short, and must still read as the floor.
        for (const auto& samples : {std::vector(size, 0.0F), std::vector(size - 1, 1.0F), std::vector<float>{}}) {
            EXPECT_THAT(transform.transform(samples, 1, 48000), AllOf(SizeIs(64), Each(-100.0F)));
        }
    }
}

TEST(SpectrumTransform, SizesAndBandsFollowTheRate) {
    for (const std::size_t size : {0, 1, 3000}) {
        EXPECT_THROW(SpectrumTransform{size}, std::invalid_argument);
    }
    EXPECT_EQ(SpectrumDisplay::fftSize(88200), 8192U);
    EXPECT_EQ(SpectrumDisplay::fftSize(768000), 65536U);
    // The second argument limits the size to half of itself here, so 8192 allows 4096.
    EXPECT_EQ(SpectrumDisplay::fftSize(192000, 8192), 4096U);
    EXPECT_EQ(SpectrumDisplay::fftSize(192000, 16384), 8192U);

    EXPECT_DOUBLE_EQ(SpectrumTransform::bandCentreFrequencies(44100).back(), 20000);
    // The top centre is 20 kHz or 0.49 of the rate, whichever is lower: 0.49 · 32000 = 15680.
    EXPECT_DOUBLE_EQ(SpectrumTransform::bandCentreFrequencies(32000).back(), 15680);
    EXPECT_THAT(SpectrumTransform::bandCentreFrequencies(0), Each(20.0));
}

TEST(SpectrumDisplay, NarrowBandsInterpolateAndWideOnesTakeTheRMSWithoutDC) {
    // One bin per hertz.
    const std::vector<float> bins{1000, 1, 2, 4, 8};
    const auto bands = [&](const std::vector<double>& centres) {
        return SpectrumDisplay::bandMagnitudes(bins, centres, 8, 8);
    };
    // A quarter of the way from bin 2 to bin 3: 2 + 0.25 · (4 - 2) = 2.5.
    EXPECT_THAT(bands({2.25}), ElementsAre(2.5F));
    // Bin 0 holds 1000, so a trace of DC would show; the band reads bin 1 instead. A centre beyond
    // the last bin, as in the next case, reads that bin.
    EXPECT_THAT(bands({0.25}), ElementsAre(1));
    EXPECT_THAT(bands({99}), ElementsAre(8));
    // These two meet at 2.45.
    EXPECT_THAT(bands({0.5, 12}), ElementsAre(FloatEq(std::sqrt(21.0F / 3)), FloatEq(std::sqrt(84.0F / 3))));
}

TEST(SpectrumDisplay, SmoothsWithATriangleAndTiltsAroundOneKilohertz) {
    using Levels = std::vector<float>;
    // The weights are 1, 2, 3, 4, 3, 2, 1, divided by the sum of those that fall inside. The
    // middle gets 7 · 4 / 16 = 1.75; the ends get 7 · 1 / 10 = 0.7. Three levels are too few and
    // stay as they are.
    EXPECT_THAT(SpectrumDisplay::smoothed(Levels{0, 0, 0, 7, 0, 0, 0}),
                Pointwise(FloatEq(), Levels{0.7F, 14.0F / 13, 1.4F, 1.75F, 1.4F, 14.0F / 13, 0.7F}));
    EXPECT_THAT(SpectrumDisplay::smoothed(Levels{0, 7, 0}), ElementsAre(0, 7, 0));

    const std::vector<double> centres{0, 250, 1000, 2000};
    // The tilt adds 10 · log10(f / 1000), about 3 dB per octave: 250 Hz loses 6.02 and 2000 Hz
    // gains 3.01. A centre of 0 has no logarithm and is left alone, as are levels whose number
    // differs from that of the centres.
    EXPECT_THAT(SpectrumDisplay::applyTilt(Levels(4, -10), centres),
                Pointwise(FloatEq(), Levels{-10, -16.0206F, -10, -6.9897F}));
    EXPECT_THAT(SpectrumDisplay::applyTilt(Levels(5, -10), centres), Each(-10));
}

}  // namespace
}  // namespace lq
