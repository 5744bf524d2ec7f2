/*
 * Feeds synthetic sound into OutputScope and checks the frames it draws: a wave while sound plays,
 * then a pluck, then scrolling bars, then nothing. Blocks are appended with their rate and arrival
 * time, and frames are asked for by time, so the scope has to reconcile two clocks that do not
 * tick together. ScopeRing beneath it is tested for reads across the end of its storage. The last
 * tests cover bad input, gaps and allocation.
 */
#include "AppState/Rules/Meters/OutputScope.h"
#include "AppState/Rules/Meters/ScopeRing.h"
#include "support/AllocationCounter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lq {
namespace {

constexpr double rate = 48'000;
constexpr double blockSeconds = 0.02;

/// A scope fed as the controller feeds it, with a frame drawn after each block.
struct Player {
    OutputScope scope;
    double now = 100;

    OutputScopeFrame play(float amplitude, double seconds) {
        // A block is 960 samples and holds exactly 20 periods of the 1000 Hz tone, so every block
        // can start at phase zero and still join the one before without a click.
        std::vector<float> block(static_cast<std::size_t>(blockSeconds * rate));
        for (std::size_t index = 0; index < block.size(); ++index)
            block[index] = amplitude * static_cast<float>(
                                           std::sin(2 * std::numbers::pi * 1000 * static_cast<double>(index) / rate));

        OutputScopeFrame frame;
        // Rounding keeps a quotient that lands just below a whole number from losing a block; 2.08
        // s must give 104.
        for (long count = std::lround(seconds / blockSeconds); count > 0; --count) {
            now += blockSeconds;
            scope.append(block, rate, now);
            frame = scope.frame(now);
        }
        return frame;
    }
};

/// With the drawing curve undone.
double heightOf(const OutputScopeFrame& frame) {
    // The wave must not be empty, since the maximum of an empty range is undefined; call this for
    // sounding frames.
    return std::pow(std::ranges::max(frame.waveHighs), 1 / 0.65);
}

TEST(OutputScope, MusicFillsHalfThePanelWhateverItsLevel) {
    for (const float amplitude : {1.0F, 0.05F}) {
        const OutputScopeFrame frame = Player{}.play(amplitude, 5);
        ASSERT_EQ(frame.waveHighs.size(), 104U);
        EXPECT_NEAR(heightOf(frame), 0.5, 1e-4);
        EXPECT_NEAR(frame.loudness, 0.833, 1e-3);

        ASSERT_EQ(frame.bars.size(), 36U);
        // Unlike the wave, bars keep the true level: 1.1 times the RMS plus 0.4 times the peak. At
        // 0.05 that is about 0.059, while at full scale it is 1.18 and is capped at 1.
        const double expected = std::min(1.0, amplitude * (1.1 / std::numbers::sqrt2 + 0.4));
        EXPECT_NEAR(frame.bars.front().height, std::pow(expected, 0.65), 1e-3);
        EXPECT_NEAR(frame.bars.back().height, std::pow(expected, 0.65), 1e-3);
        EXPECT_EQ(frame.bars.front().caughtByLimiter, amplitude == 1);
    }
    // 30 dB is a factor of 31.6, so 0.001 becomes 0.0316, and half of that is 0.0158.
    EXPECT_NEAR(heightOf(Player{}.play(0.001F, 1)), 0.0158, 1e-4) << "a whisper is boosted by 30 dB at most";
}

TEST(OutputScope, AQuietPassageGrowsSlowlyAndALoudOneNeverOvershoots) {
    Player player;
    player.play(1, 1);
    // The followed level has fallen from 1 to 0.1 + 0.9/e, about 0.43, so the quiet tone is drawn
    // at about 0.116 instead of 0.5.
    EXPECT_NEAR(heightOf(player.play(0.1F, 2.08)), 0.5 * 0.1 / (0.1 + 0.9 * std::exp(-1)), 1e-3);
    EXPECT_NEAR(heightOf(player.play(1, 0.06)), 0.5, 1e-4);
}

TEST(OutputScope, SilenceLeavesAPluckThenScrollingBarsThenNothing) {
    Player player;
    player.play(0.5F, 1);
    const double idleAt = player.now + 0.084;
    EXPECT_TRUE(player.scope.isSounding(idleAt - 1e-6));
    EXPECT_NEAR(player.scope.idleSince(idleAt + 1e-6).value(), idleAt, 1e-9);

    const OutputScopeFrame plucked = player.play(0, 0.5);
    EXPECT_TRUE(plucked.waveHighs.empty());
    // The pluck counts from the moment the scope went idle and not from the last loud block: 0.5 −
    // 0.084 = 0.416.
    EXPECT_NEAR(plucked.pluck.value().elapsed, 0.416, 1e-6);
    EXPECT_NEAR(plucked.pluck.value().amplitude, (0.833 * 6 + 3) * 1.21875, 0.01);

    const OutputScopeFrame scrolling = player.play(0, 1.1);
    EXPECT_FALSE(scrolling.pluck || scrolling.isEmpty());
    EXPECT_TRUE(player.play(0, 2.2).isEmpty());
}

TEST(OutputScope, BarsScrollEvenlyThoughBlocksArriveUnevenly) {
    Player player;
    player.play(0.5F, 5);
    const auto pointsScrolled = [&](double time) {
        const OutputScopeFrame frame = player.scope.frame(time);
        // Bars stand 3 points apart, so whole bars and the shift within one add up to a single
        // steady position.
        return 3.0 * static_cast<double>(frame.newestBar) + frame.barShift;
    };

    const std::vector<float> block(1600, 0.5F);
    double before = pointsScrolled(player.now);
    for (int index = 1; index <= 120; ++index) {
        const double time = player.now + index / 60.0;
        // Blocks of 1/30 s come every second frame, and every other one is stamped 15 ms early.
        // The stamps are thus about 18 and 48 ms apart in turn, while the picture must still move
        // half a point per frame.
        if (index % 2 == 0)
            player.scope.append(block, rate, time - (index % 4 == 0 ? 0.015 : 0));
        const double position = pointsScrolled(time);
        EXPECT_NEAR(position - before, 0.5, 0.02) << "frame " << index;
        before = position;
    }
    EXPECT_EQ(pointsScrolled(player.now + 1.9), before) << "the clock went back a little";
}

TEST(OutputScope, ColumnsShowTheWindowBehindThePlayhead) {
    std::vector<float> ramp(1000);  // Four times what the ring holds at this rate.
    for (std::size_t index = 0; index < ramp.size(); ++index)
        ramp[index] = static_cast<float>(index) / 1000;
    OutputScope scope;
    scope.append(ramp, 1000, 8);

    EXPECT_EQ(scope.completedBars(), 10);
    // The head is 1000 − 125 = 875 and the window is 50 samples long, so the two columns cover
    // samples 825 to 849 and 850 to 874.
    EXPECT_EQ(scope.waveColumns(2, 8, 0.05, 0.125), (WaveColumns{{0.825F, 0.85F}, {0.849F, 0.874F}}));
    EXPECT_EQ(scope.playhead(8.0625, 0.05, 0.125).value().head, 937.5) << "it moves on between blocks";
    // A delay of 60 s would point far before the oldest sample. The head stops at 750 + 50, where
    // a whole window still fits.
    EXPECT_EQ(scope.playhead(8, 0.05, 60).value().head, 800) << "the ring begins at 750";
    EXPECT_EQ(scope.waveColumns(3, 8, 1e308, -1e308).value().lows.size(), 3U);
}

TEST(ScopeRing, TheExtremesOfAStretchReachAcrossTheEndOfItsStorage) {
    ScopeRing ring(4);
    ring.append(std::array{9.0F});
    // Positions count every sample ever appended, so the ring now holds 2 to 5 and position 4 sits
    // in slot 0. A stretch excludes its end: 3 to 5 reads 7 and −8, from the last slot and the
    // first.
    ring.append(std::array{-3.0F, 4.0F, 7.0F, -8.0F, 2.0F});  // Holds 4, 7, −8 and 2, stored as −8, 2, 4, 7.
    struct Case {
        std::int64_t from;
        std::int64_t to;
        std::pair<float, float> extremes;
    };
    for (const Case& stretch : {Case{2, 6, {-8, 7}}, Case{3, 5, {-8, 7}}, Case{4, 6, {-8, 2}}, Case{2, 4, {4, 7}},
                                Case{5, 6, {2, 2}}, Case{3, 4, {7, 7}}})
        EXPECT_EQ(ring.extremes(stretch.from, stretch.to), stretch.extremes) << stretch.from << "…" << stretch.to;
}

TEST(OutputScope, BadInputIsIgnoredAndAGapStartsAfresh) {
    const std::array<float, 4> wild{NAN, INFINITY, 7, -7};
    OutputScope scope;
    for (const double badRate : {0.0, -1.0, 2e6, double{NAN}})
        scope.append(wild, badRate, 1);
    scope.append(wild, rate, NAN);
    EXPECT_TRUE(scope.frame(1).isEmpty());

    scope.append(wild, rate, 1);
    // With one column per sample, values that are not finite show as 0 and the others are clamped
    // to ±1.
    EXPECT_EQ(scope.waveColumns(4, 1, 4 / rate, 0).value().highs, (std::vector<float>{0, 0, 1, -1}));
    EXPECT_TRUE(scope.frame(INFINITY).isEmpty());
    EXPECT_FALSE(scope.playhead(1.25, 0.05, 0));

    scope.append(wild, rate, 1.1);
    // 0.1 s after the last block the count goes on, 4 + 4 = 8. The 0.25 s before the next block is
    // a gap, and the count starts again at 4.
    EXPECT_EQ(scope.playhead(1.1, 0.05, 0).value().newest, 8);
    scope.append(wild, rate, 1.35);
    EXPECT_EQ(scope.playhead(1.35, 0.05, 0).value().newest, 4);
}

TEST(OutputScope, AppendingAllocatesNothingOnceTheRateIsKnown) {
    const std::vector<float> fiveSeconds(std::size_t{5} * 48'000, 0.5F);
    OutputScope scope;
    // An empty block is enough to announce the rate, so storage is set up before the counter
    // starts. The later jump from 5 to 60 s also puts the restart after a gap under the count.
    scope.append({}, rate, 0);

    const AllocationCounter allocations;
    scope.append(fiveSeconds, rate, 5);
    scope.append(fiveSeconds, rate, 60);
    EXPECT_EQ(allocations.count(), 0U);
}

}  // namespace

}  // namespace lq
