#include "support/Studio/StudioTest.h"

#include <QImage>

namespace lq {
namespace {

/// A sparkline of 64 × 24 in red, over the open Studio: ±8 dB span its height less a point at each edge.
class Sparkline : public StudioTest {
protected:
    Sparkline() {
        open();
        sparkline_ = &layOver("StudioPresetSparkline { x: 100; y: 100; width: 64; height: 24; color: 'red' }");
    }

    /// The window as it is drawn, a pixel to a point, whatever the screen's scale.
    [[nodiscard]] QImage grabInPoints() const {
        return window().grabWindow().scaled(window().size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }

    QImage draw(const PresetCurve& curve) {
        sparkline_->setProperty("curve", QVariant::fromValue(curve));
        settle();
        return grabInPoints().copy(100, 100, 64, 24);
    }

    /// How red a row of the sparkline is across its middle.
    static int redness(const QImage& image, int row) {
        const QColor color = image.pixelColor(32, row);
        return color.red() - color.green();
    }

    QQuickItem* sparkline_ = nullptr;
};

PresetCurve bands(std::vector<float> gains) {
    return PresetCurve::fromBandGains(gains);
}

TEST_F(Sparkline, GainsAreDrawnOnAScaleOfEightDecibels) {
    // Level, a line lies on the row that holds y = 1 (for ±8 dB and beyond) or y = 12 (for 0 dB).
    for (const auto& [gain, row] : {std::pair{8.0F, 1}, {12.0F, 1}, {-8.0F, 22}, {-20.0F, 22}, {0.0F, 12}}) {
        const QImage image = draw(bands(std::vector<float>(10, gain)));
        EXPECT_GT(redness(image, row), 100) << gain;
        EXPECT_LT(redness(image, row == 12 ? 16 : 12), 10) << gain;
    }
}

TEST_F(Sparkline, ACurveThatCannotBeDrawnLeavesEvenTheBaselineOut) {
    const QImage blank = grabInPoints().copy(100, 100, 64, 24);
    const PresetCurve one = bands({3});
    PresetCurve backwards = PresetCurve::response({}, 24, 1000, 100, 48000);
    for (const PresetCurve& curve : {one, backwards})
        EXPECT_EQ(draw(curve), blank);

    const QImage flat = draw(bands(std::vector<float>(10, 0)));
    EXPECT_NE(flat, blank);
    sparkline_->setProperty("color", QColor{Qt::transparent});
    settle();
    const QColor baseline = grabInPoints().pixelColor(132, 112);
    EXPECT_GT(baseline.red(), blank.pixelColor(32, 12).red()) << "the baseline lies under the curve";
}

}  // namespace
}  // namespace lq
