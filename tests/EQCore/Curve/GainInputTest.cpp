/*
 * Checks that a gain typed as text becomes a number rounded to a step and held in a range, or no
 * value at all.
 */
#include "EQCore/Curve/GainInput.h"

#include <gtest/gtest.h>

namespace lq {
namespace {

constexpr ClosedRange<double> range{-12, 12};

// Half a step rounds away from zero: with a step of 0.5, 4.25 gives 4.5. A step of 0 means no
// rounding, and −1e308 ends at the edge of the range.
TEST(GainInput, ReadsGainsAsPeopleWriteThem) {
    struct Case {
        const char* text;
        double step;
        double gain;
    };
    for (const auto& [text, step, gain] : {
             Case{"−3,5 dB", 0.5, -3.5},
             Case{"–2\u00A0DB\n", 0.5, -2},
             Case{"+ 2 Decibels", 0.5, 2},
             Case{" 4.25 ", 0.5, 4.5},
             Case{"—4.25", 0.5, -4.5},
             Case{"0.29", 0.1, 0.3},
             Case{".123", 0, 0.123},
             Case{"1e1", 0.5, 10},
             Case{"-1e308", 0.1, -12},
         }) {
        EXPECT_EQ(GainInput::parse(text, range, step), gain) << text;
    }
}

TEST(GainInput, RefusesWhatIsNotOneFiniteNumber) {
    for (const char* text : {"", " dB ", "abc", "inf", "nan", "1e999", "3 4", "1.2.3", "3 Hz", "--3"}) {
        EXPECT_EQ(GainInput::parse(text, range, 0.5), std::nullopt) << text;
    }
}

}  // namespace
}  // namespace lq
