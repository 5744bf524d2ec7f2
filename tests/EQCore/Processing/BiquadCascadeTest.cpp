/*
 * Plays known sounds through a whole cascade and compares what comes out with levels worked out by
 * hand. A cascade keeps its filter memory, fades and watchdog from one buffer to the next, so the
 * order of the calls within a test matters: `update` only sets a new goal, and the buffers played
 * afterwards carry the sound there. Most sounds are constants or pure tones, for which the
 * expected output is a simple formula.
 */
#include "EQCore/Curves.h"
#include "EQCore/Processing/BiquadCascade.h"
#include "support/AllocationCounter.h"
#include "support/PlanarSound.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lq {
namespace {

using testing::Each;
using testing::ElementsAre;

constexpr double rate = 48000;
constexpr int maximumFrames = 512;

// Passes the buffer as it is, whatever its length, and hands back the verdict, for the tests in
// which processing may fail.
bool processInPlace(BiquadCascade& cascade, PlanarSound& sound) {
    const auto channels = sound.pointers();
    return cascade.process(channels.data(), channels.data(), static_cast<int>(sound.frameCount()));
}

/// In place, one largest buffer after the other.
PlanarSound played(BiquadCascade& cascade, PlanarSound sound) {
    // The last buffer may be shorter: 1200 frames are played as 512, 512 and 176. Each buffer must
    // succeed, so a tripped watchdog fails the test here.
    for (std::size_t frame = 0; frame < sound.frameCount(); frame += maximumFrames) {
        const auto channels = sound.pointers(frame);
        const int frames = std::min(maximumFrames, static_cast<int>(sound.frameCount() - frame));
        EXPECT_TRUE(cascade.process(channels.data(), channels.data(), frames));
    }
    return sound;
}

float gainOf(double decibels) {
    return static_cast<float>(std::pow(10.0, decibels / 20));
}

TEST(BiquadCascade, RefusesFormatsThatItCannotEqualize) {
    const auto refusalFor = [](double sampleRate, int channels, int frames) {
        return refusalOf([&] { BiquadCascade(Curves::jagged(), sampleRate, channels, frames); });
    };
    // Several arguments are wrong at once, which fixes the order of the checks: rate, then
    // channels, then frames. 32000 Hz itself is refused, because the highest graphic band, 16000
    // Hz, would lie at half the rate.
    EXPECT_EQ(refusalFor(32000, 0, 0), "invalidSampleRate(32000.0)");
    EXPECT_EQ(refusalFor(INFINITY, 2, 512), "invalidSampleRate(inf)");
    EXPECT_EQ(refusalFor(44100, 3, 0), "invalidChannelCount(3)");
    EXPECT_EQ(refusalFor(44100, 2, -1), "invalidMaximumFrameCount(-1)");
    EXPECT_EQ(refusalFor(32000.001, 1, 1), "accepted");
}

TEST(BiquadCascade, AFlatCurveAndABypassedOneChangeNoBit) {
    const auto noise = PlanarSound::noise(2, 8000, 0.8F);
    BiquadCascade flat{Curves::flat(), rate, 2, maximumFrames};
    EXPECT_TRUE(played(flat, noise) == noise);

    // Samples up to 1.5 would be changed by the limiter, so equality shows that bypass goes around
    // it too.
    auto loud = PlanarSound::noise(2, 2000, 1.5F);
    BiquadCascade bypassed{Curves::jagged(12, true), rate, 2, maximumFrames};
    EXPECT_TRUE(played(bypassed, loud) == loud);
    auto output = PlanarSound::constant(2, 2000, 0);
    // With separate input and output, one call may exceed `maximumFrames`: 2000 frames against
    // 512.
    EXPECT_TRUE(bypassed.process(loud.pointers().data(), output.pointers().data(), 2000));
    EXPECT_TRUE(output == loud);
}

TEST(BiquadCascade, BypassFadesLinearlyOver20MillisecondsBothWays) {
    const float wet = 0.5F * gainOf(-12);
    BiquadCascade cascade{Curves::flat(-12), rate, 2, maximumFrames};
    for (const bool isBypassed : {true, false}) {
        cascade.update(Curves::flat(-12, isBypassed));
        const auto fade = played(cascade, PlanarSound::constant(2, 1200, 0.5F)).channels[1];
        const float from = isBypassed ? wet : 0.5F;
        const float to = isBypassed ? 0.5F : wet;
        // 20 ms are 960 frames at 48000 Hz. Towards bypass the level climbs from about 0.126 to
        // 0.5, so frame 480 should be near 0.313. The remaining 240 frames must hold the goal
        // exactly.
        for (std::size_t frame = 0; frame < fade.size(); ++frame) {
            ASSERT_NEAR(fade[frame], std::lerp(from, to, std::min(static_cast<float>(frame) / 960, 1.0F)), 1e-5)
                << frame;
        }
        EXPECT_EQ(fade.back(), to);
    }
}

TEST(BiquadCascade, ThePreampGlidesAndArrivesExactly) {
    BiquadCascade cascade{Curves::flat(-12), rate, 1, maximumFrames};
    float from = gainOf(-12);
    for (const float preampDB : {12.0F, 0.0F, 3.0F}) {
        cascade.update(Curves::flat(preampDB));
        // A level of 0.125 keeps even +12 dB at about 0.5, below the limiter's bend. Multiplying
        // by 8 undoes it without rounding, so the gains can be compared exactly.
        const auto glide = played(cascade, PlanarSound::constant(1, 4800, 0.125F)).channels[0];
        const float to = gainOf(preampDB);
        EXPECT_EQ(glide.front() * 8, from);
        // The first frame still has the old gain, and after 960 frames a thousandth of the way is
        // left. The glide must then land on the goal itself, not just close to it.
        EXPECT_NEAR((glide[960] * 8 - to) / (from - to), 0.001, 2e-5);
        EXPECT_EQ(glide.back() * 8, to);
        from = to;
    }
}

TEST(BiquadCascade, ACurveChangeIsReachedWithoutAClick) {
    constexpr double cyclesPerFrame = 1000 / rate;
    BiquadCascade cascade{Curves::flat(), rate, 1, maximumFrames};
    // The change comes at a crest, where a step in gain would show most.
    auto heard = played(cascade, PlanarSound::sine(1, 4812, cyclesPerFrame, 0.2F)).channels[0];
    // A cycle has 48 frames, so 4812 frames are 100 cycles and a quarter. Dropping the first 12
    // frames here makes the second part go on at the same phase; otherwise the joint itself would
    // be a click.
    auto rest = PlanarSound::sine(1, 9612, cyclesPerFrame, 0.2F);
    rest.channels[0].erase(rest.channels[0].begin(), rest.channels[0].begin() + 12);
    cascade.update(Curves::graphic({0, 0, 0, 0, 0, 9, 0, 0, 0, 0}, 3));
    const auto after = played(cascade, rest).channels[0];
    heard.insert(heard.end(), after.begin(), after.end());

    // A pure tone obeys x[n] = 2·cos(ω)·x[n−1] − x[n−2]; what is left over is the click.
    const double twiceCosine = 2 * std::cos(2 * std::numbers::pi * cyclesPerFrame);
    for (std::size_t frame = 2; frame < heard.size(); ++frame) {
        ASSERT_NEAR(heard[frame], twiceCosine * heard[frame - 1] - heard[frame - 2], 1e-3) << frame;
    }
    // The last 48 frames are one whole cycle and so contain a crest. 9 dB of the band and 3 dB of
    // preamp make 12 dB, or about 0.8, which the limiter leaves alone.
    EXPECT_NEAR(*std::max_element(heard.end() - 48, heard.end()), 0.2F * gainOf(12), 1e-3);
}

TEST(BiquadCascade, ARefusedUpdateLeavesTheCurvePlaying) {
    BiquadCascade cascade{Curves::flat(-6), 44100, 1, maximumFrames};
    // 23000 Hz is above half of 44100 Hz. The refusal must come before anything has changed, since
    // the old gain is then expected from the very first sample.
    EXPECT_THROW(cascade.update(Curves::parametric({{ParametricFilterType::peak, 23000, 3, 1}})), GraphicEQError);
    EXPECT_THAT(played(cascade, PlanarSound::constant(1, 600, 0.5F)).channels[0], Each(0.5F * gainOf(-6)));
}

TEST(BiquadCascade, TheLoudestCurveIsLimitedAndItsRingingSurvivesASwitchToFlat) {
    // Three times 12 dB and a preamp of 12 dB lift the tone by 48 dB, to about 250 times full
    // scale before the limiter. The watchdog must accept that from this curve, and still accept
    // the remains of it after the switch to flat.
    const ParametricEQFilter resonance{ParametricFilterType::peak, 40, 12, 10};
    BiquadCascade cascade{Curves::parametric({resonance, resonance, resonance}, 12), rate, 2, maximumFrames};
    const auto tone = PlanarSound::sine(2, 96000, 40 / rate, 1);
    const float loudest = std::ranges::max(played(cascade, tone).channels[0]);
    EXPECT_GT(loudest, 0.999F);
    EXPECT_LE(loudest, 1.0F);

    cascade.update(Curves::parametric({}));
    played(cascade, tone);
    EXPECT_FALSE(cascade.isWatchdogTripped());
}

TEST(BiquadCascade, ANaNSilencesEverythingUntilReset) {
    BiquadCascade cascade{Curves::jagged(), rate, 2, maximumFrames};
    const auto noise = PlanarSound::noise(2, maximumFrames, 0.1F);
    const PlanarSound fromRest = played(cascade, noise);
    // An empty call without pointers is allowed and tells whether the watchdog has tripped, here
    // and again below.
    EXPECT_TRUE(cascade.process(nullptr, nullptr, 0));

    PlanarSound spoiled = noise;
    spoiled.channels[0][100] = NAN;
    // One NaN in one channel silences both, and the clean noise that follows is silenced as well.
    for (PlanarSound sound : {spoiled, noise}) {
        EXPECT_FALSE(processInPlace(cascade, sound));
        EXPECT_THAT(sound.channels, Each(Each(0.0F)));
    }
    EXPECT_FALSE(cascade.process(nullptr, nullptr, 0));

    cascade.reset();
    // The noise sounds exactly as it did in the new cascade, so the reset must also have emptied
    // the filter memory.
    EXPECT_TRUE(played(cascade, noise) == fromRest);
}

TEST(BiquadCascade, AnOversizedBufferInPlaceFailsOnlyDuringAFade) {
    BiquadCascade cascade{Curves::flat(-6), rate, 2, maximumFrames};
    const auto expectOversized = [&](bool isValid, float level) {
        auto sound = PlanarSound::constant(2, maximumFrames + 1, 0.5F);
        EXPECT_EQ(processInPlace(cascade, sound), isValid);
        EXPECT_THAT(sound.channels, Each(Each(level)));
    };
    expectOversized(true, 0.5F * gainOf(-6));
    cascade.update(Curves::flat(-6, true));
    // A fade needs the dry sound beside the filtered one, and in place the one overwrites the
    // other. The call therefore fails with silence, but does not trip the watchdog: the next
    // buffers play, and their 1024 frames outlast the fade of 960.
    expectOversized(false, 0);
    played(cascade, PlanarSound::constant(2, 1024, 0.5F));
    expectOversized(true, 0.5F);
}

TEST(BiquadCascade, RingingEndsInDigitalSilence) {
    BiquadCascade cascade{Curves::jagged(), rate, 1, maximumFrames};
    played(cascade, PlanarSound::noise(1, 1000, 0.1F));
    played(cascade, PlanarSound::constant(1, std::size_t{5} * 48000, 0));
    // 1e-40 is a denormal float. After five seconds of silence neither it nor any rest of the
    // ringing may come through, hence the comparison with exactly zero.
    EXPECT_THAT(played(cascade, PlanarSound::constant(1, 100, 1e-40F)).channels[0], Each(0.0F));
}

TEST(BiquadCascade, FeedsTheSpectrumWithTheSoundBeforeAndAfter) {
    constexpr std::size_t notAPowerOfTwo = 6000;
    BiquadCascade cascade{Curves::flat(-6), 96000, 2, maximumFrames, notAPowerOfTwo};
    EXPECT_EQ(cascade.spectrumBuffer().capacity(), 8192U);
    cascade.spectrumBuffer().setEnabled(true);
    played(cascade, {{{0.5F}, {0.0F}}});
    PlanarSound tooLoud{{{100}, {100}}};
    EXPECT_FALSE(processInPlace(cascade, tooLoud));

    std::array<float, 2> before{};
    std::array<float, 2> after{};
    ASSERT_EQ(cascade.spectrumBuffer().drain(before, after), 2U);
    // The spectrum gets the mean of the channels: 0.5 and 0 make 0.25. The failed buffer is
    // recorded too, with its loud input of 100 and the silence that was played instead.
    EXPECT_THAT(before, ElementsAre(0.25F, 100));
    EXPECT_THAT(after, ElementsAre(0.25F * gainOf(-6), 0));
}

TEST(BiquadCascade, ProcessAllocatesNothing) {
    BiquadCascade cascade{Curves::jagged(), rate, 2, maximumFrames};
    cascade.spectrumBuffer().setEnabled(true);
    const auto allocationsFor = [&](PlanarSound sound) {
        const auto channels = sound.pointers();
        // The counter starts after the sound and its pointers have been made, so that their
        // allocations stay out of the count.
        const AllocationCounter allocations;
        (void)cascade.process(channels.data(), channels.data(), static_cast<int>(sound.frameCount()));
        return allocations.count();
    };
    // Glides, the limiter, a falling limit, both fades, a full spectrum buffer; then the failures.
    const auto noise = PlanarSound::noise(2, maximumFrames, 0.9F);
    for (const auto& curve : {Curves::uniform(12, 6), Curves::flat(), Curves::jagged(0, true), Curves::jagged()}) {
        cascade.update(curve);
        // Twelve buffers are 6144 frames, longer than a fade of 960, and nobody drains the
        // spectrum buffer meanwhile. The oversized buffer below therefore meets no fade and must
        // succeed.
        for (int buffer = 0; buffer < 12; ++buffer) {
            EXPECT_EQ(allocationsFor(noise), 0U);
        }
    }
    EXPECT_EQ(allocationsFor(PlanarSound::noise(2, std::size_t{2} * maximumFrames, 0.1F)), 0U);
    EXPECT_FALSE(cascade.isWatchdogTripped());
    EXPECT_EQ(allocationsFor(PlanarSound::constant(2, 64, NAN)), 0U);
    EXPECT_EQ(allocationsFor(noise), 0U);
}

}  // namespace
}  // namespace lq
