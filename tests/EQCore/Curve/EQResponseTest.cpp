/*
 * Checks the computed response of filter chains against levels known from theory, and the
 * coefficients from which they are realised. EQResponse reads levels from filters, and peak gain
 * and pole radius from blocks of coefficients; BiquadCoefficients makes such blocks and refuses
 * sections that the rate cannot carry. A section is five numbers, b0, b1, b2, a1 and a2, with a0
 * taken as 1.
 */
#include "EQCore/Curve/BiquadCoefficients.h"
#include "EQCore/Curve/EQResponse.h"
#include "EQCore/Curves.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lq {
namespace {

using enum ParametricFilterType;
using Filters = std::vector<ParametricEQFilter>;

TEST(EQResponse, MeetsTheLevelsThatDefineEachFilter) {
    struct Case {
        Filters filters;
        double frequency;
        double rate;
        double level;
    };
    // A peak has its full gain at its centre, and filters add in decibels: 6 - 2 = 4. A shelf has
    // half its gain at its corner, and a pass filter reads 20 · log10(Q) there, so Q 10 gives 20
    // dB. At a rate of 1500 the peak at 1000 Hz lies above Nyquist and adds nothing; a frequency
    // of 0 or a NaN rate reads 0.
    for (const auto& [filters, frequency, rate, level] : {
             Case{{{peak, 1000, 6, 1}}, 1000, 48000, 6},
             Case{{{peak, 1000, 6, 1}, {peak, 1000, -2, 4}}, 1000, 48000, 4},
             Case{{{lowShelf, 200, -8, 0.7}}, 0.1, 48000, -8},
             Case{{{lowShelf, 200, -8, 0.7}}, 200, 48000, -4},
             Case{{{highShelf, 2000, 5, 0.7}}, 23900, 48000, 5},
             Case{{{lowPass, 1000, 0, 10}}, 1000, 44100, 20},
             Case{{{highPass, 80, 0, 0.1}}, 80, 96000, -20},
             Case{{{peak, 1000, 6, 1}}, 500, 1500, 0},
             Case{{{lowShelf, 200, -8, 0.7}}, 0, 48000, 0},
             Case{{{lowShelf, 200, -8, 0.7}}, 100, NAN, 0},
         }) {
        EXPECT_NEAR(EQResponse::responseDB(filters, frequency, rate), level, 1e-3)
            << rawValue(filters[0].type()) << " at " << frequency << " Hz";
    }
}

TEST(EQResponse, ReadsAFrequencyBeyondNyquistJustBelowIt) {
    const Filters filters{{lowPass, 1000, 0, 0.7}};
    // 23976 is 0.999 of Nyquist, 24000.
    EXPECT_DOUBLE_EQ(EQResponse::responseDB(filters, 30000, 48000), EQResponse::responseDB(filters, 23976, 48000));
}

TEST(EQResponse, ReadsAGridOfFrequenciesAsItReadsEachOfThem) {
    const Filters filters{
        {lowShelf, 105, 5.5, 0.7}, {peak, 2800, -3, 2}, {highShelf, 9000, 2, 0.7}, {peak, 23000, 6, 1}};
    // The grid mixes in 0, a negative frequency and two that reach the limit below Nyquist at one
    // rate or both, since the grid version must treat them exactly like single reads. At 44100 the
    // peak at 23000 Hz also drops out.
    const std::vector<double> grid{0, -5, 20, 105, 1000, 2800, 12000, 23976, 30000};
    for (const double rate : {44100.0, 48000.0, 0.0}) {
        const std::vector<double> levels = EQResponse::responseDB(filters, grid, rate);
        ASSERT_EQ(levels.size(), grid.size());
        for (std::size_t point = 0; point < grid.size(); ++point)
            EXPECT_EQ(levels[point], EQResponse::responseDB(filters, grid[point], rate)) << grid[point] << " Hz";
    }
}

TEST(EQResponse, ManyDeepFiltersAddUpWithoutRunningOutOfRange) {
    const ParametricEQFilter one{highPass, 2000, 0, 0.7};
    const double single = EQResponse::responseDB(Filters{one}, 5, 48000);
    ASSERT_LT(single, -90);
    const Filters sixty(60, one);
    // Sixty times -90 dB is -5400 dB, a power of 10^-540, far below the smallest double, so a
    // plain product of powers would end as log 0.
    EXPECT_NEAR(EQResponse::responseDB(sixty, 5, 48000), 60 * single, 1e-6 * 60 * -single);
}

TEST(EQResponse, LoudnessAndPeakAreZeroWhereThereIsNothingToMeasure) {
    const Filters filters = Curves::uniform(6).peakingFilters();
    // Neighbouring bands overlap, so ten gains of 6 dB peak above 6.
    EXPECT_NEAR(EQResponse::peakDB(filters, 48000), 8.85, 0.01);
    for (const double rate : {0.0, -1.0, 40.0, double{NAN}}) {
        EXPECT_EQ(EQResponse::loudnessChangeDB(filters, rate), 0) << rate;
        EXPECT_EQ(EQResponse::peakDB(filters, rate), 0) << rate;
    }
}

TEST(EQResponse, FindsTheLargestGainAlsoAtTheEdgesOfTheSpectrum) {
    const auto largestGain = [](const ParametricEQFilter& filter) {
        return EQResponse::maximumLinearGain(BiquadCoefficients::cascade(Curves::parametric({filter}), 2, 48000), 2,
                                             48000);
    };
    const double twelveDB = std::pow(10, 12.0 / 20);
    EXPECT_NEAR(largestGain({peak, 1000, 12, 1.41}), twelveDB, 1e-3);
    // These shelves reach their full gain only at 0 Hz and at Nyquist, so a search that left out
    // the ends would fall short.
    EXPECT_NEAR(largestGain({lowShelf, 10, 12, 0.3}), twelveDB, 1e-6);
    EXPECT_NEAR(largestGain({highShelf, 23900, 12, 0.3}), twelveDB, 1e-6);
    EXPECT_NEAR(largestGain({lowPass, 1000, 0, 0.5}), 1, 1e-9);
    // Its pole at z = 1 makes the gain at 0 Hz infinite, and the answer is 1 instead.
    EXPECT_EQ(EQResponse::maximumLinearGain(std::vector{1.0, 0.0, 0.0, -1.0, 0.0}, 1, 48000), 1) << "an integrator";
}

TEST(EQResponse, FindsTheLargestPoleRadius) {
    // Poles at ±0.5i; at 0.9 and 0.5; at 2.
    const std::vector<double> block{1, 0, 0, 0, 0.25, 1, 0, 0, -1.4, 0.45, 1, 0, 0, NAN, 0, 1, 0, 0, -2, 0};
    // Nine numbers hold one whole section, and the four left over are ignored. Its poles solve z²
    // + 0.25 = 0.
    EXPECT_DOUBLE_EQ(EQResponse::largestPoleRadius(std::span{block}.first(9), 1), 0.5);
    // z² - 1.4z + 0.45 = (z - 0.9)(z - 0.5). The third section holds a NaN and is passed over.
    EXPECT_NEAR(EQResponse::largestPoleRadius(std::span{block}.first(15), 1), 0.9, 1e-12);
    // The pole at 2 is reported as 1, the upper limit of the answer.
    EXPECT_EQ(EQResponse::largestPoleRadius(block, 1), 1);
    EXPECT_EQ(EQResponse::largestPoleRadius(block, 0), 0);
}

TEST(BiquadCoefficients, RefusesASectionThatCannotBeRealised) {
    const auto refusalAt = [](const EqualizerConfiguration& curve, double rate) {
        return refusalOf([&] { (void)BiquadCoefficients::cascade(curve, 2, rate); });
    };
    const auto highest = Curves::parametric({{peak, 24000, 3, 1}});
    // Nyquist itself is already too high, so 24000 Hz needs a rate above 48000.
    EXPECT_EQ(refusalAt(highest, 48000), "filterAtOrAboveNyquist(frequencyHz: 24000.0, sampleRate: 48000.0)");
    EXPECT_EQ(refusalAt(highest, 96000), "accepted");
    // Even a flat curve has its sections built, so its 16000 Hz band is refused where Nyquist is
    // 11025 Hz, though under another name than a parametric filter.
    EXPECT_EQ(refusalAt(Curves::flat(), 22050), "unstableSection(frequencyHz: 16000.0, sampleRate: 22050.0)");
    EXPECT_EQ(refusalAt(Curves::flat(), 0), "nonFiniteCoefficient");
}

}  // namespace
}  // namespace lq
