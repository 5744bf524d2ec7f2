/*
 * Checks which equalizer curves can be built and what preamp results from them. Constructors of
 * configurations and filters refuse bad values, and refusalOf turns the outcome into a text,
 * "accepted" if nothing was refused. Since one input may break several rules, the order of the
 * checks is part of what is tested. Auto gain is then worked out from a valid curve and taken off
 * its preamp.
 */
#include "EQCore/Curves.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lq {
namespace {

using enum ParametricFilterType;

TEST(GraphicEQConfiguration, ReportsTheFirstRuleThatIsBroken) {
    struct Case {
        std::vector<float> gains;
        float preamp;
        const char* refusal;
    };
    // Most rows break two rules to fix their order: band count, then finite values in bands and
    // preamp alike, then the bands' range, then the preamp's. The last row shows that both limits
    // of 12 dB are included and that 0.3, off the half-decibel grid, is accepted.
    for (const Case& each : {
             Case{std::vector(9, NAN), 0, "invalidBandCount(9)"},
             Case{std::vector(11, 0.0F), 0, "invalidBandCount(11)"},
             Case{{20, 0, 0, 0, 0, 0, 0, 0, 0, NAN}, 0, "nonFiniteGain"},
             Case{std::vector(10, 20.0F), INFINITY, "nonFiniteGain"},
             Case{std::vector(10, -12.5F), 20, "bandGainOutOfRange"},
             Case{std::vector(10, 0.0F), -12.5, "preampGainOutOfRange"},
             Case{{12, -12, 0, 0, 0, 0, 0, 0, 0, 0.3F}, -12, "accepted"},
         }) {
        EXPECT_EQ(refusalOf([&] { Curves::graphic(each.gains, each.preamp); }), each.refusal);
    }
}

TEST(GraphicEQConfiguration, SnapsHalfStepsAwayFromZero) {
    // 0.75 lies midway between 0.5 and 1 and goes to 1; -0.25 goes to -0.5. Finite gains stop at
    // 12, but infinity becomes 0 rather than the loudest setting.
    for (const auto& [gain, snapped] :
         {std::pair{0.74F, 0.5F}, {0.75F, 1.0F}, {-0.25F, -0.5F}, {13.2F, 12.0F}, {INFINITY, 0.0F}}) {
        EXPECT_EQ(GraphicEQConfiguration::snappedGain(gain), snapped) << gain;
    }
}

TEST(ParametricEQFilter, ReportsTheFirstRuleThatIsBroken) {
    struct Case {
        ParametricFilterType type;
        double frequency;
        float gain;
        double q;
        const char* refusal;
    };
    // The order is frequency, gain range, gain on a type that has none, then Q: the first row
    // breaks three rules and reports the frequency. A low pass with 13 dB is out of range before
    // it is unsupported. Negative zero counts as no gain, and the limits 10 Hz, 24000 Hz, 0.1 and
    // 10 are allowed.
    for (const Case& each : {
             Case{peak, 9.99, 20, 0, "filterFrequencyOutOfRange(9.99)"},
             Case{peak, NAN, 0, 1, "filterFrequencyOutOfRange(nan)"},
             Case{peak, 100, -12.1F, 1, "filterGainOutOfRange(-12.1)"},
             Case{lowPass, 100, 13, 1, "filterGainOutOfRange(13.0)"},
             Case{lowPass, 100, 0.5, 0, "filterGainUnsupported(EQCore.ParametricFilterType.lowPass)"},
             Case{lowShelf, 100, 3, 10.01, "filterQOutOfRange(10.01)"},
             Case{highPass, 10, -0.0F, 0.1, "accepted"},
             Case{highShelf, 24000, 12, 10, "accepted"},
         }) {
        EXPECT_EQ(refusalOf([&] { ParametricEQFilter(each.type, each.frequency, each.gain, each.q); }), each.refusal);
    }
}

TEST(ParametricEQConfiguration, NeedsTenFiltersAndAllowsADeepPreamp) {
    EXPECT_EQ(refusalOf([] { ParametricEQConfiguration({}, NAN, false); }), "invalidFilterCount(0)");
    // Curves::parametric gets past the count with an empty list, so the preamp is what is refused
    // here.
    EXPECT_EQ(refusalOf([] { Curves::parametric({}, NAN); }), "nonFiniteGain");
    EXPECT_EQ(refusalOf([] { Curves::parametric({}, -36.5); }), "preampGainOutOfRange");
    EXPECT_EQ(EqualizerConfiguration{Curves::parametric({}, -36)}.effectivePreampDB(), -36);
}

TEST(ParametricFilterType, IsNamedExactly) {
    EXPECT_EQ(parametricFilterTypeNamed("highShelf"), highShelf);
    EXPECT_EQ(parametricFilterTypeNamed("Peak"), std::nullopt);
}

TEST(AutoGain, TakesOffTheLoudnessRiseOrWhatThePeakHasAboveTheHeadroom) {
    struct Case {
        std::vector<float> gains;
        float takenOff;
    };
    // The larger of the two amounts counts. Ten bands at 6 dB peak at 8.85 dB, only 2.85 above the
    // 6 dB of headroom, so the loudness rise of 7.17 wins. A single band at 12 dB is ruled by its
    // peak: 12 - 6 = 6.
    for (const auto& [gains, takenOff] : {
             Case{std::vector(10, 0.0F), 0},
             Case{std::vector(10, 6.0F), 7.17F},
             Case{std::vector(10, 12.0F), 12},
             Case{{0, 0, 0, 0, 0, 12, 0, 0, 0, 0}, 6},
         }) {
        const GraphicEQConfiguration curve{gains, -3, false, true};
        EXPECT_NEAR(curve.autoGainDB(), takenOff, 0.02);
        EXPECT_NEAR(EqualizerConfiguration{curve}.effectivePreampDB(), -3 - takenOff, 0.02);
        // Without the auto gain flag the preamp stays as set.
        EXPECT_EQ(EqualizerConfiguration{Curves::graphic(gains, -3)}.effectivePreampDB(), -3);
    }
}

TEST(AutoGain, MakesUpForCutsButNotBeyondThePreampsRange) {
    const GraphicEQConfiguration cut{std::vector(10, -12.0F), 10, false, true};
    EXPECT_EQ(cut.autoGainDB(), -6) << "the peak counts as 0 dB, and 6 dB of headroom lie above it";
    // Taking off -6 dB would raise the preamp to 10 + 6 = 16, which is limited to 12.
    EXPECT_EQ(EqualizerConfiguration{cut}.effectivePreampDB(), 12);
}

}  // namespace
}  // namespace lq
