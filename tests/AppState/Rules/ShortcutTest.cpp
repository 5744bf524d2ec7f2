/*
 * Checks how a key press becomes a shortcut and which words the user sees meanwhile.
 * HotkeyRecording judges each press and remembers what was wrong with it, and ShortcutWords turns
 * that state into a line with a warning flag.
 */
#include "AppState/Rules/Shortcut/ShortcutWords.h"

#include <gtest/gtest.h>

namespace lq {
namespace {

using enum HotkeyModifiers;
using Line = ShortcutWords::Line;

TEST(HotkeyKey, CodesFollowTheAnsiKeyboard) {
    std::string lettersByCode;
    for (std::uint16_t code = 0; code < 48; ++code) {
        const std::optional<HotkeyKey> key = hotkeyKeyForCode(code);
        lettersByCode += key ? rawValue(*key) : ".";
    }
    // The position in the string is the key code and a dot marks a code without a letter: "b" is
    // at 11, and 18 has none.
    EXPECT_EQ(lettersByCode, "asdfhgzxcv.bqweryt.............ou.ip.lj.k....nm.");
}

TEST(HotkeyRecording, CoachesUntilALetterComesWithARealModifier) {
    const HotkeyRecording::Outcome keepListening = HotkeyRecording::KeepListening{};
    constexpr std::uint16_t digitOne = 18;
    HotkeyRecording recording{.held = command};
    // The recording is captured by reference, so each call describes its state after the latest
    // press.
    const auto line = [&] { return ShortcutWords::statusLine({.recording = recording}); };

    EXPECT_EQ(recording.handleKey(digitOne, command), keepListening);
    EXPECT_EQ(recording.held, command);
    EXPECT_EQ(line(), (Line{"Use a letter from A to Z.", true}));

    // Shift alone does not make a shortcut, so it is not shown as held either.
    EXPECT_EQ(recording.handleKey(keyCode(HotkeyKey::z), shift), keepListening);
    EXPECT_EQ(recording.held, none);
    EXPECT_EQ(line(), (Line{"Hold ⌘, ⌥ or ⌃ with the letter.", true}));
    EXPECT_TRUE(std::holds_alternative<HotkeyRecording::Cancel>(recording.handleKey(53, command)));

    // The symbols keep the order ⌃⌥⇧⌘, whatever the order in which the modifiers are combined.
    for (const auto& [held, shown] :
         {std::pair{command | shift | option | control, "⌃⌥⇧⌘Z"}, {option, "⌥Z"}, {control | shift, "⌃⇧Z"}}) {
        const auto outcome = recording.handleKey(keyCode(HotkeyKey::z), held);
        EXPECT_EQ(std::get<HotkeyRecording::Propose>(outcome).configuration.displayText(), shown);
    }
    EXPECT_FALSE(line().isWarning);
}

TEST(ShortcutWords, AFailureOutranksTheState) {
    const HotkeyFailure taken{HotkeyFailure::Taken{GlobalHotkeyConfiguration::standard().displayText()}};
    EXPECT_EQ(ShortcutWords::stateWord({.isEnabled = true, .failure = taken}),
              (Line{"Another app uses ⌥⌘E. Choose another shortcut.", true}));
    // Being enabled is not enough for "On"; the shortcut must also be registered.
    EXPECT_EQ(ShortcutWords::stateWord({.isEnabled = true}), Line{"Not registered"});
    EXPECT_EQ(ShortcutWords::stateWord({.isEnabled = true, .isRegistered = true}), Line{"On"});
    EXPECT_EQ(ShortcutWords::statusLine({}).text, ShortcutWords::everywhereLine);
}

}  // namespace

}  // namespace lq
