/*
 * Exercises the response graph in an open window with a 1 kHz tone playing, so an edit can be
 * checked in the band gains, in the sound that reaches the speakers and in the pixels drawn. The
 * fixture waits for the opening animation and then records where the graph lies; the tests aim the
 * pointer through atBand(), which turns a band and a gain into a point of the scene. Colours are
 * compared by margins rather than exact values, since light and curve are blended and animated.
 */
#include "EQCore/Curve/GraphicEQConfiguration.h"
#include "Lumaquintrel/Studio/Equalizer/Graph/StudioEQGraph.h"
#include "support/Studio/StudioTest.h"

#include <QAccessibleInterface>

#include <algorithm>
#include <cmath>

namespace lq {
namespace {

using namespace StudioEQGraph;

/// The Equalizer page's own response graph, wherever the window's size puts it.
class ResponseGraph : public StudioTest {
protected:
    ResponseGraph() {
        player.play(tone);
        open();
        // Automatic gain would shift the level heard, and the tests compare that level with the
        // band's gain directly.
        audio().curve().setAutoGain(false);
        // Starts the history empty, so that undoSteps() counts a test's own edits alone.
        audio().curve().curveUndo().clear();
        advance(2s);
        // The page's graph greets in real time: its curve draws itself and its light fades in.
        EXPECT_TRUE(waitUntil([&] {
            return item("graphCurve").property("trim").toDouble() == 1 && item("graphLight").opacity() == 1;
        })) << "the greeting has drawn the curve";
        const QQuickItem& graph = item("responseGraph");
        // Taken once, after the greeting: a test that moves or resizes the graph would have to
        // measure it again.
        graph_ = graph.mapToScene({0, 0});
        size_ = graph.size();
    }

    /// The point of the graph at band `band`'s centre and the height of `gainDB`. Between two centres it lies in
    /// proportion, and beyond ±12 dB the gain axis goes on past the plot at the same scale.
    [[nodiscard]] QPointF atBand(double band, double gainDB) const {
        // Stops at the last but one band so that left + 1 exists: band 9 is reached as one whole
        // step beyond band 8, and 8.2 as a fifth of a step.
        const int left = std::clamp(static_cast<int>(std::floor(band)), 0, bandCount - 2);
        const double leftX = bandCentreX(left, size_.width());
        const double x = leftX + (band - left) * (bandCentreX(left + 1, size_.width()) - leftX);
        const double zeroY = yForGain(0, size_.height());
        // yForGain() holds gains to the plot, so the scale is taken from 0 and 12 dB and extended;
        // this is how −40 dB gives a point below the plot.
        const double y = zeroY + gainDB / 12 * (yForGain(12, size_.height()) - zeroY);
        return graph_ + QPointF{x, y};
    }

    /// Off the graph, in the panel's margin below it.
    [[nodiscard]] QPointF belowTheGraph() const { return graph_ + QPointF{size_.width() / 2, size_.height() + 4}; }

    [[nodiscard]] float gainOf(int band) { return audio().curve().bandGains().at(static_cast<std::size_t>(band)); }

    // Counts by undoing, which leaves the curve as it was before the first recorded edit, so check
    // the gains first.
    [[nodiscard]] int undoSteps() {
        int steps = 0;
        for (; audio().curve().curveUndo().canUndo(); ++steps)
            audio().curve().undoCurveEdit();
        return steps;
    }

