#include "Lumaquintrel/App/ProgramTest.h"
#include "Platform/Desktop/LoginItem.h"
#include "support/Server/PrivateDisplay.h"

namespace lq {
namespace {

using testing::HasSubstr;
using testing::Not;

/// The wave's colour, and the mark's.
constexpr std::uint32_t accent = 0x0BFDB0;
constexpr std::uint32_t ink = 0xF0F0F0;
/// The tray shrinks the icon, which blends the thin wave into the panel.
constexpr int waveTolerance = 60;

class ProgramTray : public ProgramTest {
protected:
    ProgramTray() { display.addTo(environment); }

    PrivateDisplay display{loop};
    /// A panel along the top with a tray that embeds its icons, as older desktops have.
    const std::unique_ptr<ChildProcess> panel =
        display.launch({"trayer", "--edge", "top", "--align", "right", "--widthtype", "request", "--height", "32",
                        "--transparent", "true", "--alpha", "0", "--tint", "0x202020", "--SetDockType", "true"});
    OutputRecorder speakers{server};
    TonePlayer player{server, {}};
    /// Slow enough for its swings to show in the wave's window, which a steady higher tone fills evenly.
    TonePlayer bass{server, {.frequency = 40, .appKey = "org.example.Bass"}};
};

TEST_F(ProgramTray, ItsIconCarriesTheWaveWhileMusicPlaysAndItsMenuOpensTheStudio) {
    display.waitForWindow("panel");
    RunningProgram program = launch();
    ASSERT_TRUE(hears(speakers, presetDB));

    // The icon is the panel's only content, so the panel is as wide as it.
    PrivateDisplay::Window tray;
    display.waitForPatch(tray = display.waitForWindow("panel"), accent, 100, waveTolerance);
    tray = *display.findWindow("panel");
    display.screenshot("tray-wave");
    std::set<int> shapes;
    for (int frame = 0; frame < 20 && shapes.size() < 3; ++frame) {
        if (const auto wave = display.findPatch(tray, accent, waveTolerance))
            shapes.insert(wave->pixels);
    }
    EXPECT_GE(shapes.size(), 3U) << "the wave does not move";

    // Once the music has stopped for a while, the mark stands alone.
    player.setAmplitude(0);
    bass.setAmplitude(0);
    // The ring is most of the icon.
    ASSERT_TRUE(loop.runUntil(
        [&] {
            const auto mark = display.findPatch(tray, ink, 40);
            return !display.findPatch(tray, accent, waveTolerance) && mark && mark->area() >= 150;
        },
        15s));
    display.screenshot("tray-mark");

    const PrivateDisplay::Point icon = tray.center();
    display.click(icon, PrivateDisplay::Button::right);
    display.screenshot("tray-menu");
    // The menu opens below the panel, with "Open Studio" first.
    display.click({icon.x - 20, icon.y + tray.height / 2 + 14});
    display.waitForWindow("Lumaquintrel");
    program.waitForLog("studio: shown");
    EXPECT_EQ(program.quit(), 0);
}

TEST_F(ProgramTray, AStartStaysInTheTray) {
    display.waitForWindow("panel");
    RunningProgram program = launch();
    program.waitForLog("launch: the tray shows the application");
    EXPECT_FALSE(display.findWindow("Lumaquintrel"));
    EXPECT_THAT(program.log(), Not(HasSubstr("studio: shown")));
    EXPECT_EQ(program.quit(), 0);
}

/// A desktop with a window manager and no tray, as some have.
class ProgramWithoutTray : public ProgramTest {
protected:
    ProgramWithoutTray() { display.addTo(environment); }

    PrivateDisplay display{loop};
};

TEST_F(ProgramWithoutTray, AStartByTheLoginItemStaysQuiet) {
    RunningProgram program = launch({std::string(LoginItem::startArgument)});
    program.waitForLog("launch: no tray; started at login, so the Studio stays closed");
    EXPECT_FALSE(display.findWindow("Lumaquintrel"));
    EXPECT_THAT(program.log(), Not(HasSubstr("studio: shown")));

    // The user's own start opens it, as ever.
    EXPECT_EQ(launch().waitForExit(), 0);
    program.waitForLog("studio: shown");
    display.waitForWindow("Lumaquintrel");
    EXPECT_EQ(program.quit(), 0);
}

TEST_F(ProgramWithoutTray, AStartByTheUserOpensTheStudioAndCtrlQStillQuits) {
    RunningProgram program = launch();
    program.waitForLog("launch: no tray, so the Studio opens");
    program.waitForLog("studio: shown");
    display.activate(display.waitForWindow("Lumaquintrel"));
    display.screenshot("studio-without-a-tray");
    display.key("ctrl+q");
    EXPECT_EQ(program.waitForExit(), 0);
}

}  // namespace
}  // namespace lq
