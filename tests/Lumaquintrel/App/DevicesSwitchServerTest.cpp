#include "Lumaquintrel/App/ProgramTest.h"
#include "support/Server/PrivateDisplay.h"

namespace lq {
namespace {

/// The real program's Devices page on a private display, worked with a real pointer.
class ProgramDevices : public ProgramTest {
protected:
    ProgramDevices() { display.addTo(environment); }

    /// Opens the Studio of the running program through a second launch, and its Devices page through the tab.
    PrivateDisplay::Window openDevices(RunningProgram& program) {
        EXPECT_EQ(launch().waitForExit(), 0);
        program.waitForLog("studio: shown");
        auto studio = display.waitForWindow("Lumaquintrel");
        display.activate(studio);
        // The tabs sit in the middle of the header; Devices is the fourth of five.
        display.click(studio.at(studio.width / 2 + 203, 30));
        return studio;
    }

    PrivateDisplay display{loop};
    OutputRecorder speakers{server};
    OutputRecorder headphones{server, PrivateSoundServer::headphones};
    TonePlayer player{server, {}};
};

TEST_F(ProgramDevices, SwitchOnAnOutputsRowTakesTheEqualizedSoundThere) {
    RunningProgram program = launch();
    ASSERT_TRUE(hears(speakers, presetDB));
    const auto studio = openDevices(program);

    // Headphones come first by name. Their Switch is the button before the row's trailing menu.
    const PrivateDisplay::Point headphonesSwitch = studio.at(studio.width - 99, 107);
    program.waitFor("the Switch button", [&] {
        return display.findPatch({studio.id, {headphonesSwitch.x - 20, headphonesSwitch.y - 8}, 40, 16}, 0xF0F0F0, 40)
            .has_value();
    });
    display.screenshot("devices-program-before");
    display.click(headphonesSwitch);
    EXPECT_TRUE(hears(headphones, presetDB)) << "the equalizer went along";
    EXPECT_TRUE(speakers.waitUntilGone(1000));
    EXPECT_EQ(server.defaultOutput(), PrivateSoundServer::headphones);
    display.screenshot("devices-program-after");

    EXPECT_THAT(program.log(), testing::Not(testing::HasSubstr(".qml"))) << "the page ran without a warning";
    EXPECT_EQ(program.quit(), 0);
}

}  // namespace
}  // namespace lq
