#include "Lumaquintrel/Studio/Shell/Shared/StudioCurves.h"
#include "Lumaquintrel/Studio/Shell/Shared/StudioWords.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lq {
namespace {

TEST(StudioWords, ACurveIsSpokenBandByBand) {
    const std::vector<float> gains{-0.0F, 2.5F, -0.04F};
    const std::vector<double> hertz{31.5, 31.6, 1000};
    EXPECT_EQ(curveAccessibilityDescription(gains, hertz),
              "31 point 5 hertz 0.0 dB, 32 hertz +2.5 dB, 1000 hertz −0.0 dB");
    EXPECT_EQ(curveAccessibilityDescription(gains, std::span{hertz}.first(2)), "Flat");
}

TEST(StudioWords, AVolumeIsAlwaysAPercentage) {
    for (const auto& [level, text] : {std::pair{0.125F, "13%"}, {1.7F, "100%"}, {-0.2F, "0%"}, {NAN, "0%"}})
        EXPECT_EQ(volumePercentText(level), text);
}

TEST(StudioCurves, ARememberedCurveIsNeverGivenForOtherFiltersOrAnotherRate) {
    const std::vector<EqualizerBand> treble{{.freqHz = 12000, .gainDb = 6, .q = 1}};
    const std::vector<EqualizerBand> bass{{.freqHz = 100, .gainDb = 6, .q = 1}};
    const PresetCurve first = StudioCurves::response(treble, 48000);
    EXPECT_EQ(first.gainsDb.size(), 217U);
    EXPECT_NE(StudioCurves::response(treble, 44100), first);
    EXPECT_NE(StudioCurves::response(bass, 48000), first);
    EXPECT_EQ(StudioCurves::response(treble, 48000), first);
}

}  // namespace
}  // namespace lq
