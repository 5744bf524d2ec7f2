#include "AppState/Equalizer/Display/PresetSummary.h"
#include "AppState/Rules/ShownName.h"
#include "Lumaquintrel/Studio/Presets/List/PresetRowMemo.h"
#include "Lumaquintrel/Studio/Shell/Shared/StudioCurves.h"
#include "Platform/Text/Folding.h"
#include "support/EqualizerFixtures.h"

#include <gtest/gtest.h>

namespace lq {
namespace {

TEST(PresetRowMemo, KeepsARowsCurveAndSummaryOnlyUntilItsPresetOrTheRateChanges) {
    PresetRowMemo memo;
    std::vector<EqualizerPreset> presets{graphicPreset(1, "Bass")};
    presets[0].bands[0].gainDb = 6;
    const auto expect = [&](double rate) {
        memo.update(presets, rate);
        ASSERT_EQ(memo.size(), presets.size());
        for (std::size_t place = 0; place < presets.size(); ++place) {
            const PresetCurve curve = StudioCurves::of(presets[place], rate);
            const auto shown = memo.of(presets[place]);
            ASSERT_NE(shown, nullptr);
            EXPECT_EQ(shown->curve(), curve);
            EXPECT_EQ(shown->summary(), PresetSummary::gainDescription(curve.gainsDb));
            EXPECT_EQ(shown->name(), shownName(presets[place].name));
            EXPECT_EQ(memo.foldedNames()[place], localizedLowercased(presets[place].name));
        }
    };
    expect(48'000);

    // Each change shows at once: a gain, a filter's kind through the mode, the rate, and a renamed preset keeps its
    // row.
    presets[0].bands[0].gainDb = -3;
    expect(48'000);
    presets[0].mode = EqualizerPresetMode::parametric;
    expect(48'000);
    expect(44'100);
    presets[0].name = "Bass, renamed";
    expect(44'100);
    presets.push_back(graphicPreset(2, "Other"));
    expect(44'100);
}

TEST(PresetRowMemo, ListsAPresetThatDidNotChangeWithWhatItKeptWhereverThePresetMoved) {
    PresetRowMemo memo;
    std::vector<EqualizerPreset> presets{graphicPreset(1, "Bass"), graphicPreset(2, "Late"), graphicPreset(3, "Warm")};
    memo.update(presets, 48'000);
    const auto bass = memo.of(presets[0]);
    const auto late = memo.of(presets[1]);

    // The same presets, now held elsewhere, are known where they are now.
    const std::vector<EqualizerPreset> copied = presets;
    memo.update(copied, 48'000);
    EXPECT_EQ(memo.of(copied[0]), bass);
    EXPECT_EQ(memo.of(copied[1]), late);
    EXPECT_EQ(memo.of(presets[0]), nullptr);
    memo.update(presets, 48'000);

    // The first moves to the end, the second changes, the third is deleted, and another preset comes.
    std::vector<EqualizerPreset> now{presets[1], graphicPreset(4, "Desk"), presets[0]};
    now[0].bands[2].gainDb = 4;
    memo.update(now, 48'000);
    EXPECT_EQ(memo.size(), 3);
    EXPECT_EQ(memo.of(now[2]), bass);
    EXPECT_NE(memo.of(now[0]), late);
    EXPECT_EQ(memo.of(now[0])->curve(), StudioCurves::of(now[0], 48'000));
    EXPECT_EQ(memo.foldedNames()[1], "desk");

    // Only the presets last given are known.
    EXPECT_EQ(memo.of(presets[0]), nullptr);
    EXPECT_EQ(memo.of(graphicPreset(1, "Bass")), nullptr);
}

}  // namespace
}  // namespace lq
