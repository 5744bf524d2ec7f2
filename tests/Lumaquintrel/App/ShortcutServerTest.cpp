#include "Lumaquintrel/App/ProgramTest.h"
#include "support/Server/PrivateDisplay.h"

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
    RunningProgram program = launch();
    program.waitForLog("shortcut: registered");
    ASSERT_TRUE(hears(speakers, presetDB));

    const auto other = display.launch({"xmessage", "-title", "Notes", "Another app's window"});
    const PrivateDisplay::Window notes = display.waitForWindow("Notes");
    display.activate(notes);

    // Each lock stays on for the presses after it.
    for (const char* lock : {"", "Caps_Lock", "Num_Lock"}) {
        SCOPED_TRACE(*lock ? lock : "no lock");
        if (*lock)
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

}  // namespace
}  // namespace lq
