#include "Lumaquintrel/Studio/Shell/Presenting/StudioContext.h"
#include "support/Studio/StudioTest.h"

namespace lq {
namespace {

class Room : public StudioTest {
protected:
    Room() {
        open();
        audio().setMetersActive(true);
    }

    StudioMotion& motion() { return StudioContext::of(item("header")).motion; }
    double floorOpacity() { return item("floor").opacity(); }

    int framesIn(Duration duration) {
        int frames = 0;
        const Subscription counting = motion().frame.connect([&] { ++frames; });
        advance(duration);
        return frames;
    }

    static constexpr Tone bass{80, 0.4};
};

TEST_F(Room, TheGreetingRunsOnlyUnderFullMotion) {
    EXPECT_EQ(motion().hello(), StudioHello::pre);
    advance(80ms);
    EXPECT_EQ(motion().hello(), StudioHello::awake);
    advance(1420ms);
    EXPECT_EQ(motion().hello(), StudioHello::done);

    audio().setLowPowerActive(true);
    audio().setLowPowerActive(false);
    EXPECT_EQ(motion().hello(), StudioHello::pre);
    host.setAccessibility({.reducesMotion = true});
    advance(80ms);
    EXPECT_EQ(motion().hello(), StudioHello::done);
}

TEST_F(Room, MusicLightsTheFloorAndSilenceOrHidingStopsItsFrames) {
    advance(4900ms);
    EXPECT_FALSE(motion().motionPaused());
    advance(200ms);
    EXPECT_EQ(framesIn(1s), 0);

    player.play(bass);
    advance(2s);
    EXPECT_NEAR(framesIn(1s), 30, 1);
    EXPECT_GT(floorOpacity(), 0.03);
    screenshot("lit");

    audio().setStudioVisible(false);
    EXPECT_EQ(framesIn(1s), 0);
    EXPECT_EQ(floorOpacity(), 0);

    audio().setStudioVisible(true);
    audio().setEnabled(false);
    advance(2s);
    EXPECT_EQ(floorOpacity(), 0);
}

TEST_F(Room, FewerAnimationsHoldTheLightStill) {
    audio().setAnimationsLevel(AnimationsLevel::fewer);
    player.play(bass);
    EXPECT_EQ(framesIn(2s), 0);
    EXPECT_TRUE(waitUntil([&] { return std::abs(floorOpacity() - 0.25 * 0.744 * 0.595) < 0.002; }));
}

}  // namespace
}  // namespace lq
