/*
 * Follows samples on their way to the spectrum displays. SpectrumSampleBuffer pairs each input
 * with its output, mixes both to mono and hands them to a consumer that drains them;
 * SpectrumDropWatch turns its count of lost samples into requests for a restart; SpectrumHistory
 * keeps the newest samples for analysis. Samples that are not finite become 0 in the buffer and in
 * the history.
 */
#include "EQCore/Analysis/SpectrumDropWatch.h"
#include "EQCore/Analysis/SpectrumHistory.h"
#include "EQCore/Analysis/SpectrumSampleBuffer.h"
#include "EQCore/GraphicEQError.h"
#include "support/PlanarSound.h"

#include <gmock/gmock.h>

#include <cmath>

namespace lq {
namespace {

using testing::ElementsAre;

// Stages the input and then commits the output, which completes the pair. The two may differ in
// length or channels, which some tests use to provoke a drop.
void feed(SpectrumSampleBuffer& ring, PlanarSound input, PlanarSound output) {
    ring.stage(readOnly({input.pointers(), input.frameCount()}));
    ring.commit(readOnly({output.pointers(), output.frameCount()}));
}

TEST(SpectrumSampleBuffer, AFullRingDropsTheNewestPairsAndThenWrapsAround) {
    // Room for 4 pairs, buffers of up to 3 frames, and 2 channels.
    SpectrumSampleBuffer ring{4, 3, 2};
    ring.setEnabled(true);
    // Channels are averaged: the inputs become (2 + 0) / 2 = 1, then 0 for the NaN, then 3.
    feed(ring, {{{2, NAN, 6}, {0, 1, 0}}}, {{{1, 1, INFINITY}, {1, 3, 1}}});
    // One slot is left. It takes the 4, and the 5 and 6 are dropped and counted.
    feed(ring, {{{4, 5, 6}, {4, 5, 6}}}, PlanarSound::constant(2, 3, 9));
    EXPECT_EQ(ring.droppedCount(), 2U);

    std::array<float, 3> inputs{};
    std::array<float, 3> outputs{};
    EXPECT_EQ(ring.drain(inputs, outputs), 3U);
    EXPECT_THAT(inputs, ElementsAre(1, 0, 3));
    EXPECT_THAT(outputs, ElementsAre(1, 2, 0));

    // The 4 is still waiting. The 7 and 8 go into the slots that the drain freed at the start of
    // the ring, and order is kept across the seam.
    feed(ring, {{{7, 8}, {7, 8}}}, PlanarSound::constant(2, 2, 9));
    EXPECT_EQ(ring.drain(inputs, outputs), 3U);
    EXPECT_THAT(inputs, ElementsAre(4, 7, 8));
}

TEST(SpectrumSampleBuffer, BuffersThatDoNotFitAreCountedUnlessItIsDisabled) {
    SpectrumSampleBuffer ring{1024, 512, 2};
    const auto stereo = [](std::size_t frames) { return PlanarSound::constant(2, frames, 1); };
    feed(ring, stereo(600), stereo(600));
    feed(ring, stereo(100), stereo(100));
    EXPECT_EQ(ring.droppedCount(), 0U);

    ring.setEnabled(true);
    feed(ring, stereo(600), stereo(600));
    feed(ring, stereo(30), stereo(31));
    feed(ring, PlanarSound::constant(1, 4, 1), stereo(4));
    // 600 frames exceed the limit of 512, 30 come with an output of 31, and 4 have one channel
    // instead of two: 600 + 30 + 4 = 634. A misfit is refused whole, so nothing is available.
    EXPECT_EQ(ring.droppedCount(), 634U);
    EXPECT_EQ(ring.availableCount(), 0U);
}

// While it waits, quiet buffers are kept nowhere, and the first loud one is kept and rings once.
TEST(SpectrumSampleBuffer, AwaitingSoundKeepsNothingUntilASampleIsLouderAndThenRingsOnce) {
    SpectrumSampleBuffer ring{1024, 512, 2};
    ring.awaitSound(0.01F);
    EXPECT_FALSE(ring.isEnabled());
    // A level equal to the threshold does not end the wait; it must be exceeded.
    feed(ring, PlanarSound::constant(2, 8, 0.01F), PlanarSound::constant(2, 8, 0.01F));
    feed(ring, {{{0, NAN, 0}, {0, NAN, 0}}}, PlanarSound::constant(2, 3, 0));
    // Left and right cancel out in the mono mix that the displays see.
    feed(ring, {{{0.5F}, {-0.5F}}}, PlanarSound::constant(2, 1, 0));
    EXPECT_EQ(ring.availableCount(), 0U);
    EXPECT_FALSE(ring.soundBell()->isRinging());

    // The loud sample mixes to -0.02, and the output to 0.25, both beyond 0.01 in magnitude. The
    // whole buffer is kept, with the quiet samples around the loud one.
    feed(ring, {{{0, -0.04F, 0}, {0, 0, 0}}}, PlanarSound::constant(2, 3, 0.25F));
    EXPECT_TRUE(ring.isEnabled());
    // Answering also silences the bell, so the check after the next loud buffer can tell that it
    // did not ring again.
    EXPECT_TRUE(ring.soundBell()->answer());
    std::array<float, 3> inputs{};
    std::array<float, 3> outputs{};
    EXPECT_EQ(ring.drain(inputs, outputs), 3U);
    EXPECT_THAT(inputs, ElementsAre(0, -0.02F, 0));
    EXPECT_THAT(outputs, ElementsAre(0.25F, 0.25F, 0.25F));
    feed(ring, PlanarSound::constant(2, 3, 1), PlanarSound::constant(2, 3, 1));
    EXPECT_FALSE(ring.soundBell()->isRinging()) << "it rings once for each wait";

    ring.awaitSound(0.01F);
    ring.setEnabled(false);
    feed(ring, PlanarSound::constant(2, 3, 1), PlanarSound::constant(2, 3, 1));
    EXPECT_FALSE(ring.isEnabled()) << "a consumer that has gone waits no longer";
    EXPECT_FALSE(ring.soundBell()->isRinging());
}

// The displays show the output too, which bands and preamp may have lifted above a quiet input; and the consumer that
// the bell wakes must find the sound that rang it.
TEST(SpectrumSampleBuffer, AnOutputLouderThanItsQuietInputEndsTheWaitOnceItIsKept) {
    SpectrumSampleBuffer ring{1024, 512, 2};
    ring.awaitSound(0.01F);
    PlanarSound input = PlanarSound::constant(2, 4, 0.001F);
    PlanarSound output = PlanarSound::constant(2, 4, 0.25F);
    ring.stage(readOnly({input.pointers(), input.frameCount()}));
    EXPECT_FALSE(ring.soundBell()->isRinging()) << "nothing is kept before the output is known";
    ring.commit(readOnly({output.pointers(), output.frameCount()}));
    EXPECT_TRUE(ring.soundBell()->answer());
    EXPECT_TRUE(ring.isEnabled());
    std::array<float, 4> inputs{};
    std::array<float, 4> outputs{};
    EXPECT_EQ(ring.drain(inputs, outputs), 4U);
    EXPECT_THAT(outputs, ElementsAre(0.25F, 0.25F, 0.25F, 0.25F));
}

TEST(SpectrumSampleBuffer, TheCapacityIsAPowerOfTwoThatGrowsWithTheRate) {
    // 6 is no power of two; 1 is one, but too small.
    EXPECT_THROW(SpectrumSampleBuffer(6, 1, 1), GraphicEQError);
    EXPECT_THROW(SpectrumSampleBuffer(1, 1, 1), GraphicEQError);
    // An unusable rate gets the capacity for 48000 Hz, and an absurdly high one stops at 131072,
    // so the rate cannot demand unbounded memory.
    for (const auto& [rate, capacity] :
         {std::pair{48000.0, 8192U}, {NAN, 8192U}, {88200, 16384U}, {192000, 32768U}, {1e9, 131072U}}) {
        EXPECT_EQ(SpectrumSampleBuffer::defaultCapacity(rate), capacity) << rate;
    }
}

TEST(SpectrumDropWatch, AsksForARestartDuringDropsAndOnceAfterThem) {
    SpectrumDropWatch watch{0};
    std::vector<bool> answers;
    // The count is a running total, so what matters is its change. The step from 0 to 5 asks for a
    // restart, the first unchanged 5 asks once more because the drops have ended, and the next 5
    // is quiet.
    for (const std::uint64_t count : {0, 0, 5, 5, 5}) {
        answers.push_back(watch.observe(count));
    }
    EXPECT_THAT(answers, ElementsAre(false, false, true, true, false));
    // Taking the restart clears it.
    EXPECT_TRUE(watch.takeRestart());
    EXPECT_FALSE(watch.takeRestart());
}

TEST(SpectrumHistory, KeepsTheNewestSamplesInOrder) {
    SpectrumHistory history{4};
    const std::vector<float> inputs{1, 2, 3, 4, 5, 6};
    const std::vector<float> outputs{-1, NAN, -3, -4, -5, -6};
    history.append(inputs, outputs, 3, false);
    EXPECT_FALSE(history.isFull());
    EXPECT_THAT(history.orderedOutput(), ElementsAre(-1, 0, -3));

    // The five samples so far are 1, 2, 3, 1, 2, and the oldest gives way in a history of four.
    history.append(inputs, outputs, 2, false);
    EXPECT_TRUE(history.isFull());
    EXPECT_THAT(history.orderedInput(), ElementsAre(2, 3, 1, 2));

    // A count of 100 is cut to the six samples there are, of which the last four stay. They
    // replace the whole ring, so writing resumes at index 0.
    history.append(inputs, outputs, 100, false);
    EXPECT_THAT(history.orderedInput(), ElementsAre(3, 4, 5, 6));
    EXPECT_EQ(history.writeIndex(), 0U);

    // The last argument empties the history before the append.
    history.append(inputs, outputs, 1, true);
    EXPECT_THAT(history.orderedInput(), ElementsAre(1));
}

}  // namespace
}  // namespace lq
