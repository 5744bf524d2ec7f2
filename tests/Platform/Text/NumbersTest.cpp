#include "Platform/Text/Numbers.h"
#include "Platform/Text/Uuid.h"

#include <gmock/gmock.h>

#include <cmath>

namespace lq {
namespace {

TEST(Numbers, OnlyAWholeDecimalTextReads) {
    for (const auto& [text, value] :
         {std::pair{"-1.5", -1.5}, {"+.5", 0.5}, {"5.", 5}, {"1e3", 1000}, {"-1e999", -HUGE_VAL}, {"1e-999", 0}})
        EXPECT_EQ(parseDouble(text), value) << text;
    for (const char* text : {"", ".", "+", "+-1", " 1", "1 ", "1,5", "0x10", "1e"})
        EXPECT_EQ(parseDouble(text), std::nullopt) << text;

    EXPECT_EQ(parseInteger("+12"), 12);
    for (const char* text : {"", "1.0", "9223372036854775808"})
        EXPECT_EQ(parseInteger(text), std::nullopt) << text;
}

TEST(Numbers, AreWrittenWithAPointAndRoundedHalfToEven) {
    EXPECT_EQ(decimalText(1234.5, 0, 1), "1234.5");
    EXPECT_EQ(decimalText(1234.5, 2, 2), "1234.50");
    EXPECT_EQ(decimalText(1000, 0, 2), "1000");
    EXPECT_EQ(decimalText(0.25, 1, 1), "0.2");
    EXPECT_EQ(decimalText(0.35, 1, 1), "0.4");
    EXPECT_EQ(decimalText(-0.04, 1, 1), "0.0");
    EXPECT_EQ(withTypographicMinus(groupedText(-1234567)), "−1,234,567");
}

TEST(Uuid, NewOnesAreRandomAndWellFormed) {
    EXPECT_THAT(makeUuid(),
                testing::MatchesRegex("[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}"));
    EXPECT_NE(makeUuid(), makeUuid());
    EXPECT_TRUE(isUuid("e1150000-0000-4000-8000-0000000000FF"));
    for (const char* text : {"", "e1150000-0000-4000-8000-0000000000f", "e1150000-0000-4000-8000-0000000000fg",
                             "e115000000000-4000-8000-0000000000ff"})
        EXPECT_FALSE(isUuid(text)) << text;
}

}  // namespace
}  // namespace lq
