/*
 * Checks how the room's light levels follow the time between ticks, and how high and opaque the
 * floor is for a given mode. The envelopes move by a fixed factor per sixtieth of a second, so the
 * expected values are powers whose exponent is the number of frames.
 */
#include "Lumaquintrel/Studio/Shell/Room/StudioAtmosphere.h"
#include "Lumaquintrel/Studio/Shell/Room/StudioFloorLayer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lq {
namespace {

constexpr Instant start{100s};

TEST(Atmosphere, OnlyTimeThatMovesOnCountsAndAGapIsFifteenFrames) {
    StudioAtmosphere room{.programTarget = 1.7, .ambienceTarget = 1, .hasSignal = true};
    // The first tick only sets the starting time, and a repeated or earlier time adds nothing.
    for (const Instant now : {start, start, start - 1s})
        room.tick(now);
    EXPECT_EQ(room.meterEnv, 0);

    room.tick(start + 2s);
    // Two seconds are cut to 0.25 s, which is 15 frames at 60 a second. The target of 1.7 counts
    // as 1, as the next line shows.
    EXPECT_DOUBLE_EQ(room.clock, 0.25);
    EXPECT_DOUBLE_EQ(room.meterEnv, 1 - std::pow(0.7, 15));
    EXPECT_DOUBLE_EQ(room.ambienceEnv, 1 - std::pow(0.967, 15));
}

TEST(Atmosphere, BypassLetsTheMeterFallButNotTheAmbience) {
    StudioAtmosphere room{.meterEnv = 1,
                          .isBypassed = true,
                          .programTarget = 1,
                          .ambienceTarget = 1,
                          .hasSignal = true,
                          .lastTick = start};
    room.tick(start + 100ms);
    EXPECT_NEAR(room.meterEnv, std::pow(0.9, 6), 1e-9);
    const double risen = room.ambienceEnv;
    EXPECT_GT(risen, 0.1);

    // A target that is not a number lets the ambience fall by its own factor, 0.986 a frame, and
    // does not spread into the envelope.
    room.ambienceTarget = NAN;
    room.tick(start + 200ms);
    EXPECT_NEAR(room.ambienceEnv, risen * std::pow(0.986, 6), 1e-9);
}

TEST(Atmosphere, TheFloorIsAsHighAsItsModeSays) {
    using enum StudioFloorMode::Kind;
    for (const auto& [mode, height] :
         {std::pair{StudioFloorMode{still, 1}, 0.295}, {{pinned, 0.05}, 0.24}, {{pinned, 1}, 0.34}})
        EXPECT_NEAR(StudioFloorLayer::of(mode, {}).height, height, 1e-9);
    EXPECT_NEAR(StudioFloorLayer::of({pinned, 1}, {}).opacity, 0.25 * 0.744, 1e-9);
}

}  // namespace
}  // namespace lq
