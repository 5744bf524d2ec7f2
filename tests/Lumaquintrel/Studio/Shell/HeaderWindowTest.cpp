/*
 * Works the Studio's header in a real window: the power dial and its word, the notice strip, the
 * tabs, and the page that takes over when audio access is refused. Tests change the simulated
 * audio system, through devices, faults or permission, let its time pass, and then compare what
 * the header says with what the speakers play. Faults, permissions and files that matter at the
 * start are set before the window opens or the audio restarts, since that is when they take
 * effect.
 */
#include "support/Studio/StudioTest.h"

namespace lq {
namespace {

using testing::HasSubstr;

class Header : public StudioTest {
protected:
    Header() { host.setAccessibility({.reducesMotion = true}); }

    QString powerWord() { return item("powerWord").property("text").toString(); }
    std::string spokenPower() { return accessible("powerButton").text(QAccessible::Description).toStdString(); }

    // Gives an empty string when no tip appears in time, so that the caller's comparison fails
    // with a readable value.
    std::string toolTipAt(const QString& path) {
        moveTo(at(path));
        return waitUntil([&] { return find("toolTip"); }) ? item("toolTip").property("text").toString().toStdString()
                                                          : "";
    }
};

TEST_F(Header, ThePowerDialSwitchesTheEqualizerByPointerAndByKey) {
    player.play(tone);
    open();
    audio().curve().setPreamp(-9);
    const double equalized = heardDB(speakers);
    // Makes sure that the preamp is clearly heard. Without a gap here, the later return to 0 dB
    // would prove nothing.
    ASSERT_LT(equalized, -3);
    EXPECT_EQ(powerWord(), "On");

    // Press and release are separate so that the dial can be seen while held, when it shrinks to
    // 0.94.
    press(at("dial"));
    EXPECT_EQ(item("dial").scale(), 0.94);
    release();
    EXPECT_NEAR(heardDB(speakers), 0, 0.01);
    EXPECT_EQ(powerWord(), "Off");
    EXPECT_THAT(toolTipAt("dial"), HasSubstr("You are hearing the original signal."));

    item("powerButton").forceActiveFocus();
    key(Qt::Key_Space);
    // Back to the level measured at first, so switching off and on has kept the preamp.
    EXPECT_NEAR(heardDB(speakers), equalized, 0.01);
}

TEST_F(Header, LimitingIsNamedOnlyWhereColourIsNotEnough) {
    player.play(Tone{1000, 0.9});
    open();
    audio().meters().setMetersActive(true);
    // 9 dB is a factor of about 2.8, enough to drive the loud tone into the limiter. Automatic
    // gain is off so that it cannot take the boost back.
    audio().curve().setAutoGain(false);
    audio().curve().setPreamp(9);
    advance(1s);
    // The visible word stays as it was, while the spoken description already names the limiting.
    EXPECT_EQ(powerWord(), "On");
    EXPECT_THAT(spokenPower(), HasSubstr("Limiting"));

    // A field left out of the braces falls back to its default, so reduced motion has to be named
    // again.
    host.setAccessibility({.reducesMotion = true, .differentiatesWithoutColor = true});
    EXPECT_EQ(powerWord(), "Limiting");
    screenshot("limiting");
}

TEST_F(Header, ThePointerRevealsTheShortcutOnlyWhileThereIsOne) {
    open();
    moveTo(at("powerWord"));
    EXPECT_FALSE(find("keyCaps"));

    // The pointer already rests on the word, so the keys must appear without another move.
    host.setShortcut(GlobalHotkeyConfiguration::standard());
    EXPECT_TRUE(waitUntil([&] { return item("powerWord").opacity() == 0; }));
    EXPECT_TRUE(findText("⌥") && findText("⌘") && findText("E"));
    EXPECT_THAT(spokenPower(), HasSubstr("Shortcut: ⌥⌘E"));
    screenshot("shortcut");
}

TEST_F(Header, AnOutputThatCannotBeEqualizedPausesTheDialAndIsExplained) {
    open();
    system.plugIn(sampleDevices::receiver);
    audio().devices().switchDefaultDevice(SystemDeviceRole::output, "receiver");
    advance(4s);

    EXPECT_EQ(powerWord(), "Paused");
    click("dial");
    // The click on a paused dial changes nothing: the pause comes from the output, and the user's
    // own switch stays on.
    EXPECT_TRUE(audio().curve().isEnabled());
    EXPECT_EQ(accessible("notice").text(QAccessible::Name).toStdString(),
              "Equalizer paused. " + audio().status().notice()->detail);
    EXPECT_FALSE(find("stripAction"));
    screenshot("paused");

    audio().devices().switchDefaultDevice(SystemDeviceRole::output, "speakers");
    advance(4s);
    EXPECT_FALSE(find("notice"));
    // The page is back at its usual top, so the strip has given up its room as well as its text.
    EXPECT_EQ(at("page", 0, 0).y(), 60);
}

TEST_F(Header, StoppedAudioRestartsFromTheDialAndFromTheNotice) {
    player.play(tone);
    open();
    audio().curve().setPreamp(-9);
    for (const char* control : {"dial", "notice/stripAction"}) {
        SCOPED_TRACE(control);
        // The fault is set before the restart that has to run into it, and the long wait lets the
        // attempts run out until the header says Stopped.
        system.fail({.call = AudioCall::startIOProc});
        audio().status().restartAudio();
        system.fastForward(120s);
        ASSERT_EQ(powerWord(), "Stopped");
        screenshot("stopped");

        // The fault has to go before the click, or the new start would fail like the last one.
        system.clearFaults();
        click(control);
        advance(2s);
        EXPECT_EQ(powerWord(), "On");
        EXPECT_LT(heardDB(speakers), -3);
    }
}

TEST_F(Header, TheNoticeAboutUnreadableSettingsRevealsTheFileThatWasKept) {
    home.write("state.json", "not JSON");
    std::filesystem::path revealed;
    const Subscription revealing = host.revealRequested.connect([&](const auto& file) { revealed = file; });
    open();
    click(atText("Show Saved Settings"));
    // Compares the contents and not the path, since what matters is that the user's text survived.
    EXPECT_EQ(contentsOf(revealed), "not JSON");
}

TEST_F(Header, TabsTurnThePageAndEachIsToldOnce) {
    std::vector<StudioPage> shown;
    // Connected before the window opens, so the first page is counted along with the clicked ones.
    // The second click on the mixer's tab must add nothing.
    const Subscription counting = navigation().pageShown.connect([&](StudioPage page) { shown.push_back(page); });
    open();
    navigation().setSelectedBand(2);
    for (const char* tab : {"tabMixer", "tabMixer", "tabPresets", "tabDevices", "tabSettings"})
        click(tab);

    EXPECT_THAT(shown, testing::ElementsAreArray(allCases<StudioPage>()));
    EXPECT_TRUE(find("tabSettings/underline"));
    EXPECT_FALSE(find("tabEqualizer/underline"));
    EXPECT_FALSE(navigation().selectedBand());
}

TEST_F(Header, WithoutAccessOnlySettingsIsOpenUntilCheckingAgainSucceeds) {
    int settingsOpened = 0;
    const Subscription opening = host.systemAudioSettingsRequested.connect([&] { ++settingsOpened; });
    system.setPermission(SimulatedAudioSystem::Permission::refused);
    player.play(tone);
    open();
    EXPECT_TRUE(find("permissionPage"));
    EXPECT_FALSE(find("chassis") || find("notice"));
    screenshot("permission");

    click("tabMixer");
    // The click was refused: the current page has not moved.
    EXPECT_EQ(navigation().currentPage(), StudioPage::equalizer);
    EXPECT_EQ(toolTipAt("tabPresets"), "Available once system audio access is on");
    click(atText("Open System Audio Settings"));
    EXPECT_EQ(settingsOpened, 1);

    click("tabSettings");
    EXPECT_FALSE(find("permissionPage") || find("chassis"));
    navigation().requestPage(StudioPage::mixer);
    system.setPermission(SimulatedAudioSystem::Permission::granted);
    click(atText("Check Again"));
    advance(4s);
    EXPECT_FALSE(find("permissionPage"));
    EXPECT_TRUE(find("chassis"));
    EXPECT_EQ(powerWord(), "On");
}

TEST_F(Header, AnAudioPathThatCannotBeReleasedOffersOnlyToQuit) {
    bool hasQuit = false;
    const Subscription quitting = host.quitRequested.connect([&] { hasQuit = true; });
    open();
    system.fail({.call = AudioCall::destroyProcessTap});
    audio().status().restartAudio();
    system.fastForward(60s);
    audio().status().markPermissionNeeded();

    ASSERT_TRUE(findText("Audio not fully released."));
    // Access is marked as needed, which would otherwise offer another check, but with the tap
    // still held only quitting is left.
    EXPECT_FALSE(findText("Check Again") || find("powerButton"));
    screenshot("not-released");
    click(atText("Quit Lumaquintrel"));
    EXPECT_TRUE(hasQuit);
}

}  // namespace
}  // namespace lq