    QPointF graph_;
    QSizeF size_;
};

TEST_F(ResponseGraph, ADragIsHeardWhileItMovesAndUndoneAsOneStep) {
    // The tone lies on band 5's centre, 1 kHz.
    press(atBand(5, 12));
    EXPECT_EQ(gainOf(5), 12) << "a press already sets the band";
    EXPECT_NEAR(heardDB(speakers), 12, 0.5);
    // Band 5.3 is still nearest to band 5, so the drag keeps shaping the same band.
    moveTo(atBand(5.3, 3.1));
    EXPECT_EQ(gainOf(5), 3) << "snapped to the half decibel";
    EXPECT_NEAR(heardDB(speakers), 3, 0.3);
    moveTo(atBand(5, -6));
    release();
    EXPECT_NEAR(heardDB(speakers), -6, 0.3);
    EXPECT_EQ(navigation().selectedBand(), 5);

    // One undo has to take back the press and both moves together.
    audio().curve().undoCurveEdit();
    EXPECT_EQ(audio().curve().bandGains(), std::vector<float>(10, 0));
    EXPECT_NEAR(heardDB(speakers), 0, 0.05);
}

TEST_F(ResponseGraph, ThePointerTakesTheNearestColumnAndStaysWithinThePlot) {
    press(atBand(2.5, 3));
    // Released without moving: a single press is enough to set a band.
    release();
    EXPECT_EQ(gainOf(2), 3) << "half-way between two centres takes the left band";
    EXPECT_EQ(gainOf(3), 0);

    drag(atBand(7, 0), atBand(8.2, -40));
    EXPECT_EQ(gainOf(8), -12) << "the drag moved on to the neighbouring band, and below the plot is −12 dB";
    EXPECT_EQ(navigation().selectedBand(), 8);
    drag(atBand(0, 0), atBand(0, 40));
    EXPECT_EQ(gainOf(0), 12);
}

TEST_F(ResponseGraph, ADoubleClickResetsABandAsAStepOfItsOwn) {
    drag(atBand(4, 0), atBand(4, 6));
    // The second gesture lands on the gain the drag left, so its presses must not add steps beyond
    // the reset itself.
    doubleClick(atBand(4, 6));
    EXPECT_EQ(gainOf(4), 0);
    EXPECT_EQ(undoSteps(), 2) << "the drag, then the reset";

    audio().curve().setBandGain(6, 3);
    // The point chosen must miss the handle's 30-point reach yet stay in band 6's column; in a
    // narrower window the press would go to band 7 instead.
    ASSERT_LT(31, columnWidth(size_.width()) / 2) << "still within band 6's column";
    doubleClick(atBand(6, 3) + QPointF{31, 0});
    EXPECT_EQ(gainOf(6), 3) << "31 pt beside its point the band is still pressed, but not reset";
}

TEST_F(ResponseGraph, ThePointerLightsTheHandleItComesNear) {
    audio().curve().setBandGain(3, 6);
    const auto hovered = [&] { return item("graphSurface").property("hoveredBand").toInt(); };
    // Sampled 9 points below the handle's centre while the pointer is elsewhere, as the base for
    // the comparison.
    const QColor unlit = colorAt(atBand(3, 6) + QPointF{0, 9});
    // 20 across and 20 down is 28.3 points away, within the reach of 30; 22 and 22 is 31.1, just
    // outside it.
    moveTo(atBand(3, 6) + QPointF{20, 20});
    EXPECT_EQ(hovered(), 3);
    ASSERT_TRUE(waitUntil([&] {
        return colorAt(atBand(3, 6) + QPointF{0, 9}).green() > unlit.green();
    })) << "its glow grows";
    moveTo(atBand(3, 6) + QPointF{22, 22});
    EXPECT_EQ(hovered(), -1) << "31 pt away";
    moveTo(belowTheGraph());
    EXPECT_EQ(hovered(), -1);
}

TEST_F(ResponseGraph, AHandleAtThePlotsEdgeKeepsItsWholeGlow) {
    // Beyond the handle, on the side away from the curve, nothing but the handle's own glow reaches.
    struct Case {
        int band;
        float gainDB;
        QPointF pointer;
        QPointF beyond;
    };
    // The pointer approaches from inside the plot, 28.3 points away, while the colour is read 9
    // points outside it, where a glow clipped to the plot would be missing.
    for (const Case& edge : {Case{9, 12, {-20, 20}, {0, -9}}, Case{0, -12, {20, -20}, {0, 9}}}) {
        SCOPED_TRACE(edge.band);
        audio().curve().setBandGain(edge.band, edge.gainDB);
        // The pointer must leave first, or a handle already lit would spoil the unlit sample.
        moveTo(belowTheGraph());
        settle();
        const QPointF beyond = atBand(edge.band, edge.gainDB) + edge.beyond;
        const QColor unlit = colorAt(beyond);
        moveTo(atBand(edge.band, edge.gainDB) + edge.pointer);
        EXPECT_TRUE(waitUntil([&] { return colorAt(beyond).green() > unlit.green() + 2; })) << "its glow grows";
        // Flattens the band again so that the next edge is tested on an otherwise level curve.
        audio().curve().setBandGain(edge.band, 0);
    }
}

TEST_F(ResponseGraph, WithReducedMotionTheHandlesStillGlowWithTheSound) {
    host.setAccessibility({.reducesMotion = true});
    player.play(Tone{.frequency = 1000, .amplitude = 0.5});
    moveTo(belowTheGraph());
    advance(2s);
    // Beside a handle, where only its glow reaches.
    const QPointF beside = atBand(4, 0) + QPointF{0, -8};
    const int loud = colorAt(beside).green();
    // A 250th of the amplitude, about 48 dB quieter at the same frequency, so loudness is all that
    // differs.
    player.play(Tone{.frequency = 1000, .amplitude = 0.002});
    advance(2s);
    EXPECT_LT(colorAt(beside).green(), loud - 2) << "a quieter sound lights the handles less";
}

TEST_F(ResponseGraph, TheSelectedBandReadsItsFrequencyAndGain) {
    audio().curve().setBandGain(0, -3.5F);
    navigation().setSelectedBand(0);
    settle();
    EXPECT_EQ(item("graphReadoutFrequency").property("text"), "31.5 Hz \u00B7 ");
    EXPECT_EQ(item("graphReadoutGain").property("text"), "\u22123.5 dB");
    EXPECT_EQ(item("graphReadoutGain").property("color").value<QColor>(), QColor(0x7C8CFF));
    EXPECT_TRUE(accessible("responseGraph")
                    .text(QAccessible::Description)
                    .startsWith("31 point 5 hertz \u22123.5 dB, 63 hertz 0.0 dB, 125 hertz 0.0 dB"));
    // 34 pt above the band's point, and 48 pt left of its centre but never beyond the left edge.
    EXPECT_EQ(item("graphReadout").mapToScene({0, 0}),
              graph_ + QPointF(std::max(bandCentreX(0, size_.width()) - 48, 0.0), yForGain(-3.5, size_.height()) - 34));

    // Switching the equalizer off greys the gain but keeps the readout in place.
    audio().curve().setEnabled(false);
    settle();
    EXPECT_EQ(item("graphReadoutGain").property("color").value<QColor>(), QColor(0x737373));

    navigation().setSelectedBand(9);
    audio().curve().setBandGain(9, 0);
    settle();
    EXPECT_EQ(item("graphReadoutGain").property("text"), "0.0 dB");
    // The readout is 120 wide, so for the last band its left edge stops 120 short of the graph's.
    EXPECT_EQ(item("graphReadout").mapToScene({0, 0}).x(), graph_.x() + size_.width() - 120)
        << "never past the right edge";
    screenshot("graph-readout");
}

TEST_F(ResponseGraph, TheCurveIsMintAndGreyWhileTheEqualizerIsOff) {
    audio().curve().setBandGain(3, 6);
    // Between bands 3 and 4 the smooth curve passes half-way, at +3 dB; its pale highlight runs along its middle.
    const QPointF onTheCurve = atBand(3.5, 3) + QPointF{0, 0.4};
    // The curve moves to its new shape over time, so wait until it reaches the sampled point.
    ASSERT_TRUE(waitUntil([&] { return colorAt(onTheCurve).green() > 180; }));
    EXPECT_LT(colorAt(onTheCurve).red(), colorAt(onTheCurve).green() - 60);
    EXPECT_FALSE(find("bypassVeil"));

    // Comparing lasts as long as the button is held: the press starts the bypass and release()
    // ends it, and the equalizer stays enabled throughout.
    press(at("compare"));
    ASSERT_TRUE(audio().curve().isAuditioningBypass());
    EXPECT_LT(std::abs(colorAt(onTheCurve).red() - colorAt(onTheCurve).green()), 12) << "grey while compared";
    EXPECT_FALSE(find("bypassVeil")) << "the equalizer is still on";
    release();
    EXPECT_GT(colorAt(onTheCurve).green(), colorAt(onTheCurve).red() + 60);

    audio().curve().setEnabled(false);
    settle();
    const QColor grey = colorAt(onTheCurve);
    // Near-equal red and green mean grey, and the floor on red below shows that a curve is still
    // drawn rather than the dark background.
    EXPECT_NEAR(grey.red(), grey.green(), 12);
    EXPECT_GT(grey.red(), 90);
    EXPECT_TRUE(findText("Equalizer off. You are hearing the original signal"));
    screenshot("graph-off");
}

TEST_F(ResponseGraph, AParametricCurveIsShownButNotShaped) {
    audio().curve().setBandGain(5, 6);
    audio().curve().convertToParametric();
    settle();
    // Taken after the conversion, which itself changes the bands; from here on neither gesture may
    // alter them.
    const auto before = audio().curve().bands();
    drag(atBand(2, 0), atBand(2, 10));
    doubleClick(atBand(5, 6));
    EXPECT_EQ(audio().curve().bands(), before);
    EXPECT_FALSE(find("graphReadout"));
    EXPECT_EQ(accessible("responseGraph").text(QAccessible::Name), "Response curve");
    EXPECT_TRUE(accessible("responseGraph").text(QAccessible::Description).startsWith("Parametric, "));
    // The converted +6 dB band keeps its place: 1 kHz on the frequency axis falls almost exactly
    // on band 5's centre.
    ASSERT_TRUE(waitUntil([&] { return colorAt(atBand(5, 6)).green() > 200; })) << "the response peaks at 1 kHz";
}

}  // namespace
}  // namespace lq
