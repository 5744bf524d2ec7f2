#include "Platform/Text/Graphemes.h"
#include "Platform/Text/OutsideName.h"

#include <gtest/gtest.h>

namespace lq {
namespace {

// The invisible characters, spelt out.
constexpr std::string_view rlo = "\u202E";  // right-to-left override
constexpr std::string_view lre = "\u202A";  // left-to-right embedding
constexpr std::string_view pdf = "\u202C";  // ends an embedding or override
constexpr std::string_view fsi = "\u2068";  // first-strong isolate
constexpr std::string_view pdi = "\u2069";  // ends an isolate
constexpr std::string_view rlm = "\u200F";  // right-to-left mark

std::string joined(std::initializer_list<std::string_view> pieces) {
    std::string text;
    for (const std::string_view piece : pieces)
        text += piece;
    return text;
}

TEST(OutsideName, KeepsOneLineThatDrawsAsItReads) {
    const struct {
        const char* why;
        std::string given;
        std::string kept;
    } cases[] = {
        {"plain", "Studio Monitors", "Studio Monitors"},
        {"in other scripts", "Abendklang für 東京スタジオ", "Abendklang für 東京スタジオ"},
        {"a line break and a tab", "evil\nname\r\n.txt\tx", "evil name  .txt x"},
        {"NUL and other C0 controls", std::string("Bass\0Boost\x07\x1B[31m", 16), "BassBoost[31m"},
        {"DEL and C1 controls",
         "A\x7F"
         "B\u0085C\u009BD",
         "AB CD"},
        {"an override that is never ended", joined({"Live ", rlo, "txt.exe"}), "Live txt.exe"},
        {"an ending without its opening", joined({"Warm", pdf, pdi}), "Warm"},
        {"an embedding and an isolate, each ended", joined({"A", lre, "b", pdf, fsi, "c", pdi}),
         joined({"A", lre, "b", pdf, fsi, "c", pdi})},
        {"an embedding left open inside an isolate", joined({fsi, lre, "x", pdi, pdf}), joined({fsi, "x", pdi})},
        {"an embedding cannot end across an isolate", joined({lre, fsi, "x", pdf, pdi}), joined({fsi, "x", pdi})},
        {"marks beside letters stay", joined({"שלום", rlm, " 2"}), joined({"שלום", rlm, " 2"})},
        {"only marks and overrides", joined({rlm, rlm, rlo, pdf, " "}), ""},
        {"only spaces", "   ", ""},
        {"only controls", "\x01\x02", ""},
        {"broken UTF-8", "caf\xE9", "caf\uFFFD"},
    };
    for (const auto& [why, given, kept] : cases) {
        SCOPED_TRACE(why);
        EXPECT_EQ(cleanedName(given), kept);
        EXPECT_EQ(cleanedName(kept), kept) << "cleaning a clean name changes it";
    }
}

TEST(OutsideName, IsCutToItsLengthInWholeCharacters) {
    EXPECT_EQ(cleanedName(std::string(500, 'n')), std::string(longestOutsideName, 'n'));
    EXPECT_EQ(cleanedName("abcdef", 4), "abcd");
    // A flag is two scalars and one character, an accented letter may be two as well: neither is cut in half.
    EXPECT_EQ(cleanedName("🇩🇪🇫🇷🇯🇵", 2), "🇩🇪🇫🇷");
    EXPECT_EQ(cleanedName("e\u0301e\u0301e\u0301", 2), "e\u0301e\u0301");
    // An isolate whose ending is cut off goes too.
    EXPECT_EQ(cleanedName(joined({"ab", fsi, "cdef", pdi}), 4), "abcd");

    // Characters of many scalars each, so that the cut lies far beyond as many scalars as it keeps characters.
    std::string heavy;
    for (int letter = 0; letter < 3; ++letter) {
        heavy += "e";
        for (int accent = 0; accent < 1'000; ++accent)
            heavy += "\u0301";
    }
    const std::string firstTwo = heavy.substr(0, std::size_t{2} * (1 + 2'000));
    EXPECT_EQ(cleanedName(heavy, 2), firstTwo);
    EXPECT_EQ(graphemeCount(cleanedName(heavy, 2)), 2);

    std::string huge;
    for (int repeat = 0; repeat < 25'000; ++repeat)
        huge += "Ab\u202E\n";
    const std::string kept = cleanedName(huge);
    EXPECT_EQ(graphemeCount(kept), longestOutsideName);
    EXPECT_EQ(kept.find('\n'), std::string::npos);
    EXPECT_EQ(kept.find("\u202E"), std::string::npos);
}

}  // namespace
}  // namespace lq
