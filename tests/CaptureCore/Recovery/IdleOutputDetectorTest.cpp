/*
 * Steps the idle detector by hand, one tick for each second, telling it whether IO ran and whether
 * audio was heard. The tests follow it from counting silence to offering a rest, then to judging
 * that rest and perhaps giving up on resting.
 */
#include "CaptureCore/Recovery/IdleOutputDetector.h"

#include <gmock/gmock.h>

namespace lq {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The seconds, counted from 1, at which silence brings `action`.
std::vector<int> secondsWith(IdleOutputAction action, IdleOutputDetector& detector, int seconds, bool ioRuns = true) {
    // Returns second numbers and not a count, so a test can check when the action came. Some tests
    // ignore the result and call this just to let silent seconds pass.
    std::vector<int> found;
    for (int second = 1; second <= seconds; ++second) {
        if (detector.tick(ioRuns, false) == action)
            found.push_back(second);
    }
    return found;
}

TEST(IdleOutputDetector, OffersARestAfterEveryTwoMinutesOfRunningSilence) {
    IdleOutputDetector detector;
    EXPECT_THAT(secondsWith(IdleOutputAction::rest, detector, 300), ElementsAre(120, 240));
}

TEST(IdleOutputDetector, AudioOrStoppedIOBeginsTheCountAgain) {
    // With true, IO runs and audio is heard. With false, IO stands still. Either one discards the
    // 119 seconds counted so far, so a full 120 are needed again.
    for (const bool heardAudio : {true, false}) {
        IdleOutputDetector detector;
        secondsWith(IdleOutputAction::rest, detector, 119);
        EXPECT_EQ(detector.tick(/*ioAdvanced=*/heardAudio, heardAudio), IdleOutputAction::none);
        EXPECT_THAT(secondsWith(IdleOutputAction::rest, detector, 120), ElementsAre(120));
        EXPECT_EQ(detector.hasHeardAudio(), heardAudio);
    }
}

TEST(IdleOutputDetector, ARestIsJudgedAtItsFifthSecond) {
    IdleOutputDetector held;
    held.beginRest();
    secondsWith(IdleOutputAction::none, held, 4, /*ioRuns=*/false);
    // Copies of the detector after four seconds let three different fifth seconds follow the same
    // past: silent IO means the rest failed, no IO means it held, and audio interrupts it.
    IdleOutputDetector failed = held;
    IdleOutputDetector interrupted = held;

    EXPECT_EQ(failed.tick(true, false), IdleOutputAction::restDidNotHold);
    EXPECT_EQ(held.tick(false, false), IdleOutputAction::none);
    EXPECT_EQ(held.phase(), IdleOutputDetector::Phase::counting);
    EXPECT_EQ(interrupted.tick(true, true), IdleOutputAction::none);
    EXPECT_EQ(interrupted.phase(), IdleOutputDetector::Phase::counting);
}

TEST(IdleOutputDetector, AFailedRestEndsRestingUnlessAnotherAppExplainsIt) {
    IdleOutputDetector detector;
    detector.endFailedRest(/*anotherAppIsPlaying=*/true);
    EXPECT_THAT(secondsWith(IdleOutputAction::rest, detector, 120), ElementsAre(120));

    // With no other app to blame, resting is switched off for good. Even audio, which otherwise
    // begins a new count, does not bring it back.
    detector.endFailedRest(/*anotherAppIsPlaying=*/false);
    EXPECT_EQ(detector.tick(true, true), IdleOutputAction::none);
    EXPECT_THAT(secondsWith(IdleOutputAction::rest, detector, 300), IsEmpty());
}

}  // namespace
}  // namespace lq
