/*
 * Steps the studio window through time to check when its greeting, floor light and frames run and
 * when they must rest, and grabs a bare backdrop to compare its grain pixel by pixel. The Room
 * fixture opens the window and activates the meters before a test begins; the tests then change
 * sound, visibility or animation settings, advance time and read the motion state, the frame count
 * or the floor's glow. The backdrop test needs none of that and paints into a window of its own.
 */
#include "Lumaquintrel/DivuduvoControls/Look/StudioMetrics.h"
#include "Lumaquintrel/DivuduvoControls/Painting/RoundedRectangle.h"
#include "Lumaquintrel/Studio/Shell/Presenting/StudioContext.h"
#include "Lumaquintrel/Studio/Shell/Room/RoomBackdrop.h"
#include "support/Studio/StudioTest.h"
#include "support/Window/WindowTest.h"

namespace lq {
namespace {

class Room : public StudioTest {
protected:
    Room() {
        open();
        audio().meters().setMetersActive(true);
    }

    // The context is reached through the header item, so the window has to be open first.
    StudioMotion& motion() { return StudioContext::of(item("header")).motion; }
    double floorOpacity() { return item("floor").property("glow").toDouble(); }

    // The callback writes to a local count, so the subscription is held in a local too and does
    // not outlast the call.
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

    // Leaving low power starts the greeting again from pre. With motion reduced, the same 80 ms
    // that led to awake above now lead straight to done.
    audio().meters().setLowPowerActive(true);
    audio().meters().setLowPowerActive(false);
    EXPECT_EQ(motion().hello(), StudioHello::pre);
    host.setAccessibility({.reducesMotion = true});
    advance(80ms);
    EXPECT_EQ(motion().hello(), StudioHello::done);
}

TEST_F(Room, MusicLightsTheFloorAndSilenceOrHidingStopsItsFrames) {
    // Without sound, motion pauses somewhere between 4900 and 5100 ms; after that a whole second
    // must pass without a frame.
    advance(4900ms);
    EXPECT_FALSE(motion().motionPaused());
    advance(200ms);
    EXPECT_EQ(framesIn(1s), 0);

    player.play(bass);
    advance(2s);
    EXPECT_NEAR(framesIn(1s), 30, 1);
    EXPECT_GT(floorOpacity(), 0.03);
    screenshot("lit");

    audio().meters().setStudioVisible(false);
    EXPECT_EQ(framesIn(1s), 0);
    EXPECT_EQ(floorOpacity(), 0);

    // The tone is still playing and the studio is visible again, so it is the disabled curve that
    // keeps the floor dark.
    audio().meters().setStudioVisible(true);
    audio().curve().setEnabled(false);
    advance(2s);
    EXPECT_EQ(floorOpacity(), 0);
}

TEST_F(Room, FewerAnimationsHoldTheLightStill) {
    audio().meters().setAnimationsLevel(AnimationsLevel::fewer);
    player.play(bass);
    EXPECT_EQ(framesIn(2s), 0);
    // The product is about 0.111: the light rests at a fixed level although no frame was counted.
    EXPECT_TRUE(waitUntil([&] { return std::abs(floorOpacity() - 0.25 * 0.744 * 0.595) < 0.002; }));
}

using Backdrop = WindowTest;

TEST_F(Backdrop, TheGrainRepeatsEveryTileRightUpToTheCornersThatTheOutlineClears) {
    constexpr int tile = 160;
    const QColor behind{Qt::green};
    QQuickWindow window;
    window.setColor(behind);
    // Neither side is a multiple of the tile: 530 is 3 × 160 + 50 and 370 is 2 × 160 + 50, so cut
    // tiles are covered as well.
    window.resize(530, 370);
    RoomBackdrop room{window.contentItem()};
    room.setSize(window.size());
    const QImage shown = window.grabWindow().convertToFormat(QImage::Format_RGB32);
    // The pixel positions below assume one image pixel per window unit.
    ASSERT_EQ(shown.size(), window.size());

    EXPECT_EQ(shown.pixelColor(0, 0), behind);
    EXPECT_EQ(shown.pixelColor(529, 369), behind);
    // Across the corners' own images, the edges' bands and the middle, one grain wherever the ground is whole.
    const QPainterPath outline =
        roundedRectangle(room.boundingRect(), CornerRadii::all(StudioMetrics::windowCornerRadius));
    const auto width = static_cast<std::size_t>(shown.width());
    const auto indexOf = [&](int x, int y) {
        return static_cast<std::size_t>(y) * width + static_cast<std::size_t>(x);
    };
    // Worked out once per pixel, because the loops below can ask about the same pixel up to four
    // times: as either end of a step across or down.
    std::vector<bool> wholes(width * static_cast<std::size_t>(shown.height()));
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x)
            wholes[indexOf(x, y)] = outline.contains(QRectF{QPointF(x, y), QSizeF{1, 1}});
    }
    const auto isWhole = [&](QPoint pixel) { return wholes[indexOf(pixel.x(), pixel.y())]; };
    int compared = 0;
    int differing = 0;
    for (const QPoint step : {QPoint{tile, 0}, QPoint{0, tile}}) {
        for (int y = 0; y + step.y() < shown.height(); ++y) {
            for (int x = 0; x + step.x() < shown.width(); ++x) {
                const QPoint one{x, y};
                if (!isWhole(one) || !isWhole(one + step))
                    continue;
                ++compared;
                differing += shown.pixel(one) != shown.pixel(one + step) ? 1 : 0;
            }
        }
    }
    // Steps across offer 370 × 370 pairs and steps down 530 × 210, together 248,200 before the
    // corners are left out. The bound keeps the test from passing on too few comparisons.
    EXPECT_GT(compared, 200'000);
    EXPECT_EQ(differing, 0);
    EXPECT_NE(shown.pixel(100, 100), shown.pixel(101, 100)) << "grain, not a flat ground";
}

}  // namespace
}  // namespace lq
