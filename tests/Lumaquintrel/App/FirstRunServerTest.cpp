#include "AppState/Preferences/LaunchStores.h"
#include "AppState/Rules/Welcome/LicenseAgreement.h"
#include "Lumaquintrel/App/ProgramTest.h"
#include "Platform/Desktop/LoginItem.h"
#include "support/Server/PrivateDisplay.h"

namespace lq {
namespace {

using testing::ElementsAre;

/// The colour of the Studio's main buttons, where they can be pressed.
constexpr std::uint32_t accent = 0x0BFDB0;
/// The agreement's main button has a blue of its own.
constexpr std::uint32_t agreementBlue = 0x3579F6;
/// Smaller than a button with a word on it, larger than anything else of that colour.
constexpr int buttonArea = 900;

/// A new user, at the display: nothing is stored but the preset that the sound is judged by.
class FirstRunAtTheDisplay : public ProgramTest {
protected:
    FirstRunAtTheDisplay() {
        FilePreferences stored = preferences();
        stored.remove(LicenseAcceptanceStore::key);
        stored.remove(OnboardingPreferenceStore::key);
        display.addTo(environment);
    }

    PrivateDisplay display{loop};
    OutputRecorder speakers{server};
    TonePlayer player{server, {}};
};

TEST_F(FirstRunAtTheDisplay, AgreeingAndContinuingLeadFromTheLaunchToEqualizedSound) {
    RunningProgram program = launch();
    const PrivateDisplay::Window studio = display.waitForWindow("Lumaquintrel");
    program.waitForLog("launch: finished");
    const PrivateDisplay::Patch agree = display.waitForPatch(studio, agreementBlue, buttonArea);
    display.screenshot("first-run-agreement");
    EXPECT_TRUE(hears(speakers, 0));
    EXPECT_THAT(server.linkedNodes(player.nodeName()), ElementsAre(PrivateSoundServer::speakers));

    display.click(agree.center());
    program.waitForLog("first run: the agreement is accepted");
    EXPECT_TRUE(hears(speakers, 0));
    // Continue takes the colour once the welcome has been up long enough to be read.
    display.click(display.waitForPatch(studio, accent, buttonArea).center());
    program.waitForLog("first run: the welcome is done");
    EXPECT_TRUE(hears(speakers, presetDB));
    display.screenshot("first-run-done");
    EXPECT_EQ(program.quit(), 0);

    // Never again: the login item's start, which without a tray leaves the Studio closed, shows nothing.
    RunningProgram again = launch({std::string(LoginItem::startArgument)});
    EXPECT_TRUE(hears(speakers, presetDB));
    EXPECT_FALSE(display.findWindow("Lumaquintrel"));
    EXPECT_EQ(again.quit(), 0);
}

TEST_F(FirstRunAtTheDisplay, DecliningQuitsAndLeavesTheSoundAlone) {
    RunningProgram program = launch();
    const PrivateDisplay::Window studio = display.waitForWindow("Lumaquintrel");
    const PrivateDisplay::Patch agree = display.waitForPatch(studio, agreementBlue, buttonArea);
    // Quit stands just left of Agree.
    display.click({agree.origin.x - 30, agree.center().y});
    program.waitForLog("first run: the agreement is declined");
    EXPECT_EQ(program.waitForExit(), 0);
    EXPECT_TRUE(hears(speakers, 0));
    FilePreferences stored = preferences();
    EXPECT_EQ(LicenseAcceptanceStore{stored}.load(), std::nullopt);
}

}  // namespace
}  // namespace lq
