/*
 * Covers the path from launch to a usable app: which page a launch leads to, how long the welcome
 * stays locked, whether the agreement must be accepted again, and how its text is parsed. The
 * parser is first tried on a small made-up text and then on the built-in agreement, which must
 * come out complete and without leftover markers.
 */
#include "AppState/Rules/Welcome/LicenseAgreement.h"
#include "AppState/Rules/Welcome/WelcomeLaunch.h"
#include "AppState/Rules/Welcome/WelcomeLock.h"

#include <gtest/gtest.h>

namespace lq {
namespace {

using Bold = LicenseDocument::BoldParagraph;
using Bullets = LicenseDocument::Bullets;
using Paragraph = LicenseDocument::Paragraph;

TEST(WelcomeLaunch, ProvenAccessStartsDirectly) {
    EXPECT_EQ(welcomeLaunch(true, SystemAudioAccess::heard), WelcomeLaunch::start);
    // No recorded answer about access starts directly, just as heard does; only unproven leads to
    // asking first.
    EXPECT_EQ(welcomeLaunch(true, std::nullopt), WelcomeLaunch::start);
    EXPECT_EQ(welcomeLaunch(true, SystemAudioAccess::unproven), WelcomeLaunch::askThenStart);
    EXPECT_EQ(welcomeLaunch(true, SystemAudioAccess::refused), WelcomeLaunch::permissionPage);
    // The first argument outranks proven access: when it is false, the welcome comes up
    // regardless.
    EXPECT_EQ(welcomeLaunch(false, SystemAudioAccess::heard), WelcomeLaunch::welcome);
}

TEST(WelcomeLock, OpensFiveSecondsAfterTheWelcomeShows) {
    // Progress is elapsed / 5, held between 0 and 1: 4.99 gives 0.998 and 60 gives 1. The lock
    // opens at exactly 5.0, and a negative time counts as none.
    for (const auto& [elapsed, progress, isUnlocked] : {std::tuple{-1.0, 0.0, false},
                                                        {0.0, 0.0, false},
                                                        {2.5, 0.5, false},
                                                        {4.99, 0.998, false},
                                                        {5.0, 1.0, true},
                                                        {60.0, 1.0, true}}) {
        EXPECT_DOUBLE_EQ(WelcomeLock::progress(elapsed), progress) << elapsed;
        EXPECT_EQ(WelcomeLock::isUnlocked(elapsed), isUnlocked) << elapsed;
    }
}

TEST(LicenseGate, AsksAgainOnlyForANewerAgreement) {
    EXPECT_EQ(licenseGate(std::nullopt, 1), LicenseGate::firstTime);
    EXPECT_EQ(licenseGate(0, 1), LicenseGate::changed);
    EXPECT_EQ(licenseGate(1, 1), LicenseGate::accepted);
    // An accepted version above the current one still counts, so going back to an older agreement
    // does not ask again.
    EXPECT_EQ(licenseGate(2, 1), LicenseGate::accepted);
}

TEST(LicenseDocument, ParsesEveryKindOfLine) {
    // The text packs the edge cases together: wrapped lines are joined with a space, a second
    // introductory paragraph is dropped, a list ends at plain text without a blank line, and
    // "****" has nothing to embolden and stays a paragraph. "12." gives its section the number 12;
    // headings without a leading number take their position, here 2 and 3.
    const auto document = LicenseDocument::parsing(R"(# Terms
Last updated: today
The first
paragraph.

The second is dropped.
## 12.Numbered
- one
- two
text ends the list

**bold
too**

****
## No stop 7
## A. Letter
- last)");

    EXPECT_EQ(document.title, "Terms");
    EXPECT_EQ(document.lastUpdated, "Last updated: today");
    EXPECT_EQ(document.intro, "The first paragraph.");
    const std::vector<LicenseDocument::Section> expected{
        {12,
         "Numbered",
         {Bullets{{"one", "two"}}, Paragraph{"text ends the list"}, Bold{"bold too"}, Paragraph{"****"}}},
        {2, "No stop 7", {}},
        {3, "A. Letter", {Bullets{{"last"}}}},
    };
    EXPECT_EQ(document.sections, expected);
    EXPECT_EQ(LicenseDocument::parsing(""), LicenseDocument{});
}

TEST(LicenseDocument, ASentenceEndsOnlyBeforeACapital) {
    // A break needs a full stop, one space and a capital, so "e.g. this" holds together and so do
    // the two spaces before "Still". "É" counts as a capital, and the last sentence keeps its
    // trailing space.
    const LicenseDocument document{.intro = "One. Two, e.g. this.  Still two. Élan. "};
    EXPECT_EQ(document.introSentences(), (std::vector<std::string>{"One.", "Two, e.g. this.  Still two.", "Élan. "}));
}

TEST(LicenseAgreement, IsBuiltInAndWellFormed) {
    const LicenseDocument document = LicenseAgreement::document();
    EXPECT_FALSE(document.title.empty() || document.lastUpdated.empty() || document.intro.empty());
    ASSERT_EQ(document.sections.size(), 11U);
    for (int number = 1; const auto& section : document.sections) {
        SCOPED_TRACE(section.title);
        EXPECT_EQ(section.number, number++);
        EXPECT_FALSE(section.blocks.empty());
        for (const auto& block : section.blocks) {
            const auto* paragraph = std::get_if<Paragraph>(&block);
            // get_if gives null for bold text and bullets, so only plain paragraphs are searched.
            // An asterisk there means that the parser did not take it as markup.
            EXPECT_FALSE(paragraph && paragraph->text.find('*') != std::string::npos) << "a marker would be shown";
        }
    }
}

}  // namespace

}  // namespace lq
