#include "Platform/Text/Collation.h"
#include "Platform/Text/Encoding.h"
#include "Platform/Text/Folding.h"
#include "Platform/Text/Graphemes.h"
#include "Platform/Text/Strings.h"

#include <gmock/gmock.h>

#include <compare>

namespace lq {
namespace {

using testing::ElementsAre;
using namespace std::string_view_literals;

TEST(Folding, CaseAndAccentsGoInEveryAlphabet) {
    for (const auto& [text, key] : {std::pair{"FLAT", "flat"},
                                    {"FLÂT", "flat"},
                                    {"Fla\u0302t", "flat"},
                                    {"Straße", "strasse"},
                                    {"ΟΔΌΣ", "οδοσ"},
                                    {"İ", "i"},
                                    {"Ёж", "еж"},
                                    {"한글", "한글"},
                                    {"a\xFF", "a\uFFFD"}})
        EXPECT_EQ(folded(text), key);
}

TEST(Folding, MarksThatMakeAnotherWordStay) {
    EXPECT_NE(folded("バス"), folded("パス"));
    EXPECT_NE(folded("कु"), folded("के"));
}

TEST(Folding, APrefixIsMeasuredInTheTextsOwnBytes) {
    EXPECT_EQ(foldedPrefixLength("Cafe\u0301 Noir", "CAFÉ"), 6);
    EXPECT_EQ(foldedPrefixLength("Straße 5", "strasse"), 7);
    EXPECT_EQ(foldedPrefixLength("Straße 5", "stras"), std::nullopt);
    EXPECT_EQ(foldedPrefixLength("Caf", "cafe"), std::nullopt);
}

TEST(Folding, IgnoringCaseKeepsAccents) {
    EXPECT_TRUE(containsIgnoringCase("Émile’s ÉCOUTEURS", "e\u0301couteurs"));
    EXPECT_FALSE(containsIgnoringCase("Émile’s ÉCOUTEURS", "ecouteurs"));
    EXPECT_TRUE(equalsIgnoringCase("ΟΔΟΣ", "οδος"));
}

TEST(Graphemes, AreWhatAReaderCounts) {
    EXPECT_THAT(graphemes("e\u0301🇳🇿👩‍👩‍👧\r\nx"),
                ElementsAre("e\u0301", "🇳🇿", "👩‍👩‍👧", "\r\n", "x"));
    EXPECT_EQ(graphemeCount({}), 0);
    EXPECT_EQ(graphemeCount("a\xFF"), 2);
}

TEST(Collation, NamesSortAsPeopleExpect) {
    std::vector names{"Zebra"sv, "item 10"sv, "Item 2"sv, "École"sv, "apple"sv};
    std::ranges::sort(names, [](auto a, auto b) { return std::is_lt(localizedStandardCompare(a, b)); });
    EXPECT_THAT(names, ElementsAre("apple", "École", "Item 2", "item 10", "Zebra"));
    EXPECT_TRUE(std::is_lt(localizedCaseInsensitiveCompare("item 10", "Item 2")));
    EXPECT_TRUE(std::is_eq(localizedCaseInsensitiveCompare("dac", "DAC")));
}

TEST(Strings, WhiteSpaceAndLineBreaksAreUnicodes) {
    EXPECT_EQ(trimmed("\u00A0\t a b\u3000\u2028"), "a b");
    EXPECT_EQ(trimmed(" a\n ", isHorizontalWhitespace), "a\n");
    EXPECT_EQ(trimmed(" \n"), "");
    EXPECT_THAT(splitWords(" à\u2003 b "), ElementsAre("à", "b"));
    EXPECT_THAT(splitLines("a\r\nb\r\rc\u0085d\u2029\n"), ElementsAre("a", "b", "", "c", "d", "", ""));
}

TEST(Encoding, AFileOfUnknownOriginBecomesUtf8) {
    EXPECT_EQ(decodeText("\xEF\xBB\xBFé"), "é");
    EXPECT_EQ(decodeText("\x80 \xE9 \x81"), "€ é \u0081");
    EXPECT_EQ(decodeText("\xFF\xFEP\0r\0"sv), std::nullopt);
}

}  // namespace
}  // namespace lq
