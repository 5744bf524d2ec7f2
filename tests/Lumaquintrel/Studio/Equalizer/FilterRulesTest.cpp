/*
 * Checks, without opening a window, how a filter is put into words and colours for the table, how
 * its fields are named, and where the small response strip places frequencies and gains.
 */
#include "AppState/Equalizer/EqualizerBand.h"
#include "Lumaquintrel/Studio/Equalizer/Filters/FilterTablePresenter.h"
#include "Lumaquintrel/Studio/Equalizer/Filters/FilterWords.h"
#include "Lumaquintrel/Studio/Equalizer/Filters/ParametricResponseStrip.h"

#include <gtest/gtest.h>

namespace lq {
namespace {

using enum ParametricFilterType;

TEST(FilterTable, AFilterIsListedInFewWords) {
    // A band is written with its gain before its Q, while the expected texts follow the table, Q
    // before gain.
    struct Case {
        EqualizerBand band;
        const char *type, *frequency, *q, *gain;
        QRgb gainColor;
    };
    for (const auto& [band, type, frequency, q, gain, color] : {
             Case{{peak, 31.5, -3, 0.7071067811865476}, "Peak", "31.5 Hz", "0.71", "−3.0 dB", 0x7C8CFF},
             {{lowShelf, 63, 2.5, 1.41}, "Low shelf", "63 Hz", "1.41", "+2.5 dB", 0x0BFDB0},
             {{highShelf, 1000, 0.04F, 1}, "High shelf", "1 kHz", "1.00", "+0.0 dB", 0x0BFDB0},  // Small, but a boost.
             {{lowPass, 1500, 0, 0.5}, "Low pass", "1.5 kHz", "0.50", "0.0 dB", 0x0BFDB0},
             {{highPass, 16000, 0, 10}, "High pass", "16 kHz", "10.00", "0.0 dB", 0x0BFDB0},
         }) {
        // Sign and colour follow the unrounded gain: 0.04 dB prints as zero yet keeps its plus
        // sign, while an exact 0 has none.
        const FilterTableRow row = filterTableRow(3, band, false);
        EXPECT_EQ(row.type, type);
        EXPECT_EQ(row.frequency, frequency);
        EXPECT_EQ(row.q, q);
        EXPECT_EQ(row.gain, gain);
        EXPECT_EQ(row.gainColor, QColor{color}) << gain;
        EXPECT_EQ(filterTableRow(3, band, true).gainColor, QColor{0x737373});
    }
}

TEST(FilterWords, EachFieldOfAFilterIsNamedWithTheFiltersNumber) {
    // Indices count from 0 and the names from 1, so index 9 is filter 10.
    for (const auto& [field, index, name] : {
             std::tuple{FilterField::type, 0, "Type for filter 1"},
             {FilterField::frequency, 2, "Frequency for filter 3 in hertz"},
             {FilterField::q, 9, "Q for filter 10"},
             {FilterField::gain, 4, "Gain for filter 5 in decibels"},
         }) {
        EXPECT_EQ(filterFieldName(field, index), name);
    }
}

TEST(ParametricResponseStrip, ItSpansThreeDecadesAndThirtyDecibels) {
    // The position is log10(hertz / 20) / 3, held between 0 and 1, so 200 Hz lies a third of the
    // way along.
    for (const auto& [hertz, along] :
         {std::pair{10.0, 0.0}, {20.0, 0.0}, {200.0, 1.0 / 3}, {20000.0, 1.0}, {24000.0, 1.0}})
        EXPECT_NEAR(ParametricResponseStrip::fractionAt(hertz), along, 1e-12) << hertz;
    // Gains are held to ±15 dB and drawn 2 points clear of the top and bottom: y = 2 + 58 (15 −
    // gain) / 30, so −7.5 dB gives 45.5.
    for (const auto& [gain, y] : {std::pair{15.0, 2.0}, {40.0, 2.0}, {0.0, 31.0}, {-15.0, 60.0}, {-7.5, 45.5}})
        EXPECT_DOUBLE_EQ(ParametricResponseStrip::yOf(gain, 62), y) << gain;
}

}  // namespace
}  // namespace lq
