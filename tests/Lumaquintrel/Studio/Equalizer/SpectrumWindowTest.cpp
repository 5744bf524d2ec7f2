#include "Lumaquintrel/Studio/Equalizer/Graph/StudioEQGraph.h"
#include "support/Studio/StudioTest.h"
#include "support/Window/RepaintRecorder.h"

#include <QImage>

#include <array>
#include <cmath>
#include <random>

namespace lq {
namespace {

using namespace StudioEQGraph;

/// The Equalizer page's own response graph: the spectrum's 62 dB from −78 to −16 dBFS span its plot.
class GraphSpectrum : public StudioTest {
protected:
    GraphSpectrum() {
        player.play(Tone{.frequency = 1000, .amplitude = 0.3});
        open();
        audio().meters().setSpectrumEnabled(true);
        audio().meters().setSpectrumVisible(true);
        advance(2s);
        // The page's graph greets in real time: its curve draws itself and its light fades in.
        EXPECT_TRUE(waitUntil([&] {
            return item("graphCurve").property("trim").toDouble() == 1 && item("graphLight").opacity() == 1;
        })) << "the greeting has drawn the curve";
        const QQuickItem& graph = item("responseGraph");
        graph_ = graph.mapToScene({0, 0}).toPoint();
        size_ = graph.size();
    }

    /// The window as it is drawn, a pixel to a point, whatever the screen's scale.
    [[nodiscard]] QImage grabInPoints() const {
        return window().grabWindow().scaled(window().size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }

    /// The graph's grey level at a point of its own.
    [[nodiscard]] int greyAt(const QImage& image, double x, double y) const {
        return qGray(image.pixel(graph_ + QPoint{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))}));
    }

    /// Where, from the plot's top down, a column is first lit by what one picture has and the other has not.
    [[nodiscard]] double topOfDifference(const QImage& lit, const QImage& unlit, double x) const {
        for (double y = plotTop + 1; y < plotBottom(size_.height()); ++y) {
            if (greyAt(lit, x, y) - greyAt(unlit, x, y) > 2)
                return y;
        }
        return plotBottom(size_.height());
    }

    /// The height of a level, as the display spans the plot.
    [[nodiscard]] double yOfLevel(double levelDB) const {
        return plotTop + (1 - (levelDB + 78) / 62) * plotHeight(size_.height());
    }

    [[nodiscard]] double xOf(double hertz) const { return xForFrequency(hertz, size_.width()); }

