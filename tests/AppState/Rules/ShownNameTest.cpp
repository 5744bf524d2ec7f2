/*
 * Checks that a stored name is cleaned before it is shown, first through shownName itself and then
 * through the message of DraftReplacedNotice, which has to quote its source in the same cleaned
 * form.
 */
#include "AppState/Equalizer/Editing/DraftReplacedNotice.h"
#include "AppState/Rules/ShownName.h"

#include <gtest/gtest.h>

namespace lq {
namespace {

TEST(ShownName, IsTheCleanedNameAndNeverBlank) {
    const struct {
        const char* why;
        // A stored name may hold a NUL. That case passes the length 10 (4 + 1 + 5) to std::string,
        // because without it the literal would end after "Bass".
        std::string stored;
        std::string shown;
    } cases[] = {
        {"plain", "Studio Monitors", "Studio Monitors"},
        {"a line break", "evil\nname", "evil name"},
        {"an override that is never ended", "Live \u202Etxt.exe", "Live txt.exe"},
        {"NUL", std::string("Bass\0Boost", 10), "BassBoost"},
        {"only bidirectional marks", "\u200F\u202E\u200F", "Unknown"},
        {"only spaces", "  ", "Unknown"},
    };
    for (const auto& [why, stored, shown] : cases) {
        SCOPED_TRACE(why);
        EXPECT_EQ(shownName(stored), shown);
    }
}

TEST(ShownName, TheReplacedDraftsNoticeQuotesItsSourceAsShown) {
    EXPECT_EQ((DraftReplacedNotice{.oldSourceName = "evil\nname"}.message()), "Your evil name edits were replaced.");
    EXPECT_EQ((DraftReplacedNotice{.oldSourceName = "\u200F"}.message()), "Your Unknown edits were replaced.");
}

}  // namespace
}  // namespace lq
