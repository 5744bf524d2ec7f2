/*
 * Covers the graph's pointer rules and the numbers behind its light, all as plain functions of
 * their arguments. The pointer tests separate two searches: one for a handle, limited by distance,
 * and one for a column, which finds a band at any x. The light tests follow an atmosphere or a
 * list of levels to intensities, scales, trace points, gradient stops and handle emphasis. No
 * frame is drawn, so the expected values are formulas worked out by hand.
 */
#include "Lumaquintrel/Studio/Equalizer/Graph/GraphLight.h"
#include "Lumaquintrel/Studio/Equalizer/Graph/StudioEQGraph.h"
#include "Lumaquintrel/Studio/Equalizer/Graph/StudioEQGraphPointer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace lq {
namespace {

using namespace GraphLight;

/// Columns 64 wide, a plot 200 high from y = 14.
constexpr QSizeF graph{703, 238};

TEST(GraphPointer, ThePointerFindsTheFirstOfTheNearestPointsWithinThirtyPoints) {
    const std::vector<QPointF> points{{0, 0}, {40, 0}, {80, 0}};
    EXPECT_EQ(StudioEQGraph::nearestBand(points, {20, 0}), 0) << "of two as near, the first";
    EXPECT_EQ(StudioEQGraph::nearestBand(points, {62, 0}), 2);
    // The limit is inclusive: 30 points away still counts, 31 does not.
    EXPECT_EQ(StudioEQGraph::nearestBand(points, {110, 0}), 2);
    EXPECT_EQ(StudioEQGraph::nearestBand(points, {111, 0}), std::nullopt);
    // Distance is measured in both directions, so being straight below a point is not enough.
    EXPECT_EQ(StudioEQGraph::nearestBand(points, {80, 30.5}), std::nullopt);
    EXPECT_EQ(StudioEQGraph::nearestBand({}, {0, 0}), std::nullopt);
}

TEST(GraphPointer, AColumnIsChosenByItsCentreAlone) {
    EXPECT_EQ(StudioEQGraph::nearestColumn(32 + 71 * 2.5, 10, 703), 2) << "a tie takes the lower band";
    EXPECT_EQ(StudioEQGraph::nearestColumn(32 + 71 * 2.5 + 0.01, 10, 703), 3);
    // There is no distance limit here; positions beyond either end take the outermost band.
    EXPECT_EQ(StudioEQGraph::nearestColumn(-500, 10, 703), 0);
    EXPECT_EQ(StudioEQGraph::nearestColumn(5000, 10, 703), 9);
    EXPECT_EQ(StudioEQGraph::nearestColumn(500, 1, 703), 0);
}

TEST(GraphPointer, TheReadoutFloatsAboveItsBandWithinTheEdges) {
    // A graph 600 wide has columns 53.7 wide; band 9's centre lies at 9 × 60.7 + 26.85 = 573.15.
    EXPECT_EQ(StudioEQGraph::readoutOffset(9, 0, {600, 238}), QPointF(480, 80));
    // At +12 dB the top would be 14 − 34 = −20, and the left 26.85 − 48; both stop at 0.
    EXPECT_EQ(StudioEQGraph::readoutOffset(0, 12, {600, 238}), QPointF(0, 0));
    EXPECT_EQ(StudioEQGraph::readoutOffset(3, -12, graph), QPointF(71 * 3 + 32 - 48, 214 - 34));
}

TEST(GraphLightStrength, StillLightFollowsTheTargetAndMovingLightTheEnvelopeWithItsSwell) {
    StudioAtmosphere atmosphere;
    atmosphere.ambienceTarget = 0.8;
    // The resting 0.465 is the moving light's base of 0.45 plus half of its 0.03 swell, so still
    // light sits at the middle of the breath.
    EXPECT_NEAR(still(atmosphere).intensity, 0.465, 1e-12) << "no signal, no ambience";
    EXPECT_DOUBLE_EQ(still(atmosphere).scale, 0.8);
    atmosphere.hasSignal = true;
    EXPECT_NEAR(still(atmosphere).intensity, 0.55 * 0.8 + 0.465, 1e-12);
    EXPECT_NEAR(still(atmosphere).scale, 1.12, 1e-12);
    // A target above 1 counts as 1: the intensity would be 0.465 + 0.55 = 1.015 and is capped, and
    // the scale is 0.8 + 0.4 = 1.2.
    atmosphere.ambienceTarget = 3;
    EXPECT_EQ(still(atmosphere).intensity, 1);
    EXPECT_NEAR(still(atmosphere).scale, 1.2, 1e-12);
    // A target that is not a number counts as no ambience, even with a signal.
    atmosphere.ambienceTarget = NAN;
    EXPECT_NEAR(still(atmosphere).intensity, 0.465, 1e-12);

    atmosphere.ambienceEnv = 0.5;
    // The swell is a sine with a period of 8 seconds, highest at 2 and lowest at 6. It changes the
    // intensity alone; the scale stays at 0.8 + 0.4 × 0.5 = 1.
    for (const auto& [clock, breath] : {std::pair{0.0, 0.5}, {2.0, 1.0}, {6.0, 0.0}, {8.0, 0.5}}) {
        atmosphere.clock = clock;
        EXPECT_NEAR(moving(atmosphere).intensity, 0.45 + 0.275 + 0.03 * breath, 1e-12) << clock;
        EXPECT_NEAR(moving(atmosphere).scale, 1.0, 1e-12);
    }
}

TEST(GraphLightStrength, TheFloorLightIsTheModesLevelOrTheRoomsLight) {
    RoomLight light;
    EXPECT_EQ(floorLevel({StudioFloorMode::Kind::still, 0.3}, light), 0.3);
    // Still and pinned levels pass through as they are, without a cap at 1; dark and live ignore
    // the number they carry.
    EXPECT_EQ(floorLevel({StudioFloorMode::Kind::pinned, 2}, light), 2);
    EXPECT_EQ(floorLevel({StudioFloorMode::Kind::dark, 0.7}, light), 0);
    EXPECT_EQ(floorLevel({StudioFloorMode::Kind::live, 0.7}, light), light.level());
}

TEST(GraphLightTrace, LevelsRiseFromTheBottomAtMinus78AndSpreadByTheSixtyThirdOfTheRange) {
    // The plot's 200 points cover 62 dB, from −78 at the bottom to −16 at the top, so −47 lies
    // half-way.
    const std::vector<float> levels{-78, -16, -47};
    const auto points = tracePoints(levels, 20, 20000, graph);
    ASSERT_EQ(points.size(), 3U);
    EXPECT_DOUBLE_EQ(points[0].y(), 214);
    EXPECT_NEAR(points[1].y(), 14, 1e-4);
    EXPECT_NEAR(points[2].y(), 114, 1e-4);
    EXPECT_DOUBLE_EQ(points[0].x(), StudioEQGraph::xForFrequency(20, graph.width()));
    // The step is fixed at a 63rd of the logarithmic range however many levels are passed, so the
    // second of these three stands at about 22.3 Hz.
    EXPECT_NEAR(points[1].x(), StudioEQGraph::xForFrequency(20 * std::pow(1000, 1.0 / 63), graph.width()), 1e-9);

    // An empty range must not break the spacing: every point falls on the one frequency.
    for (const QPointF& point : tracePoints(levels, 500, 500, graph))
        EXPECT_DOUBLE_EQ(point.x(), StudioEQGraph::xForFrequency(500, graph.width()));
}

TEST(GraphLightGlow, TheRoomLightIsFullAboveTheTopLineAndGoneBelowTheBottomLine) {
    // With the default tuning the lines are +6 dB (y 64) and −6 dB (y 164); the fade begins 10 pt above 214.
    const QGradientStops stops = glowStops(238, {});
    ASSERT_EQ(stops.size(), 50);
    // Gradient stops must be in ascending order; neighbours may share a location.
    for (qsizetype index = 1; index < stops.size(); ++index)
        EXPECT_LE(stops[index - 1].first, stops[index].first);
    // Finds a stop by turning its location back into a height, so it can be asked just for heights
    // that have a stop, here multiples of a 48th of the plot.
    const auto opacityAt = [&](double y) {
        for (const auto& [location, color] : stops) {
            if (std::abs(14 + 200 * location - y) < 1e-9)
                return color.alphaF();
        }
        ADD_FAILURE() << "no stop at " << y;
        return -1.0F;
    };
    EXPECT_NEAR(opacityAt(14), 1, 1e-3);
    EXPECT_NEAR(opacityAt(14 + 200 * 12 / 48.0), std::pow((164 - 64.0) / 100, 1.3), 1e-3);
    // This stop is at y = 89, three quarters of the way up from 164 to 64, so its opacity is 0.75
    // to the power 1.3, about 0.69.
    EXPECT_NEAR(opacityAt(14 + 200 * 18 / 48.0), std::pow((164 - 89.0) / 100, 1.3), 1e-3);
    EXPECT_NEAR(opacityAt(14 + 200 * 36 / 48.0), 0, 1e-3);
    EXPECT_NEAR(fadeLocation(238), 0.95, 1e-12);
}

TEST(GraphLightHandles, TheSelectedHandleGlowsFullyAndAHoveredOneMoreThanTheRest) {
    EXPECT_EQ(handleEmphasis(3, std::nullopt, std::nullopt, true), 0.5);
    EXPECT_EQ(handleEmphasis(3, std::nullopt, 3, true), 0.8);
    EXPECT_EQ(handleEmphasis(4, std::nullopt, 3, true), 0.5);
    // With the last argument false, hovering adds nothing.
    EXPECT_EQ(handleEmphasis(3, std::nullopt, 3, false), 0.5);
    // Selection wins even while another handle is hovered.
    EXPECT_EQ(handleEmphasis(3, 3, 5, true), 1);
}

}  // namespace
}  // namespace lq
