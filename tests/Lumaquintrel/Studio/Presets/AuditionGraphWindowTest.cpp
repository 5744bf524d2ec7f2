/*
 * Renders the audition graph in a real window and judges it by its pixels. The fixture lays the
 * graph over a black rectangle, and each draw sets properties, waits for the scene to settle and
 * returns a crop of just that rectangle. Properties stay set between draws within a test, so each
 * step builds on the one before. Flat curves keep the expected heights easy to work out.
 */
#include "AppState/Equalizer/Display/PresetCurve.h"
#include "support/Studio/StudioTest.h"

namespace lq {
namespace {

/// A graph 500 × 260 on black. Its plot runs from 14 pt below the top to 24 pt above the bottom, ±12 dB across 222 pt:
/// +8 dB lies at y = 14 + 222 × 4 / 24 = 51, 0 dB at 125.5 and −8 dB at 199. x = 250 lies between two band columns.
class AuditionGraph : public StudioTest {
protected:
    AuditionGraph() {
        open();
        layOver("Rectangle { x: 100; y: 100; width: 500; height: 260; color: 'black';"
                "  StudioAuditionGraph { objectName: 'graph'; anchors.fill: parent } }");
    }

    // The grab may have more pixels than the window has points, so it is scaled back first; row
    // and column numbers then equal points. The crop must match the rectangle laid out in the
    // constructor.
    QImage draw(const std::map<const char*, QVariant>& properties) {
        for (const auto& [name, value] : properties)
            item("graph").setProperty(name, value);
        settle();
        return window()
            .grabWindow()
            .scaled(window().size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .copy(100, 100, 500, 260);
    }

    // Equal gains make a horizontal line, so its height doesn't depend on the column sampled.
    static QVariant level(float gain, std::size_t count = 10) {
        return QVariant::fromValue(PresetCurve{.kind = PresetCurve::Kind::bands,
                                               .frequenciesHz = std::vector<double>(count, 1000),
                                               .gainsDb = std::vector<float>(count, gain)});
    }

    static constexpr int curveRow = 50;
    // Between the +8 dB curve at 51 and the 0 dB line at 125.5, so it samples the fill alone.
    static constexpr int washRow = 70;
    static constexpr int ghostRow = 199;
    static constexpr int across = 250;

    // Zero for any grey, however bright.
    static int greenness(const QColor& color) { return color.green() - color.red(); }
};

TEST_F(AuditionGraph, WhileBypassedTheCurveItsWashAndHighlightAreGreyButTheGhostKeepsItsDashes) {
    const QImage mint = draw({{"curve", level(8)}, {"ghost", level(-8)}});
    EXPECT_GT(greenness(mint.pixelColor(across, curveRow)), 100);
    EXPECT_GT(greenness(mint.pixelColor(across, washRow)), 8);
    const QImage highlighted = draw({{"isPlaying", true}});
    EXPECT_GT(highlighted.pixelColor(across, curveRow).red(), mint.pixelColor(across, curveRow).red() + 60);

    // Playing is still on from the previous draw, which is what the later comparison without it
    // relies on.
    const QImage grey = draw({{"isBypassed", true}});
    for (const int row : {curveRow, washRow}) {
        const QColor color = grey.pixelColor(across, row);
        EXPECT_NEAR(color.red(), color.green(), 3) << row;
        EXPECT_NEAR(color.green(), color.blue(), 3) << row;
        // The lower bounds keep a black, undrawn pixel from passing as grey.
        EXPECT_GT(color.red(), row == curveRow ? 90 : 2) << row;
    }
    EXPECT_EQ(grey, draw({{"isPlaying", false}})) << "no highlight while bypassed";

    // The dashes are 3 pt on and 3 off along the ghost's row, the same in either look.
    int dashes = 0;
    for (int x = 200; x < 300; ++x) {
        EXPECT_EQ(grey.pixelColor(x, ghostRow), mint.pixelColor(x, ghostRow)) << x;
        // Counts dark-to-light steps, so a dash counts once whatever its width: 100 columns at 6
        // per dash give about 16.7, and the tolerance covers cut-off ends and smoothing.
        dashes +=
            static_cast<int>(grey.pixelColor(x, ghostRow).red() > 40 && grey.pixelColor(x - 1, ghostRow).red() <= 40);
    }
    EXPECT_NEAR(dashes, 100.0 / 6, 2);
}

TEST_F(AuditionGraph, ABandCurveOfAnotherCountDrawsOnlyTheGridAndLabels) {
    const QImage grid = draw({});
    // One band too few and one too many, so both directions of mismatch are covered.
    const QImage mismatched = draw({{"curve", level(8, 9)}, {"ghost", level(-8, 11)}});
    EXPECT_EQ(mismatched, grid);
    const QList<double> nine{31.5, 63, 125, 250, 500, 1000, 2000, 4000, 8000};
    // Empty variants clear the curve and ghost left by the previous draw; otherwise this would not
    // be a bare grid.
    const QImage nineGrid =
        draw({{"curve", QVariant{}}, {"ghost", QVariant{}}, {"frequencies", QVariant::fromValue(nine)}});
    EXPECT_NE(draw({{"curve", level(8, 9)}}), nineGrid) << "counted against the frequencies that it is given";
}

}  // namespace
}  // namespace lq
