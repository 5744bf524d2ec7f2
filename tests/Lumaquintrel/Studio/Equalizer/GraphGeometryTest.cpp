/*
 * Pins down the arithmetic that turns gains and frequencies into points on the response graph, and
 * heights back into gains, with no window involved. Most expectations are worked out by hand for
 * one graph size, on which ten columns and a 24 dB range give round numbers. The later tests cover
 * what is built on those points: axis labels, readout texts, band colours and the paths that join
 * the points into a curve.
 */
#include "Lumaquintrel/DivuduvoControls/Look/StudioPalette.h"
#include "Lumaquintrel/Studio/Equalizer/Graph/StudioEQGraph.h"
#include "Lumaquintrel/Studio/Shell/Shared/StudioCurveShape.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace lq {
namespace {

using namespace StudioEQGraph;

// The ten band centres. The first and last also anchor the frequency axis: 31.5 Hz falls on band
// 0's centre and 16 kHz on band 9's.
const std::vector<double> bandHertz{31.5, 63, 125, 250, 500, 1000, 2000, 4000, 8000, 16000};

/// A graph of 703 × 238: columns 64 wide, so band i's centre lies at 71 i + 32; a plot 200 high from y = 14.
constexpr QSizeF graph{703, 238};

TEST(GraphGeometry, GainsRunDownThePlotAndBandsSitAtTheirColumnCentres) {
    // With y = 14 + 200 (12 − gain) / 24, +6 dB lies at 64 and 0 dB at 114. Gains of ±30 dB are
    // held at the plot's edges, 14 and 214.
    const std::vector<float> gains{12, 0, -12, 6, 30, -30, -6, 0.25F, 0, 0};
    const auto points = bandPoints(gains, graph);
    ASSERT_EQ(points.size(), 10U);
    const std::vector<double> expectedY{14, 114, 214, 64, 14, 214, 164, 114 - 0.25 / 24 * 200, 114, 114};
    for (std::size_t band = 0; band < points.size(); ++band) {
        // Nine gaps of 7 leave (703 − 63) / 10 = 64 for a column, so centres are 64 + 7 = 71 apart
        // and the first lies at 32.
        EXPECT_DOUBLE_EQ(points[band].x(), 71.0 * static_cast<double>(band) + 32) << band;
        EXPECT_DOUBLE_EQ(points[band].y(), expectedY[band]) << band;
    }
    EXPECT_TRUE(bandPoints({}, graph).empty());
}

TEST(GraphGeometry, FrequenciesLieOnALogarithmicAxisThatIsNotClamped) {
    const std::vector<double> hertz{31.5, 16000, 1000, 0, 20, -5};
    const std::vector<float> gains{0, 0, 0, 0, 0, 0, 0};
    const auto points = curvePoints(hertz, gains, graph);
    ASSERT_EQ(points.size(), 6U) << "paired as far as the shorter list goes";
    // The distance between the first and last band centres, nine steps of 71. On it 1 kHz falls
    // near x = 386.6, just short of band 5's centre at 387, because the bands are not spaced in
    // exactly equal ratios.
    const double span = 71.0 * 9;
    EXPECT_DOUBLE_EQ(points[0].x(), 32);
    EXPECT_NEAR(points[1].x(), 32 + span, 1e-9);
    EXPECT_NEAR(points[2].x(), 32 + span * std::log(1000 / 31.5) / std::log(16000 / 31.5), 1e-9);
    EXPECT_NEAR(points[3].x(), 32 - span * std::log(31.5) / std::log(16000 / 31.5), 1e-9) << "0 Hz counts as 1 Hz";
    // 20 Hz lies below the first band, at about x = −14.6, which is off the graph: a curve may
    // enter from beyond the edge instead of piling up on it.
    EXPECT_LT(points[4].x(), 32);
    // A negative frequency is treated like 0 Hz, which keeps the logarithm finite.
    EXPECT_DOUBLE_EQ(points[5].x(), points[3].x());
    EXPECT_EQ(curvePoints(std::span{hertz}.first(5), gains, graph).size(), 5U);
}

TEST(GraphGeometry, ATinyGraphKeepsColumnsAndAPlotOfOnePoint) {
    // At 63 wide the gaps use up the whole width, and at 10 the share would be negative, so the
    // width stops at 1. Columns then overflow a narrow graph: at 40 wide, band 9's centre lies at
    // 72.5.
    EXPECT_DOUBLE_EQ(columnWidth(63), 1);
    EXPECT_DOUBLE_EQ(columnWidth(10), 1);
    EXPECT_DOUBLE_EQ(bandCentreX(9, 40), 9 * 8 + 0.5);
    // The plot is the height less 38, 14 above and 24 below, and never under 1, so converting a
    // height to a gain does not divide by zero.
    EXPECT_DOUBLE_EQ(plotHeight(38), 1);
    EXPECT_DOUBLE_EQ(plotHeight(20), 1);
    EXPECT_DOUBLE_EQ(yForGain(-12, 20), 15);
}

TEST(GraphGeometry, OnlyABandsCurveOfTheBandsCountHasPoints) {
    const QSizeF size{600, 300};
    const PresetCurve nine{.kind = PresetCurve::Kind::bands,
                           .frequenciesHz = {bandHertz.begin(), bandHertz.end() - 1},
                           .gainsDb = std::vector<float>(9, 3)};
    // Nine gains cannot be matched to ten columns, so nothing is drawn rather than a curve on the
    // wrong bands.
    EXPECT_TRUE(graphPoints(nine, bandHertz, size).empty());
    const PresetCurve ten = PresetCurve::fromBandGains(std::vector<float>(10, 3));
    EXPECT_EQ(graphPoints(ten, bandHertz, size), bandPoints(ten.gainsDb, size));
    PresetCurve response = nine;
    response.kind = PresetCurve::Kind::response;
    // A response has no fixed count: nine frequencies with four gains simply give four points.
    response.gainsDb.resize(4);
    EXPECT_EQ(graphPoints(response, bandHertz, size), curvePoints(response.frequenciesHz, response.gainsDb, size));
    EXPECT_EQ(graphPoints(response, bandHertz, size).size(), 4U);
}

TEST(GraphGeometry, AHeightBecomesAGainOnTheHalfDecibelStep) {
    // Plot height 200: 12 − 24 (y − 14) / 200.
    for (const auto& [y, gain] : {std::pair{14.0, 12.0F},
                                  {114.0, 0.0F},
                                  {66.0, 6.0F},
                                  {300.0, -12.0F},
                                  {-5.0, 12.0F},
                                  {214.0, -12.0F},
                                  {118.0, -0.5F},
                                  {112.0, 0.0F},
                                  {111.0, 0.5F}}) {
        // The gain is held to ±12 dB and snapped to halves: y = 118 gives −0.48, hence −0.5, while
        // y = 112 gives 0.24, hence 0.
        EXPECT_EQ(gainAtY(y, 238), gain) << y;
    }
    // Heights that stand for ∓0.25 dB lie half-way between two steps, and round away from zero.
    EXPECT_EQ(gainAtY(14 + 200.0 * 12.25 / 24, 238), -0.5F);
    EXPECT_EQ(gainAtY(14 + 200.0 * 11.75 / 24, 238), 0.5F);
}

TEST(GraphGeometry, LabelsReadAsTheAxisAndTheReadoutSayThem) {
    const std::vector<std::string> labels{"31.5", "63", "125", "250", "500", "1k", "2k", "4k", "8k", "16k"};
    for (std::size_t band = 0; band < bandHertz.size(); ++band)
        EXPECT_EQ(frequencyLabel(bandHertz[band]), labels[band]);
    // From 1000 up the number is divided by 1000 and gets a k, with a decimal kept where there is
    // one.
    EXPECT_EQ(frequencyLabel(1500), "1.5k");
    EXPECT_EQ(frequencyLabel(62.5), "62.5");

    for (const auto& [hertz, text] : {std::pair{31.5, "31.5 Hz"},
                                      {125.0, "125 Hz"},
                                      {1000.0, "1 kHz"},
                                      {1500.0, "1.5 kHz"},
                                      {16000.0, "16 kHz"},
                                      {999.5, "999.5 Hz"}})
        EXPECT_EQ(frequencyText(hertz), text);

    // Of these lines the top one alone carries the unit, and a fraction is dropped, so 6.5 reads
    // +6.
    for (const auto& [gain, text] :
         {std::pair{12.0, "+12 dB"}, {6.0, "+6"}, {0.0, "0"}, {-6.0, "\u22126"}, {-12.0, "\u221212"}, {6.5, "+6"}})
        EXPECT_EQ(gainLabel(gain), text) << gain;
}

TEST(GraphGeometry, ABandTakesTheColourOfItsGain) {
    struct Case {
        float gain;
        bool isBypassed;
        QColor color;
    };
    // A gain that is nearly zero, or not a number, is neutral whether or not the band is bypassed;
    // past that, bypass grey wins over the colours for cut and boost. The step lies between 0.04
    // and 0.05 dB.
    for (const auto& [gain, isBypassed, color] :
         {Case{0.04F, true, QColor{0xC9, 0xC9, 0xC9}}, Case{-0.04F, false, QColor{0xC9, 0xC9, 0xC9}},
          Case{NAN, false, QColor{0xC9, 0xC9, 0xC9}}, Case{-3, true, QColor{0x73, 0x73, 0x73}},
          Case{-3, false, QColor{0x7C, 0x8C, 0xFF}}, Case{0.05F, false, QColor{0x0B, 0xFD, 0xB0}},
          Case{4, true, QColor{0x73, 0x73, 0x73}}}) {
        EXPECT_EQ(bandColor(gain, isBypassed).rgba(), color.rgba()) << gain << " " << isBypassed;
    }
}

/// The points a path passes through, with its control points, in order.
std::vector<QPointF> elementsOf(const QPainterPath& path) {
    // A cubic takes up three elements, two control points and its end, so a curve through n points
    // yields 3n − 2 of them.
    std::vector<QPointF> elements;
    elements.reserve(path.elementCount());
    for (int index = 0; index < path.elementCount(); ++index)
        elements.emplace_back(path.elementAt(index));
    return elements;
}

TEST(CurveShape, BandPointsAreJoinedLevelAndAResponseStraight) {
    const std::vector<QPointF> one{{5, 7}};
    EXPECT_EQ(elementsOf(StudioCurveShape::path(one, PresetCurve::Kind::bands)), one);
    EXPECT_TRUE(StudioCurveShape::path({}, PresetCurve::Kind::bands).isEmpty());

    const std::vector<QPointF> two{{0, 10}, {20, 30}};
    // Both control points sit at the middle x, each at the height of its own end, so the curve
    // leaves and reaches every band level and cannot overshoot a gain.
    const std::vector<QPointF> sShape{{0, 10}, {10, 10}, {10, 30}, {20, 30}};
    EXPECT_EQ(elementsOf(StudioCurveShape::path(two, PresetCurve::Kind::bands)), sShape);
    EXPECT_EQ(elementsOf(StudioCurveShape::path(two, PresetCurve::Kind::response)), two);
}

TEST(CurveShape, ACatmullRomSplineTakesItsEndTangentsFromItsEnds) {
    const std::vector<QPointF> points{{0, 0}, {6, 12}, {12, 0}};
    // p(i) + (p(i+1) − p(i−1)) / 6 and p(i+1) − (p(i+2) − p(i)) / 6, with the ends standing in beyond them.
    const std::vector<QPointF> expected{{0, 0}, {1, 2}, {4, 12}, {6, 12}, {8, 12}, {11, 2}, {12, 0}};
    EXPECT_EQ(elementsOf(StudioCurveShape::catmullRomPath(points)), expected);
    EXPECT_EQ(elementsOf(StudioCurveShape::catmullRomPath(std::span{points}.first(1))), std::vector{points[0]});
}

}  // namespace
}  // namespace lq
