/*
 * Feeds blocks of sine tones to an AtmosphereEnergy and reads back its levels, its onset and the
 * glow made from them. Each test gets a fresh meter from the fixture, whose state carries over
 * from block to block, so the order and number of the play calls matter. Levels are RMS in
 * decibels, and elapsed time is passed in, not measured.
 */
#include "EQCore/Analysis/AtmosphereEnergy.h"
#include "support/PlanarSound.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lq {
namespace {

struct AtmosphereEnergyTest : testing::Test {
    // 960 frames at 48000 Hz, the length of a block from tone().
    static constexpr float blockSeconds = 0.02F;

    /// A block holds whole cycles of any multiple of 50 Hz.
    static std::vector<float> tone(double frequency, double levelDB) {
        // A sine's RMS is its amplitude divided by √2, so -20 dB needs an amplitude of about
        // 0.141.
        const auto amplitude = static_cast<float>(std::sqrt(2) * std::pow(10, levelDB / 20));
        return PlanarSound::sine(1, 960, frequency / 48000, amplitude).channels[0];
    }

    void play(const std::vector<float>& block, int times = 1, float elapsed = blockSeconds) {
        for (int time = 0; time < times; ++time) {
            energy.process(block, block.size(), 48000, elapsed);
        }
    }

    AtmosphereEnergy energy;
};

TEST_F(AtmosphereEnergyTest, TheGlowRisesFromMinus58ToMinus48DB) {
    // Strength is the glow level times the resting pulse of 0.18: -53 dB lies halfway from -58 to
    // -48, which gives 0.5 · 0.18 = 0.09. The 200 blocks last four seconds, so the onset of the
    // step in level has faded.
    for (const auto& [levelDB, glowLevel] : {std::pair{-200.0, 0.0}, {-59, 0}, {-53, 0.5}, {-20, 1}}) {
        play(tone(1000, levelDB), 200);
        EXPECT_NEAR(energy.programLevelDB(), std::max(levelDB, -70.0), 0.01);
        EXPECT_FLOAT_EQ(energy.glow().pulse, 0.18F);
        EXPECT_NEAR(energy.glow().strength, glowLevel * 0.18, 1e-3);
    }
}

TEST_F(AtmosphereEnergyTest, TheProgramLevelTakesFiveMillisecondsAndIgnoresInvalidCalls) {
    const auto block = tone(1000, -10);
    // Had one of these three calls counted, its second of sound would have settled the level at
    // -10 dB. Only the last millisecond does: 1/5 of the power, so -10 - 6.99 = -16.99 dB.
    energy.process(block, block.size() + 1, 48000, 1);
    energy.process(block, block.size(), NAN, 1);
    energy.process(block, block.size(), 48000, -1);
    play(block, 1, 0.001F);
    EXPECT_NEAR(energy.programLevelDB(), -10 + 10 * std::log10(0.2), 0.01);
}

TEST_F(AtmosphereEnergyTest, ABassAttackFlashesFullyAndFadesFast) {
    play(tone(100, -30));
    EXPECT_EQ(energy.onset(), 0) << "a first block has nothing to rise from";
    play(tone(100, -30), 20);
    play(tone(100, -24));
    EXPECT_EQ(energy.glow().pulse, 1);
    play(tone(100, -24), 5);
    // Five blocks last 0.1 s, and a bass onset loses 6.6 per second: 1 - 0.66 = 0.34. The
    // mid-range onset below loses 3 per second.
    EXPECT_NEAR(energy.onset(), 1 - 6.6 * 0.1, 1e-4);
}

TEST_F(AtmosphereEnergyTest, AMidRangeAttackIsSofterAndFadesSlowly) {
    play(tone(3000, -50), 20);
    play(tone(3000, -48.2));
    EXPECT_NEAR(energy.onset(), 0.24, 0.005);
    play(tone(3000, -44));
    EXPECT_FLOAT_EQ(energy.onset(), 0.72F);
    play(tone(3000, -44), 5);
    EXPECT_NEAR(energy.onset(), 0.72 - 3.0 * 0.1, 1e-4);
}

TEST_F(AtmosphereEnergyTest, ABrokenBlockReadsAsSilenceAndTheNextOneAsItself) {
    // 3e38 is finite, but its square overflows a float.
    for (const float broken : {NAN, INFINITY, 3e38F}) {
        play(tone(100, -20), 50);
        auto block = tone(100, -20);
        block[7] = broken;
        play(block);
        EXPECT_EQ(energy.programLevelDB(), -70);
        EXPECT_EQ(energy.bassLevelDB(), -70);
        EXPECT_EQ(energy.glow().strength, 0);

        play(tone(100, -20));
        EXPECT_NEAR(energy.programLevelDB(), -20, 0.01);
        EXPECT_NEAR(energy.bassLevelDB(), -21.5, 0.5);
        // The return from the floor to -20 dB must not pass for an attack.
        EXPECT_EQ(energy.onset(), 0);
        EXPECT_GT(energy.glow().strength, 0);
    }
}

}  // namespace
}  // namespace lq
