#include "AppState/Equalizer/Display/PresetSummary.h"
#include "Lumaquintrel/Studio/Presets/List/PresetRowMemo.h"
#include "Lumaquintrel/Studio/Shell/Shared/StudioCurves.h"
#include "support/EqualizerFixtures.h"

#include <gtest/gtest.h>

namespace lq {
namespace {

TEST(PresetRowMemo, KeepsARowsCurveAndSummaryOnlyUntilItsPresetOrTheRateChanges) {
    PresetRowMemo memo;
    EqualizerPreset preset = graphicPreset(1, "Bass");
    preset.bands[0].gainDb = 6;
    const auto expect = [&](const EqualizerPreset& now, double rate) {
        const PresetCurve curve = StudioCurves::of(now, rate);
        const PresetRowMemo::Shown& shown = memo.of(now, rate);
        EXPECT_EQ(shown.curve, curve);
        EXPECT_EQ(shown.summary, PresetSummary::gainDescription(curve.gainsDb));
    };
    expect(preset, 48'000);

    // Each change shows at once: a gain, a filter's kind through the mode, the rate, and a renamed preset keeps its
    // row.
    preset.bands[0].gainDb = -3;
    expect(preset, 48'000);
    preset.mode = EqualizerPresetMode::parametric;
    expect(preset, 48'000);
    expect(preset, 44'100);
    preset.name = "Bass, renamed";
    expect(preset, 44'100);
    expect(graphicPreset(2, "Other"), 44'100);
    EXPECT_EQ(memo.size(), 2);
}

}  // namespace
}  // namespace lq