    QPoint graph_;
    QSizeF size_;
};

TEST_F(GraphSpectrum, AToneShowsAtItsFrequencyBeforeTheCurveAndRaisedAfterIt) {
    audio().curve().setBandGain(5, 6);
    advance(4s);
    const SpectrumFrame frame = audio().meters().spectrumFeed().frame();
    ASSERT_TRUE(frame.hasSignal);
    // The bands lie evenly in pitch from 20 Hz to 20 kHz: 1 kHz is band 63 × log(50) / log(1000), 35.7.
    const auto loudest = [](const SpectrumFrame::Levels& levels) {
        return std::ranges::max_element(levels) - levels.begin();
    };
    EXPECT_NEAR(loudest(frame.inputLevelsDB), 35.7, 1) << "before the curve";
    EXPECT_NEAR(loudest(frame.outputLevelsDB), 35.7, 1) << "after it";
    // A tone is narrower than a band of the display, which averages over about an octave, so less than all of the
    // boost shows.
    EXPECT_NEAR(frame.outputLevelsDB[36] - frame.inputLevelsDB[36], 5, 1.5);
    settle();
    const QImage withSpectrum = grabInPoints();
    screenshot("graph-spectrum");

    audio().meters().setSpectrumVisible(false);
    settle();
    const QImage withoutSpectrum = grabInPoints();
    double peakX = 0;
    double peakY = plotBottom(size_.height());
    for (double x = xOf(40); x < xOf(12000); ++x) {
        if (const double y = topOfDifference(withSpectrum, withoutSpectrum, x); y < peakY) {
            peakX = x;
            peakY = y;
        }
    }
    EXPECT_NEAR(peakX, xOf(1000), 12) << "the traces peak at the tone";
    // The room's light on the output reaches 4.5 pt beyond its line, with its widest halo.
    EXPECT_NEAR(peakY, yOfLevel(frame.outputLevelsDB[36]), 5) << "the output's trace is on top";
    EXPECT_GT(topOfDifference(withSpectrum, withoutSpectrum, xOf(100)), peakY + 40) << "away from the tone it lies low";
}

TEST_F(GraphSpectrum, ASteadyToneRepaintsTheGraphOnlyAroundItsFrequency) {
    advance(4s);
    const QRect graph = item("responseGraph").mapRectToScene(item("responseGraph").boundingRect()).toAlignedRect();
    // The traces rise over little more than an octave around the tone, with their halo.
    const QRect aroundTheTone{QPoint{graph.left() + static_cast<int>(xOf(500)), graph.top()},
                              QPoint{graph.left() + static_cast<int>(xOf(2000)), graph.bottom()}};
    RepaintRecorder recorder;
    // Each step of the virtual clock ends with a frame, which paints what changed since the last one.
    for (int step = 0; step < 100; ++step)
        advance(10ms);
    int aroundIt = 0;
    int beyondIt = 0;
    for (const QRegion& frame : recorder.paintedFrames()) {
        const QRegion inGraph = frame & graph;
        if (inGraph.isEmpty())
            continue;
        ++(aroundTheTone.contains(inGraph.boundingRect()) ? aroundIt : beyondIt);
    }
    EXPECT_GE(aroundIt, 25) << "the spectrum moves with the room's frames, 30 a second";
    // The handles glow with the room's ambience, which a steady tone leaves all but still.
    EXPECT_LE(beyondIt, 3);
}

/// The Equalizer page's own panel: right of the preset column, above the bands card.
using GraphPanelLook = StudioTest;

TEST_F(GraphPanelLook, TheHeaderAndTheAxisFitTheEditingPaneAtBothWindowSizes) {
    std::minstd_rand random;
    player.play(Sound([&](double, int) { return std::uniform_real_distribution(-0.15F, 0.15F)(random); }));
    open();
    const std::array<float, 10> gains{4.5F, 3, 1, -1.5F, -3, -2, 0.5F, 2.5F, 4, 5.5F};
    for (std::size_t band = 0; band < gains.size(); ++band)
        audio().curve().setBandGain(static_cast<int>(band), gains[band]);
    audio().meters().setSpectrumEnabled(true);
    audio().meters().setSpectrumVisible(true);
    navigation().setSelectedBand(3);
    for (const QSize size : {QSize{1194, 834}, QSize{1031, 720}}) {
        resizeTo(size);
        advance(3s);
        ASSERT_TRUE(waitUntil([&] {
            return item("graphCurve").property("trim").toDouble() == 1 && item("graphLight").opacity() == 1;
        })) << "the greeting has drawn the curve";
        const QRectF panel = item("graphPanel").mapRectToScene(item("graphPanel").boundingRect());
        const QRectF title = item("graphKey").mapRectToScene(item("graphKey").boundingRect());
        const QRectF settings = item("displaySettings").mapRectToScene(item("displaySettings").boundingRect());
        EXPECT_LT(title.right() + 14, settings.left()) << size.width();
        EXPECT_LE(settings.right(), panel.right() - 14) << size.width();
        const QRectF graph = item("responseGraph").mapRectToScene(item("responseGraph").boundingRect());
        const QRectF readout = item("graphReadout").mapRectToScene(item("graphReadout").boundingRect());
        EXPECT_TRUE(panel.contains(graph)) << size.width();
        EXPECT_TRUE(graph.contains(readout)) << size.width();
        screenshot(QStringLiteral("graph-panel-%1").arg(size.width()));
    }
}

}  // namespace
}  // namespace lq
