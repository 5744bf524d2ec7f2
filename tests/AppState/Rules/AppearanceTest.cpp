/*
 * Checks the rules behind the app's look: which animations level is shown and why, how the room
 * light follows the music, and how windows are sized and placed. The light is advanced step by
 * step and compared with closed formulas, while the other rules are plain functions checked with
 * worked values.
 */
#include "AppState/Rules/Appearance/AnimationsLevel.h"
#include "AppState/Rules/Appearance/RoomLight.h"
#include "AppState/Rules/Appearance/StudioWindowSizing.h"
#include "Platform/Text/Strings.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lq {
namespace {

TEST(AnimationsRow, ShowsWhatIsInEffectAndWhy) {
    using enum AnimationsLevel;
    EXPECT_EQ(AnimationsRow::from(all, false, false),
              (AnimationsRow{all, true, "The light and the wave move with your music."}));
    // The final list holds all in both cases with Low Power Mode alone, even when the user chose
    // none, so it is not the user's own choice.
    EXPECT_EQ(AnimationsRow::from(all, false, true),
              (AnimationsRow{fewer, true, "Fewer because Low Power Mode is on.", {all}}));
    // Reduce Motion outranks Low Power Mode and makes the second member false.
    EXPECT_EQ(AnimationsRow::from(all, true, true),
              (AnimationsRow{none, false, "None because Reduce Motion is on in macOS."}));
    EXPECT_EQ(AnimationsRow::from(none, false, true),
              (AnimationsRow{none, true, "The light holds still and the wave updates every 2 seconds.", {all}}));
}

TEST(RoomLight, FollowsTheMusicAtAnyFrameRateAndFadesToNothing) {
    // Running 0.1 s takes 3 steps at one rate and 12 at the other, and both must land on the same
    // curve.
    for (const int framesPerSecond : {30, 120}) {
        RoomLight light;
        const auto run = [&](bool hasSignal, double seconds) {
            // Rounding keeps a floating-point error from costing a frame.
            for (long frame = std::lround(seconds * framesPerSecond); frame > 0; --frame)
                light.advance(hasSignal, true, 1.0 / framesPerSecond, 0.5);
        };
        run(true, 0.1);
        EXPECT_NEAR(light.envelope, 0.5 * (1 - std::pow(0.91, 6 * 177.0 / 40)), 1e-9);
        run(true, 0.9);
        EXPECT_NEAR(light.level(), (1 - std::exp(-2)) * (0.1 + 0.9 * 0.5), 1e-6);
        // The envelope has settled at 0.5, so base 24 and swing 10, read as percentages, give 0.24
        // + 0.10 * 0.5 = 0.29.
        EXPECT_NEAR(light.bandHeight(), 0.29, 1e-6);
        run(false, 0.1);
        EXPECT_NEAR(light.envelope, 0.5 * std::pow(0.97799, 6 * 200.0 / 60), 1e-6);
        run(false, 1.4);
        // Exact equality holds only because the light is set to zero at the end; exponential decay
        // alone would never get there.
        EXPECT_EQ(light, RoomLight{});
    }
}

TEST(RoomLight, WildStepsAreTamed) {
    const auto after = [](double dt, double energy) {
        RoomLight light;
        light.advance(true, true, dt, energy);
        return light;
    };
    // A step counts for at most 0.25 s and energy for at most 1.
    EXPECT_EQ(after(2, 7), after(0.25, 1));
    EXPECT_EQ(after(NAN, NAN), RoomLight{});
    EXPECT_EQ(after(-1, 0), RoomLight{});
}

TEST(RoomLight, ATuningCodeIsReadBackOnlyWhenItIsIntact) {
    using Tuning = RoomLight::Tuning;
    const std::string code = "light1 bright=25 react=100 rise=40 fall=0.60 hold=0.15 floor=10 base=24 swing=10 #c503";
    EXPECT_EQ(Tuning{}.code(), code);
    EXPECT_EQ(Tuning::fromCode(" " + replacingAll(code, " ", "  ") + "\n"), Tuning{});
    const Tuning extreme{100, 300, 400, 300, 8, 0, 50, 25};
    EXPECT_EQ(Tuning::fromCode(extreme.code()), extreme);

    // Each pair spoils one thing: a value, the spelling of a number, the leading word, the
    // checksum mark or a whole field.
    for (const auto& [good, bad] : {std::pair{"=25", "=26"},
                                    {"=25", "=+25"},
                                    {"0.60", "0.6"},
                                    {"0.60", ".60"},
                                    {"light1", "light2"},
                                    {"#", ""},
                                    {" swing=10", ""}})
        EXPECT_FALSE(Tuning::fromCode(replacingAll(code, good, bad))) << bad;
    // These codes carry the checksum that code() gave them, so the values themselves are checked
    // too: 7 is just below the accepted hold of 8, and 102 lies between two accepted values of
    // react.
    EXPECT_FALSE(Tuning::fromCode(Tuning{.hold = 7}.code()));
    EXPECT_FALSE(Tuning::fromCode(Tuning{.react = 102}.code()));
}

TEST(StudioWindowSizing, KeepsItsShapeOnEveryScreen) {
    using namespace StudioWindowSizing;
    // The height stays within 720 to 1000 and the width follows at about 1.432 times the height.
    EXPECT_EQ(sizeForWidth(1000), (Size{1031, 720}));
    EXPECT_EQ(sizeForWidth(1300), (Size{1300, 908}));
    EXPECT_EQ(sizeForWidth(1500), (Size{1432, 1000}));

    EXPECT_EQ(fittedSize(Size{1440, 870}), (Size{1194, 834}));
    EXPECT_EQ(fittedSize(Size{1280, 775}), (Size{1110, 775}));
    EXPECT_EQ(fittedSize(Size{1100, 900}), (Size{1100, 768}));

    EXPECT_FALSE(shortScreenFit(Size{1031, 720}) || shortScreenFit(std::nullopt));
    // The content is laid out at a height of 720 and scaled by 700 / 720, so a frame 1002 wide
    // holds a layout of 1002 * 720 / 700 = 1030.6.
    const ShortScreenFit fit = shortScreenFit(Size{1440, 700}).value();
    EXPECT_EQ(fit.frame, (Size{1002, 700}));
    EXPECT_NEAR(fit.layout.width, 1030.6, 0.05);
    // The scale stops at 0.5, although 300 / 720 would be less.
    EXPECT_EQ(shortScreenFit(Size{400, 300}).value().scale, 0.5);

    const Rect screen{0, 50, 1000, 800};
    // The top edge stays put with y pointing up: 200 + 500 - 300 = 400.
    EXPECT_EQ(placedFrame({400, 300}, {100, 200, 200, 500}, screen), (Rect{100, 400, 400, 300}));
    // The right edge limits x to 1000 - 400 = 600. The top rule would give y = -200, so the frame
    // rests on the screen's bottom at 50 and keeps its full height.
    EXPECT_EQ(placedFrame({400, 900}, {900, 200, 200, 500}, screen), (Rect{600, 50, 400, 900}));
}

}  // namespace

}  // namespace lq
