/*
 * Calls the General section's choice and word functions directly, without a window, and compares
 * what they return. The first test builds an AnimationsRow from the stored level and the system
 * settings, then asks animationsLevelToStore what a chosen entry would write, where std::nullopt
 * means nothing. The second checks the texts for held keys and for a Dock icon entry.
 */
#include "Lumaquintrel/Studio/Settings/General/GeneralWords.h"

#include <gtest/gtest.h>

namespace lq {
namespace {

using enum AnimationsLevel;

TEST(AnimationsMenu, ChoosingTheTickedEntryStoresItOnlyWhenItIsTheStoredLevel) {
    struct Case {
        const char* why;
        AnimationsLevel stored;
        bool lowPower;
        AnimationsLevel entry;
        std::optional<AnimationsLevel> toStore;
    };
    for (const auto& [why, stored, lowPower, entry, toStore] : {
             Case{"another level", all, false, none, none},
             Case{"the stored level again", fewer, false, fewer, fewer},
             Case{"below the level that power saving shows", all, true, none, none},
             Case{"the level that power saving shows in place of All", all, true, fewer, std::nullopt},
             Case{"All, which power saving rules out", fewer, true, all, std::nullopt},
         }) {
        SCOPED_TRACE(why);
        // Power saving shows a stored All as Fewer, so picking Fewer then gives nullopt and All
        // survives, while the same pick with Fewer stored gives Fewer.
        EXPECT_EQ(animationsLevelToStore(entry, AnimationsRow::from(stored, false, lowPower), stored), toStore);
    }
    for (const AnimationsLevel entry : allCases<AnimationsLevel>()) {
        EXPECT_EQ(animationsLevelToStore(entry, AnimationsRow::from(all, true, false), all), std::nullopt)
            << "Reduce Motion leaves nothing to choose";
    }
}

TEST(GeneralWords, TheRecorderSpacesTheHeldKeysAndAMissingArtworkIsNamed) {
    using enum HotkeyModifiers;
    EXPECT_EQ(GeneralWords::heldKeys(none), "");
    EXPECT_EQ(GeneralWords::heldKeys(command | option), "⌥ ⌘");
    // The symbols keep one fixed order, however the flags were joined.
    EXPECT_EQ(GeneralWords::heldKeys(command | shift | option | control), "⌃ ⌥ ⇧ ⌘");

    EXPECT_EQ(GeneralWords::dockIconEntry(DockIconChoice::navyEnamel, true), "Navy enamel");
    EXPECT_EQ(GeneralWords::dockIconEntry(DockIconChoice::navyEnamel, false), "Navy enamel (artwork missing)");
}

}  // namespace
}  // namespace lq
