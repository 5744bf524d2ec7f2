#include "AppState/Preferences/HotkeyPreferenceStore.h"
#include "Lumaquintrel/App/ProgramTest.h"
#include "Platform/Desktop/LoginItem.h"
#include "support/Server/PrivateDisplay.h"

#include <stdexcept>
#include <string>

namespace lq {
namespace {

class ProgramShortcut : public ProgramTest {
protected:
    ProgramShortcut() { display.addTo(environment); }

    PrivateDisplay display{loop};
    OutputRecorder speakers{server};
    TonePlayer player{server, {}};
};

TEST_F(ProgramShortcut, ItTogglesTheEqualizerWhileAnotherAppHasTheKeyboardWhateverLocksAreOn) {
    // Started as at login, so that no Studio opens to take the keyboard from the other app.
    RunningProgram program = launch({std::string(LoginItem::startArgument)});
    program.waitForLog("shortcut: registered");
    ASSERT_TRUE(hears(speakers, presetDB));

    const auto other = display.launch({"xmessage", "-title", "Notes", "Another app's window"});
    const PrivateDisplay::Window notes = display.waitForWindow("Notes");
    display.activate(notes);

    // Each lock stays on for the presses after it.
    for (const char* lock : {"", "Caps_Lock", "Num_Lock"}) {
        SCOPED_TRACE(*lock ? lock : "no lock");
        if (*lock != '\0')
            display.key(lock);
        display.key("ctrl+alt+e");
        program.waitForLog("shortcut: pressed");
        EXPECT_TRUE(hears(speakers, 0));
        display.key("ctrl+alt+e");
        program.waitForLog("shortcut: pressed");
        EXPECT_TRUE(hears(speakers, presetDB));
        EXPECT_EQ(display.xdotool({"getactivewindow"}), notes.id + "\n");
    }
    EXPECT_EQ(program.quit(), 0);
}

TEST_F(ProgramShortcut, ANewShortcutRecordedInTheSettingsTogglesTheEqualizerFromAnotherApp) {
    RunningProgram program = launch();
    program.waitForLog("shortcut: registered");
    ASSERT_TRUE(hears(speakers, presetDB));

    // A second launch brings the Studio up.
    EXPECT_EQ(launch().waitForExit(), 0);
    program.waitForLog("studio: shown");
    const auto studio = display.waitForWindow("Lumaquintrel");
    display.activate(studio);
    // Settings is the last of the five tabs in the middle of the header; General the second row of the rail.
    display.click(studio.at(studio.width / 2 + 291, 30));
    display.click(studio.at(120, 131));
    // The shortcut's menu ends 16 points inside the card, whose column of 640 is centred right of the rail. Its first
    // entry, below it, is lit once the pointer is over it. A menu opened while the section was still being laid out
    // stays where it opened, and a click that came before the menu's button was there opens nothing; either way the
    // menu is closed and opened again.
    const int menuRight = 240 + (studio.width - 240 + 640) / 2 - 16;
    const PrivateDisplay::Point firstEntry = studio.at(menuRight - 20, 237);
    constexpr std::uint32_t accent = 0x0BFDB0;
    std::optional<PrivateDisplay::Patch> lit;
    std::string missed;
    for (int attempt = 0; attempt < 3 && !lit; ++attempt) {
        display.click(studio.at(menuRight - 20, 202));
        display.xdotool({"mousemove", std::to_string(firstEntry.x), std::to_string(firstEntry.y)});
        try {
            lit = display.waitForPatch(studio, accent, 100 * 20);
        } catch (const std::exception& nothingLit) {
            missed = nothingLit.what();
        }
        if (lit && std::abs(lit->center().y - firstEntry.y) > 6) {
            missed = "the lit entry is not where the first one belongs";
            lit.reset();
        }
        if (!lit)
            display.key("Escape");
    }
    ASSERT_TRUE(lit) << missed;
    display.click(lit->center());
    program.waitForLog("shortcut: not registered");
    display.screenshot("shortcut-program-recording");

    display.key("ctrl+alt+k");
    program.waitForLog("shortcut: registered");
    display.screenshot("shortcut-program-recorded");
    const auto other = display.launch({"xmessage", "-title", "Notes", "Another app's window"});
    display.activate(display.waitForWindow("Notes"));
    display.key("ctrl+alt+e");
    display.key("ctrl+alt+k");
    program.waitForLog("shortcut: pressed");
    EXPECT_TRUE(hears(speakers, 0));
    EXPECT_EQ(program.quit(), 0);
    FilePreferences stored = preferences();
    EXPECT_EQ(HotkeyPreferenceStore{stored}.load().displayText(), "⌥⌘K");
}

}  // namespace
}  // namespace lq
