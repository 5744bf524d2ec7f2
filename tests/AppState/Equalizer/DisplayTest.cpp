/*
 * Checks what the equalizer shows and reads as text: response curves, the order of presets,
 * summaries, decibel values and typed numbers. Most cases sit at an edge, such as a bound that is
 * not finite, a gain that rounds to zero or a comma with two readings. The expected texts use the
 * true minus sign "−", not the hyphen, except for `PlainDecimalStyle`, which writes a hyphen.
 */
#include "AppState/Equalizer/Display/PlainDecimalStyle.h"
#include "AppState/Equalizer/Display/PresetCurve.h"
#include "AppState/Equalizer/Display/PresetOrder.h"
#include "AppState/Equalizer/Display/PresetOrderPreferenceStore.h"
#include "AppState/Equalizer/Display/PresetSummary.h"
#include "AppState/Equalizer/Display/SignedDecibels.h"
#include "Platform/Storage/MemoryPreferences.h"
#include "support/EqualizerFixtures.h"

#include <gmock/gmock.h>

namespace lq {
namespace {

using namespace testing;
using enum ParametricFilterType;

TEST(PresetCurve, FollowsTheFiltersThatCanBePlayed) {
    // Only the low-pass shapes the expected gains: at 2000 Hz, 1 + 2^4 = 17 gives −12.3 dB. The
    // high-pass would take about 11 dB off at 250 Hz if it counted.
    const std::vector<EqualizerBand> bands{{lowPass, 1000, 0, 0.7071}, {highPass, 500, 3, 1}, {peak, 5, 12, 1}};
    const PresetCurve curve = PresetCurve::response(bands, 1, 250, 2000, 0);
    EXPECT_THAT(curve.frequenciesHz, Pointwise(DoubleNear(1e-9), {250, 500, 1000, 2000}));
    // A second-order Butterworth filter: -10 log10(1 + (f / 1000)^4).
    EXPECT_THAT(curve.gainsDb, Pointwise(FloatNear(0.1F), {-0.02F, -0.26F, -3.01F, -12.3F}));

    const PresetCurve flat = PresetCurve::response(BuiltInPresets::flat().bands, 24, 31.5, 16000, 44100);
    // From 31.5 to 16000 Hz is 8.99 octaves; at 24 steps each that is 215.7, rounded to 216
    // intervals and so 217 points.
    EXPECT_THAT(flat.gainsDb, AllOf(SizeIs(217), Each(0)));
    EXPECT_THAT(PresetCurve::fromBandGains(std::array{1.F, 2.F, 3.F}).frequenciesHz, ElementsAre(31.5, 63, 125));
}

TEST(PresetCurve, UnusableBoundsGiveTwoPoints) {
    const auto grid = [](double lowerHz, double upperHz) {
        return PresetCurve::response({}, 24, lowerHz, upperHz, 48000).frequenciesHz;
    };
    // An upper bound that is not finite, or not above the lower one, collapses onto the lower one.
    for (const double upperHz : {100.0, 50.0, HUGE_VAL, std::nan("")})
        EXPECT_THAT(grid(100, upperHz), ElementsAre(100, 100));
    // A lower bound that is not finite becomes 1 Hz, as does 0, since a logarithmic grid cannot
    // start there.
    for (const double lowerHz : {HUGE_VAL, -HUGE_VAL, std::nan("")})
        EXPECT_THAT(grid(lowerHz, 100), ElementsAre(1, 100));
    EXPECT_EQ(grid(0, 100).front(), 1);
}

TEST(PresetOrder, AMoveInAFilteredListIsKept) {
    const std::vector<EqualizerPreset> presets{{"a", "A"}, {"b", "B"}, {"c", "C"}, {"d", "D"}};
    const std::vector<std::string> all{"a", "b", "c", "d"};
    // No destination exists for the first visible preset moving up, nor for one that the filter
    // hides.
    EXPECT_EQ(PresetOrder::destinationIndex("a", -1, {"a", "c"}, all), std::nullopt);
    EXPECT_EQ(PresetOrder::destinationIndex("b", 1, {"a", "c"}, all), std::nullopt);
    // The move stops at the last visible preset, "c", and the answer is that preset's index in the
    // full list: 2, not 1.
    EXPECT_EQ(PresetOrder::destinationIndex("a", 5, {"a", "c"}, all), 2);
    EXPECT_THAT(PresetOrder::moving("b", 99, presets), ElementsAre("a", "c", "d", "b"));
    EXPECT_THAT(PresetOrder::moving("b", -4, presets), ElementsAre("b", "a", "c", "d"));

    MemoryPreferences defaults;
    const PresetOrderPreferenceStore store{defaults};
    store.save(PresetOrder::moving("a", 2, presets));
    EXPECT_THAT(namesOf(PresetOrder::apply(store.load(), presets)), ElementsAre("B", "C", "A", "D"));
    // An unknown ID and a repeated one are skipped; presets that the saved order does not name
    // follow in their own order.
    EXPECT_THAT(namesOf(PresetOrder::apply({"d", "gone", "b", "d"}, presets)), ElementsAre("D", "B", "A", "C"));
}

TEST(PresetSummary, SaysWhatAPresetDoesAndWhereItPlays) {
    using namespace PresetSummary;
    EXPECT_EQ(gainDescription(BuiltInPresets::recommended().bandGains()), "+6.0 dB boost · −3.0 dB cut");
    // The strongest cut is named, not the sum or the first one.
    EXPECT_EQ(gainDescription(std::array{-1.F, -2.5F}), "−2.5 dB cut");
    // Gains that round to 0.0 dB count as no change.
    EXPECT_EQ(gainDescription(std::array{0.04F, -0.04F}), "No change");
    EXPECT_EQ(gainDescription({}), "No change");

    EqualizerPreset preset = parametricPreset(1, "");
    EXPECT_EQ(modeDescription(preset), "Parametric · 10 filters · preamp −6.3 dB");
    preset.preampDb = -0.02F;
    EXPECT_EQ(modeDescription(preset), "Parametric · 10 filters · preamp 0.0 dB");
    EXPECT_EQ(modeDescription(BuiltInPresets::flat()), "Graphic · 10 bands");

    // The third argument leaves out a device: "Here" plays "p" too but has the ID "1".
    EXPECT_THAT(deviceNamesUsing("p", {{"1", "Here", "p"}, {"2", "Other", "q"}, {"3", "Desk", "p"}}, "1"),
                ElementsAre("Desk"));
}

TEST(SignedDecibels, OnlyNothingAtAllIsUnsignedExceptInASummary) {
    struct Case {
        double gain;
        const char* shown;
        const char* summarized;
    };
    // The two texts part only where a gain other than zero rounds to zero: −0.04 keeps its sign in
    // the first and loses it in the summary. Negative zero equals zero and has no sign in either.
    for (const auto& [gain, shown, summarized] : {
             Case{2.5, "+2.5 dB", "+2.5 dB"},
             {-3, "−3.0 dB", "−3.0 dB"},
             {0, "0.0 dB", "0.0 dB"},
             {-0.0, "0.0 dB", "0.0 dB"},
             {-0.04, "−0.0 dB", "0.0 dB"},
             {0.049, "+0.0 dB", "0.0 dB"},
             {-1e-9, "−0.0 dB", "0.0 dB"},
             {-0.06, "−0.1 dB", "−0.1 dB"},
             {0.06, "+0.1 dB", "+0.1 dB"},
             {-12.96, "−13.0 dB", "−13.0 dB"},
         }) {
        EXPECT_EQ(signedDecibelText(gain), shown) << gain;
        EXPECT_EQ(summarizedDecibelText(gain), summarized) << gain;
    }
}

TEST(PlainDecimalStyle, ReadsWhatPeopleTypeButNeverGuesses) {
    using Strategy = PlainDecimalParseStrategy<float>;
    const PlainDecimalStyle<float> style{{0, 1}};
    // A comma followed by one digit can only be a decimal mark, and the style shows at most one
    // decimal, so 1234.54 becomes "1234.5" without grouping.
    for (const auto& [typed, shown] : {std::pair{" 1,5\n", "1.5"}, {"−3", "-3"}, {"+1234.54", "1234.5"}, {"5.", "5"}})
        EXPECT_EQ(style.format(style.parseStrategy().parse(typed)), shown);

    // "1,250" could mean 1250 or 1.25 and is refused, unless the strategy is told that a comma is
    // a decimal mark, as below.
    for (const char* typed : {"", ".", "1,250", "1,2,3", "1,1.5", "1 5", "1e3", "inf", "--1"})
        EXPECT_THROW((void)Strategy{}.parse(typed), Strategy::Refused) << typed;
    EXPECT_EQ(Strategy{.commaIsAlwaysDecimal = true}.parse("1,250"), 1.25F);
}

TEST(PlainDecimalStyle, ANumberMustFitItsField) {
    // This is 10^39, above the largest `float` (about 3.4 × 10^38) but well within a `double`. The
    // 400 nines pass the limit of a `double` too, near 1.8 × 10^308; both overflows throw instead
    // of giving infinity.
    const std::string large = "1" + std::string(39, '0');
    EXPECT_ANY_THROW((void)PlainDecimalParseStrategy<float>{}.parse(large));
    EXPECT_EQ(PlainDecimalParseStrategy<double>{}.parse(large), 1e39);
    EXPECT_ANY_THROW((void)PlainDecimalParseStrategy<double>{}.parse(std::string(400, '9')));
}

}  // namespace
}  // namespace lq
