/*
 * Drives the Devices page in its window with clicks, keys and menus over simulated audio devices,
 * and compares the shown and spoken texts with the state of the controller and the devices. Most
 * tests prepare stored state and devices first, then open the page, act, and advance the
 * scheduler's time before they look. Faults set on the simulated system make switches and volume
 * writes fail or vanish, and they stay until cleared. Items are found by paths that start from a
 * row's name, such as output:headphones/switch.
 */
#include "AppState/Equalizer/BuiltInPresets.h"
#include "AppState/Preferences/HiddenStores.h"
#include "AppState/Rules/Status/StudioNotice.h"
#include "Lumaquintrel/DivuduvoControls/Look/StudioPalette.h"
#include "Lumaquintrel/Studio/Devices/DevicesPageModel.h"
#include "Platform/Audio/AudioProperty.h"
#include "support/EqualizerFixtures.h"
#include "support/Studio/StudioTest.h"

#include <fmt/core.h>

#include <cmath>

namespace lq {
namespace {

using namespace std::chrono_literals;

/// A moment on a Monday, 2 June 2025, in the afternoon.
const WallTime monday = WallTime{std::chrono::sys_days{std::chrono::year{2025} / 6 / 2}.time_since_epoch() + 14h};

/// Speakers play, Headphones are connected; a user's preset of their own, "Mine".
class Devices : public StudioTest {
protected:
    Devices() {
        // The fixed wall time makes texts with dates repeatable, such as the day on which a
        // remembered output was last seen.
        host.setAccessibility({.reducesMotion = true});
        scheduler.setWallTime(monday);
    }

    /// Gives outputs presets of their own, also outputs that are not there now.
    void rememberOutputs(const std::vector<DeviceProfile>& profiles) {
        // The stored state holds a single user preset, numbered 1, which the profiles refer to as
        // testID(1). Tests call this before openDevices, so the page finds the profiles when it
        // opens.
        EqualizerState state = stateWith({graphicPreset(1, "Mine")});
        state.deviceProfiles = profiles;
        storeState(state);
    }

    /// The microphone, the default input, and "Line In".
    void plugInTwoInputs() {
        // A copy of the microphone that differs only in identifier and name, so the two inputs
        // count as separate devices.
        DeviceDescription lineIn = sampleDevices::microphone;
        lineIn.uid = "line-in";
        lineIn.name = "Line In";
        system.plugIn(sampleDevices::microphone);
        system.plugIn(lineIn);
    }

    void openDevices() {
        open(StudioPage::devices);
        advance();
    }

    // The path of a row; the parts inside it are reached by appending, for example, /status or
    // /switch.
    static QString row(const std::string& uid) { return "output:" + QString::fromStdString(uid); }
    [[nodiscard]] QString textOf(const QString& path) { return item(path).property("text").toString(); }
    [[nodiscard]] bool isShown(const QString& path) {
        const QQuickItem* found = find(path);
        // An item that does not exist counts as not shown, just like one that is there but
        // invisible, itself or through a parent.
        return found != nullptr && found->isVisible();
    }
    [[nodiscard]] bool isSelected(const std::string& uid) { return item(row(uid)).property("isSelected").toBool(); }
    /// The output rows, top to bottom.
    [[nodiscard]] QStringList shownRows() {
        std::vector<std::pair<double, QString>> rows;
        // Only these four identifiers are looked for, so rows of other outputs do not appear in
        // the result. Sorting by the vertical position in the scene gives the order on screen,
        // whatever order the list here has.
        for (const char* uid : {"headphones", "monitors", "speakers", "receiver"}) {
            if (const QQuickItem* found = find(row(uid)))
                rows.emplace_back(found->mapToScene({0, 0}).y(), QString::fromUtf8(uid));
        }
        std::ranges::sort(rows);
        QStringList uids;
        for (const auto& [y, uid] : rows)
            uids.append(uid);
        return uids;
    }

    void chooseFromMenu(const QString& path, const QString& choice) {
        click(at(path), Qt::RightButton);
        // The menu opens some time after the click, so its entry is awaited. A failed ASSERT
        // leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(waitUntil([&] { return findText(choice) != nullptr; }));
        click(atText(choice));
        advance();
    }

    /// The list has the keyboard without a row chosen, as after Tab.
    void focusList() {
        item("devicesList").forceActiveFocus(Qt::TabFocusReason);
        settle();
    }

    /// A write of the default output that the system takes and never carries out.
    void ignoreSwitches() {
        // The status is ok, so the caller sees a write that succeeded, and the failure can only
        // show through the default output never changing. A test that wants a later switch to work
        // calls clearFaults first.
        system.fail({.call = AudioCall::set, .property = property::defaultOutputDevice, .status = AudioStatus::ok});
    }
};

// Follows one switch through its whole course: asked for, pending, given up, tried again and made.
TEST_F(Devices, ASwitchThatNeverLandsFailsAfterEightSecondsAndTryAgainMakesIt) {
    openDevices();
    EXPECT_EQ(item(row("speakers") + "/status").property("text"), "Playing now");
    EXPECT_FALSE(isShown(row("speakers") + "/switch")) << "the output that plays";
    QAccessibleInterface& spoken = accessible(row("headphones"));
    EXPECT_EQ(spoken.text(QAccessible::Name), "Headphones");
    EXPECT_EQ(spoken.text(QAccessible::Description),
              "Connected · Bluetooth. Selects this output. Double-click to switch to it.");
    EXPECT_EQ(accessible(row("speakers")).text(QAccessible::Description),
              "Playing now · Built-in speakers. Selects this output.");
    ignoreSwitches();
    click(row("headphones") + "/switch");
    advance();
    EXPECT_EQ(textOf(row("headphones") + "/status"), "Switching…");
    EXPECT_EQ(textOf(row("headphones") + "/switch"), "Switching…");
    EXPECT_FALSE(item(row("headphones") + "/switch").isEnabled());

    // Together with the 200 ms below this passes 8 seconds: no strip at 7.9 s, the strip by 8.1 s.
    advance(7900ms);
    EXPECT_FALSE(isShown("failureStrip"));
    advance(200ms);
    ASSERT_TRUE(isShown("failureStrip"));
    EXPECT_EQ(item("failureStrip").property("title"), "Couldn’t switch to Headphones");
    EXPECT_EQ(item("failureStrip").property("detail"), "macOS didn’t finish the switch.");
    EXPECT_EQ(textOf("failureStrip/stripAction"), "Try Again");
    // Giving up also returns the row to its former status, so it does not stay at Switching….
    EXPECT_EQ(textOf(row("headphones") + "/status"), "Connected");

    // The fault has to go before the retry, or the second attempt would be swallowed as well.
    system.clearFaults();
    click("failureStrip/stripAction");
    advance(1s);
    EXPECT_EQ(audio().devices().systemDefaultOutputUID(), "headphones");
    EXPECT_FALSE(isShown("failureStrip"));
    EXPECT_EQ(textOf(row("headphones") + "/status"), "Playing now");
    EXPECT_EQ(textOf(row("speakers") + "/status"), "Connected");
}

// The message about the failed switch stays after the output is unplugged and still names it; only
// the button goes, as there is no longer an output to switch to.
TEST_F(Devices, AnOutputThatHasGoneIsNotTriedAgain) {
    openDevices();
    ignoreSwitches();
    click(row("headphones") + "/switch");
    advance(8s);
    ASSERT_TRUE(isShown("failureStrip/stripAction"));
    headphones.unplug();
    advance();
    EXPECT_EQ(item("failureStrip").property("title"), "Couldn’t switch to Headphones");
    EXPECT_FALSE(isShown("failureStrip/stripAction"));
}

TEST_F(Devices, TheArrowsChooseARowAndReturnSwitchesToItOnceAfterEachChoice) {
    system.plugIn(sampleDevices::receiver);
    openDevices();
    ASSERT_EQ(shownRows(), (QStringList{"receiver", "headphones", "speakers"})) << "AV Receiver first, by name";

    // The keyboard is on a button inside a row, not on the list, so Down must leave all three rows
    // unselected.
    item(row("headphones") + "/switch").forceActiveFocus(Qt::TabFocusReason);
    key(Qt::Key_Down);
    EXPECT_FALSE(isSelected("receiver") || isSelected("headphones") || isSelected("speakers"))
        << "an arrow that a row's button leaves is not the list's";

    focusList();
    key(Qt::Key_Up);
    EXPECT_TRUE(isSelected("speakers")) << "Up with nothing chosen takes the last";
    key(Qt::Key_Down);
    EXPECT_TRUE(isSelected("speakers")) << "the end holds";
    // With three rows, the first two steps lead from Speakers over Headphones to AV Receiver, and
    // the third shows that the top end holds too.
    for (int step = 0; step < 3; ++step)
        key(Qt::Key_Up);
    EXPECT_TRUE(isSelected("receiver"));
    key(Qt::Key_Down);
    EXPECT_TRUE(isSelected("headphones"));
    EXPECT_FALSE(isSelected("receiver"));
    // Back to the receiver, so that Return has an output to switch to that is not playing yet.
    key(Qt::Key_Up);

    key(Qt::Key_Return);
    advance(1s);
    EXPECT_EQ(audio().devices().systemDefaultOutputUID(), "receiver");
    // The output is changed past the list, with no new choice of a row. If Return could act twice
    // on one choice, the receiver would play again after the next key.
    audio().devices().switchDefaultDevice(SystemDeviceRole::output, "speakers");
    advance(1s);
    key(Qt::Key_Return);
    advance(1s);
    EXPECT_EQ(audio().devices().systemDefaultOutputUID(), "speakers") << "a second Return does nothing";

    // A click a quarter of the way along the row chooses it and misses its Switch button. It is a
    // new choice, so Return works again.
    click(at(row("headphones"), 0.25));
    EXPECT_TRUE(isSelected("headphones"));
    EXPECT_FALSE(isSelected("receiver"));
    key(Qt::Key_Return);
    advance(1s);
    EXPECT_EQ(audio().devices().systemDefaultOutputUID(), "headphones") << "Return after a click";

    // Chosen, and then the keyboard goes elsewhere, as with Tab: Return is not the list's.
    click(at(row("receiver"), 0.25));
    // The receiver is chosen but the keyboard has moved to another item, so Return must leave
    // Headphones as the default.
    item("outputName").forceActiveFocus(Qt::TabFocusReason);
    key(Qt::Key_Return);
    advance(1s);
    EXPECT_EQ(audio().devices().systemDefaultOutputUID(), "headphones");
}

// Checks both sides of the scrolling rule: a row out of sight is brought in by the least movement,
// and a row in sight causes none.
TEST_F(Devices, TheListScrollsOnlyAsFarAsTheChosenRowNeeds) {
    // Eight outputs besides Headphones and Speakers make a list too long for the smaller window.
    // By name they sort between the two, so Speakers stays last.
    for (int number = 1; number <= 8; ++number) {
        DeviceDescription output = sampleDevices::headphones;
        output.uid = "output" + std::to_string(number);
        output.name = "Output " + std::to_string(number);
        system.plugIn(output);
    }
    openDevices();
    resizeTo({1031, 720});
    advance();
    const QQuickItem& list = item("devicesList");
    ASSERT_EQ(list.property("contentY").toDouble(), 0);

    focusList();
    key(Qt::Key_Up);
    ASSERT_TRUE(isSelected("speakers")) << "the last by name";
    const QQuickItem& last = item(row("speakers"));
    // The row's lower edge, measured in the list's own coordinates. If it meets the list's lower
    // edge within one pixel, the list scrolled no further than needed.
    const double bottom = last.mapToItem(&list, {0, last.height()}).y();
    EXPECT_NEAR(bottom, list.height(), 1) << "just in sight at the bottom";

    // The row above the last is already visible after that scroll, so the offset must stay exactly
    // the same.
    const double scrolled = list.property("contentY").toDouble();
    key(Qt::Key_Up);
    EXPECT_EQ(list.property("contentY").toDouble(), scrolled) << "a row that is in sight moves nothing";
}

TEST_F(Devices, ADoubleClickSwitchesOnlyToAConnectedOutput) {
    // Monitors has a stored profile but no device, which gives it a row without an output behind
    // it. The double-click there must neither switch nor leave a failure behind.
    rememberOutputs({{"monitors", "Monitors", testID(1), monday}});
    player.play(tone);
    openDevices();
    doubleClick(at(row("monitors"), 0.25));
    advance(1s);
    EXPECT_EQ(audio().devices().systemDefaultOutputUID(), "speakers")
        << "a remembered output is not there to switch to";
    EXPECT_FALSE(audio().devices().outputSwitchFailure());

    doubleClick(at(row("headphones"), 0.25));
    advance(1s);
    EXPECT_EQ(audio().devices().systemDefaultOutputUID(), "headphones");
    EXPECT_NEAR(heardDB(headphones), 0, 0.1) << "the sound went with it";
}

TEST_F(Devices, ARememberedOutputIsDimmedAndForgettingAsksInPlace) {
    // Nine days before 2 June is 24 May, the date that the row's status shows below.
    const WallTime lastWeek = monday - 24h * 9;
    rememberOutputs({{"monitors", "Monitors", testID(1), lastWeek}, {"headphones", "Headphones", testID(1), monday}});
    openDevices();
    // Monitors would come before Speakers by name, but an output that is not there follows those
    // that are.
    ASSERT_EQ(shownRows(), (QStringList{"headphones", "speakers", "monitors"}));
    EXPECT_EQ(textOf(row("monitors") + "/status"), "Last seen 24 May");
    EXPECT_EQ(item(row("monitors") + "/name").property("color").value<QColor>(), StudioPalette::textSecondary);
    EXPECT_FALSE(isShown(row("monitors") + "/switch"));
    // A row without its device has neither the slider nor the note about a missing volume; the
    // note is for outputs that are present.
    EXPECT_FALSE(isShown(row("monitors") + "/volume"));
    EXPECT_FALSE(isShown(row("monitors") + "/noLevel"));
    EXPECT_EQ(accessible(row("monitors") + "/preset").text(QAccessible::Name), "Preset for Monitors");
    EXPECT_EQ(item(row("monitors") + "/preset").property("spokenValue"), "Mine");

    // The question takes the place of the preset picker within the row. It is opened twice here,
    // to see it closed in two ways: by choosing another row, and by the output starting to play.
    chooseFromMenu(row("headphones"), "Forget This Output…");
    EXPECT_TRUE(isShown(row("headphones") + "/forgetConfirm"));
    EXPECT_TRUE(findText("Forget this output?"));
    EXPECT_FALSE(isShown(row("headphones") + "/preset"));
    click(at(row("speakers"), 0.25));
    EXPECT_FALSE(isShown(row("headphones") + "/forgetConfirm")) << "another row closes it";
    chooseFromMenu(row("headphones"), "Forget This Output…");
    audio().devices().switchDefaultDevice(SystemDeviceRole::output, "headphones");
    advance(1s);
    EXPECT_FALSE(isShown(row("headphones") + "/forgetConfirm")) << "an output that plays cannot be forgotten";

    chooseFromMenu(row("monitors"), "Forget This Output…");
    click(row("monitors") + "/forgetConfirm/confirm");
    advance();
    EXPECT_EQ(shownRows(), (QStringList{"headphones", "speakers"}));
    // Two profiles were stored and only the one for Monitors was confirmed, so the one for
    // Headphones remains.
    EXPECT_EQ(audio().curve().deviceProfiles().size(), 1);
}

TEST_F(Devices, AHiddenOutputFoldsAwayAndComesBack) {
    openDevices();
    // The playing output offers the entry but disabled. Escape closes this menu before the next
    // one is opened, which has an entry of the same name.
    click(at(row("speakers"), 0.25), Qt::RightButton);
    ASSERT_TRUE(waitUntil([&] { return findText("Hide from Lists") != nullptr; }));
    EXPECT_FALSE(findText("Hide from Lists")->isEnabled()) << "the output that plays";
    key(Qt::Key_Escape);

    chooseFromMenu(row("headphones"), "Hide from Lists");
    EXPECT_EQ(shownRows(), QStringList{"speakers"});
    ASSERT_TRUE(isShown("hiddenFold"));
    EXPECT_EQ(textOf("hiddenFold/hiddenCount"), "1 hidden");
    EXPECT_EQ(accessible("hiddenFold").text(QAccessible::Name), "1 hidden output");
    EXPECT_EQ(item("hiddenFold").property("spokenValue"), "Folded");
    // While folded, the hidden rows are not merely invisible: no such item is found.
    EXPECT_FALSE(find("hidden:headphones")) << "folded";
    // A second store over the same preferences reads the set back, which shows that hiding was
    // written out and not just kept by the page.
    EXPECT_TRUE(HiddenOutputsStore{preferences}.load().contains("headphones")) << "kept for the next run";

    click("hiddenFold");
    EXPECT_EQ(item("hiddenFold").property("spokenValue"), "Shown");
    EXPECT_TRUE(findText("Hidden outputs still play if macOS or an app picks them."));
    ASSERT_TRUE(isShown("hidden:headphones"));

    // Playing, it is back in the list, and its menu offers to show it.
    audio().devices().switchDefaultDevice(SystemDeviceRole::output, "headphones");
    advance(1s);
    EXPECT_EQ(shownRows(), (QStringList{"headphones", "speakers"}));
    EXPECT_FALSE(isShown("hiddenFold"));
    chooseFromMenu(row("headphones"), "Show in Lists");
    EXPECT_FALSE(audio().devices().hiddenOutputs().contains("headphones"));
}

TEST_F(Devices, ShowingTheLastHiddenOutputTakesTheFoldAway) {
    // Saved before the page opens, as if from an earlier run. Both outputs are marked hidden, but
    // Speakers plays and so keeps its row.
    HiddenOutputsStore{preferences}.save({KeyList{{"headphones", "speakers"}}});
    openDevices();
    EXPECT_EQ(shownRows(), QStringList{"speakers"}) << "the output that plays stays";
    click("hiddenFold");
    click("hidden:headphones");
    advance();
    EXPECT_EQ(shownRows(), (QStringList{"headphones", "speakers"}));
    // Speakers was saved as hidden too, but while it plays it does not count for the fold, so
    // showing Headphones empties it.
    EXPECT_FALSE(isShown("hiddenFold"));
}

TEST_F(Devices, WithoutOutputsTheCardSaysSoAndTheInputCardStays) {
    // Both outputs go before the page opens, and no input was plugged in, so each card has to show
    // its own empty text.
    speakers.unplug();
    headphones.unplug();
    openDevices();
    EXPECT_TRUE(findText("No output devices found."));
    EXPECT_TRUE(isShown("inputCard"));
    EXPECT_TRUE(findText("No input devices found."));
}

TEST_F(Devices, AVolumeThatAnIdleOutputRefusesSpringsBack) {
    openDevices();
    const QString volume = row("headphones") + "/volume";
    EXPECT_EQ(textOf(volume + "/percent"), "50%");
    // The fault is tied to the headphones' object and to writing the output volume, so other
    // writes still work.
    system.fail(
        {.call = AudioCall::set, .property = property::volumeScalar(PropertyScope::output), .object = headphones.id()});
    click(at(volume + "/slider", 0.9));
    advance();
    // The percentage shows what the device has, not where the slider was clicked: the refused 0.9
    // falls back to the device's 0.5.
    EXPECT_EQ(textOf(volume + "/percent"), "50%");
    EXPECT_EQ(headphones.description().outputVolume, 0.5F);

    system.clearFaults();
    click(at(volume + "/slider", 0.9));
    advance();
    EXPECT_NE(textOf(volume + "/percent"), "50%");
    // The bound is loose because a click at nine tenths of the slider need not give exactly 0.9.
    EXPECT_GT(headphones.description().outputVolume.value(), 0.8F);
}

TEST_F(Devices, AnInputSwitchShowsUnderItsTitleUntilTheSystemHasMadeIt) {
    plugInTwoInputs();
    openDevices();
    EXPECT_EQ(item("inputRow/picker").property("spokenValue"), "Microphone");
    EXPECT_FALSE(findText("Switching…"));

    // Delays the system's writes by one second, so that the time between asking and landing can be
    // seen: the short advance falls inside it, and the later one passes its end.
    system.setWriteDelay(1s);
    click("inputRow/picker");
    ASSERT_TRUE(waitUntil([&] { return findText("Line In") != nullptr; }));
    click(atText("Line In"));
    advance();
    EXPECT_TRUE(findText("Switching…"));
    advance(1s);
    EXPECT_FALSE(findText("Switching…"));
    EXPECT_EQ(item("inputRow/picker").property("spokenValue"), "Line In");
    EXPECT_EQ(audio().devices().systemDefaultInputUID(), "line-in");
}

// Unlike the alert volume tests, this one adds no sound effects role to the system, so there is no
// level to set and the move is refused.
TEST_F(Devices, WhereSoundEffectsCannotMoveTheRowGivesTheSystemsReason) {
    openDevices();
    const QString sounds = "soundEffectsRow";
    EXPECT_EQ(item(sounds + "/picker").property("spokenValue"), "Speakers");
    EXPECT_EQ(accessible(sounds + "/noLevel").text(QAccessible::Name),
              "These sound effects have no volume macOS can set.");
    EXPECT_FALSE(isShown(sounds + "/level"));

    click(sounds + "/picker");
    ASSERT_TRUE(waitUntil([&] { return findText("Headphones") != nullptr; }));
    click(atText("Headphones"));
    advance(1s);
    ASSERT_TRUE(isShown("failureStrip"));
    EXPECT_EQ(item("failureStrip").property("title"), "Couldn’t move alerts to Headphones");
    // Only the start of the text is compared, since what follows is left open here. The refusal
    // must also leave the default output alone.
    EXPECT_THAT(item("failureStrip").property("detail").toString().toStdString(),
                testing::StartsWith("could not select Headphones as default sound-effects"));
    EXPECT_FALSE(isShown("failureStrip/stripAction")) << "never tried again";
    EXPECT_EQ(audio().devices().systemDefaultOutputUID(), "speakers");
}

TEST_F(Devices, TheStripShowsTheOutputsFailureBeforeTheInputsAndRetriesOnlyTheOutput) {
    plugInTwoInputs();
    openDevices();
    // The input's write is refused with an error status, whereas the output's below is accepted
    // and ignored. The first failure therefore shows within a second, and the second needs the
    // full eight.
    system.fail({.call = AudioCall::set, .property = property::defaultInputDevice, .status = AudioStatus{-50}});
    audio().devices().switchDefaultDevice(SystemDeviceRole::input, "line-in");
    advance(1s);
    // Reads the title and the retry button together at each call, so one comparison covers which
    // failure is shown and whether it can be retried.
    const auto strip = [&] {
        return std::pair{item("failureStrip").property("title").toString(), isShown("failureStrip/stripAction")};
    };
    ASSERT_TRUE(isShown("failureStrip"));
    EXPECT_EQ(strip(), std::pair(QString("Couldn’t switch the input to Line In"), false));

    ignoreSwitches();
    click(row("headphones") + "/switch");
    advance(8s);
    EXPECT_EQ(strip(), std::pair(QString("Couldn’t switch to Headphones"), true)) << "the output's first";

    // Clearing the faults only lets new writes succeed. The input's recorded failure remains and
    // reappears once the output's has been resolved.
    system.clearFaults();
    click("failureStrip/stripAction");
    advance(1s);
    EXPECT_EQ(audio().devices().systemDefaultOutputUID(), "headphones");
    EXPECT_EQ(strip(), std::pair(QString("Couldn’t switch the input to Line In"), false)) << "then the input's";

    // Microphone never stopped being the default input, so choosing it asks for no change, yet it
    // settles the failure and the strip goes.
    click("inputRow/picker");
    ASSERT_TRUE(waitUntil([&] { return findText("Microphone") != nullptr; }));
    click(atText("Microphone"));
    advance(1s);
    EXPECT_FALSE(isShown("failureStrip")) << "the input in use, chosen again";
    EXPECT_EQ(audio().devices().systemDefaultInputUID(), "microphone");
}

TEST_F(Devices, ThePlayingOutputOnlyTakesAPresetAndItsStatusShowsWhetherTheEqualizerIsHeard) {
    // Speakers has a stored preset, so Forget This Output… is disabled below because the output
    // plays, not because there is no profile to forget.
    rememberOutputs({{"speakers", "Speakers", testID(1), monday}});
    DeviceDescription monitors = sampleDevices::headphones;
    monitors.uid = "monitors";
    monitors.name = "Monitors";
    // Without a volume, the row has to show its note instead of a slider; this is checked while
    // the output is idle and again while it plays.
    monitors.outputVolume = std::nullopt;
    system.plugIn(monitors);
    openDevices();

    click(at(row("speakers"), 0.25), Qt::RightButton);
    ASSERT_TRUE(waitUntil([&] { return findText("Plays") != nullptr; }));
    for (const auto& [choice, isEnabled] : {std::pair{"Switch to This Output", false},
                                            {"Plays", true},
                                            {"Hide from Lists", false},
                                            {"Forget This Output…", false}}) {
        SCOPED_TRACE(choice);
        // The entry must exist before the next line uses the pointer; the trace names the entry in
        // case of a failure.
        ASSERT_TRUE(findText(choice));
        EXPECT_EQ(findText(choice)->isEnabled(), isEnabled);
    }
    key(Qt::Key_Escape);

    const auto statusColor = [&] { return item(row("speakers") + "/status").property("color").value<QColor>(); };
    EXPECT_EQ(statusColor(), StudioPalette::accent);
    // Only the colour follows the bypass; the text stays at Playing now, because the output still
    // plays.
    audio().curve().beginBypassAudition();
    advance();
    EXPECT_EQ(textOf(row("speakers") + "/status"), "Playing now");
    EXPECT_EQ(statusColor(), StudioPalette::inactive) << "while the unequalized sound is heard";
    audio().curve().endBypassAudition();
    advance();
    EXPECT_EQ(statusColor(), StudioPalette::accent);

    // An output without a volume of its own says so, also while it plays.
    EXPECT_TRUE(isShown(row("monitors") + "/noLevel"));
    audio().devices().switchDefaultDevice(SystemDeviceRole::output, "monitors");
    advance(1s);
    ASSERT_EQ(textOf(row("monitors") + "/status"), "Playing now");
    EXPECT_TRUE(isShown(row("monitors") + "/noLevel"));
    EXPECT_FALSE(isShown(row("monitors") + "/volume"));
}

TEST_F(Devices, OnlyANoticeAboutTheAudioTakesThePlayingOutputOutOfTheAudioPath) {
    openDevices();
    // Puts a directory with something in it where the state file belongs, so the file cannot be
    // written and the change of the preamp below leads to the notice about settings.
    std::filesystem::create_directories(stateFile() / "in the way");
    audio().curve().setPreamp(-6);
    advance(1s);
    ASSERT_TRUE(audio().status().notice());
    EXPECT_EQ(audio().status().notice()->kind, StudioNotice::Kind::settingsNotSaved);
    EXPECT_EQ(textOf(row("speakers") + "/status"), "Playing now") << "a settings notice";
    // Frees the path again, so that the settings can be saved before the notice about the audio is
    // provoked.
    std::filesystem::remove_all(stateFile());

    system.plugIn(sampleDevices::receiver);
    audio().devices().switchDefaultDevice(SystemDeviceRole::output, "receiver");
    // The notice is now of another kind, about the output itself, and this one does replace the
    // row's status text.
    advance(4s);
    ASSERT_TRUE(audio().status().notice());
    EXPECT_EQ(audio().status().notice()->kind, StudioNotice::Kind::parkedOutput);
    EXPECT_EQ(textOf(row("receiver") + "/status"), "Not in the audio path");
}

TEST_F(Devices, TheRowsPickerGivesTheOutputAnotherPreset) {
    rememberOutputs({{"headphones", "Headphones", testID(1), monday}});
    openDevices();
    const QString picker = row("headphones") + "/preset";
    EXPECT_EQ(item(picker).property("spokenValue"), "Mine");

    // The name is asked from the controller, so the test does not depend on how the flat preset is
    // called.
    const QString flat = QString::fromStdString(audio().curve().presetName(BuiltInPresets::flatPresetID));
    click(picker);
    ASSERT_TRUE(waitUntil([&] { return findText(flat) != nullptr; }));
    click(atText(flat));
    advance();
    EXPECT_EQ(item(picker).property("spokenValue"), flat);
    EXPECT_TRUE(item(row("headphones")).property("hasCurve").toBool());
    const auto& profiles = audio().curve().deviceProfiles();
    const auto profile = std::ranges::find(profiles, "headphones", &DeviceProfile::deviceUID);
    // Guards the use of the iterator below. The profile that was stored with preset 1 must now
    // hold the flat preset, so the picker changed the stored choice and not just its own text.
    ASSERT_NE(profile, profiles.end());
    EXPECT_EQ(profile->presetId, BuiltInPresets::flatPresetID);
}

TEST_F(Devices, TheAlertVolumeIsSetFromItsRowAndFollowsTheSystem) {
    // The role brings an alert volume of 0.5, which the row shows as 50%. Without it the row would
    // carry the note instead of a level.
    system.addSoundEffectsRole(0.5F);
    openDevices();
    const QString level = "soundEffectsRow/level";
    ASSERT_TRUE(isShown(level));
    EXPECT_FALSE(isShown("soundEffectsRow/noLevel"));
    EXPECT_EQ(accessible(level + "/slider").text(QAccessible::Name), "Alert volume");
    EXPECT_EQ(textOf(level + "/percent"), "50%");

    click(at(level + "/slider", 0.9));
    advance(1s);
    EXPECT_GT(*system.get(systemAudioObject, property::alertVolume), 0.8F);
    // The expected text is worked out from the value the system holds after the click, rounded to
    // whole percent, so it does not matter where exactly the click landed.
    EXPECT_EQ(textOf(level + "/percent").toStdString(),
              fmt::format("{}%", std::lround(100 * *system.get(systemAudioObject, property::alertVolume))));

    // Written straight to the system, past the page, so the row can only learn of it by following
    // the system.
    ASSERT_EQ(system.set(systemAudioObject, property::alertVolume, 0.25F), AudioStatus::ok);
    advance(1s);
    EXPECT_EQ(textOf(level + "/percent"), "25%") << "set by another program";
}

TEST_F(Devices, SoundEffectsAreOfferedAHiddenOutputOnlyWhileTheyPlayThere) {
    system.addSoundEffectsRole();
    open(StudioPage::devices);
    // A second page model on the same controllers as the open window, so that the list of offered
    // devices can be read directly instead of through the picker's popup.
    DevicesPageModel page(audio().devices(), audio().curve(), audio(), {});
    page.appear();
    const auto offered = [&] {
        std::vector<std::string> uids;
        for (const auto& device : page.soundEffectsDevices())
            uids.push_back(device.uid);
        return uids;
    };
    page.chooseSoundEffects("headphones");
    advance(1s);
    ASSERT_EQ(audio().devices().systemDefaultSoundEffectsUID(), "headphones");
    // Hidden while the alerts play there, Headphones must stay on offer, or the picker would lack
    // the output in use. Once the alerts have moved away it drops out.
    page.setHidden("headphones", true);
    EXPECT_EQ(offered(), (std::vector<std::string>{"headphones", "speakers"})) << "hidden, but in use";
    page.chooseSoundEffects("speakers");
    advance(1s);
    EXPECT_EQ(offered(), std::vector<std::string>{"speakers"});
}

// Takes pictures of the page in its fullest states: a name too long for its column, mixed scripts,
// a remembered output, an open fold, a failure strip and a question in a row.
TEST_F(Devices, LooksFinishedWithManyOutputsAtBothSizes) {
    DeviceDescription longName = sampleDevices::headphones;
    longName.uid = "lounge";
    longName.name = "Wohnzimmer-Lautsprecher am Fenster mit einem Namen, der nicht in seine Spalte passt";
    longName.transportType = transport::usb;
    DeviceDescription cyrillic = sampleDevices::headphones;
    cyrillic.uid = "cyrillic";
    cyrillic.name = "Беспроводные наушники Σοφίας";
    system.plugIn(longName);
    system.plugIn(cyrillic);
    system.plugIn(sampleDevices::receiver);
    system.plugIn(sampleDevices::microphone);
    player.play(tone);
    rememberOutputs({{"monitors", "Studio Monitors", testID(1), monday - 24h * 3},
                     {"headphones", "Headphones", testID(1), monday}});
    HiddenOutputsStore{preferences}.save({KeyList{{"receiver"}}});
    openDevices();

    // Each pass must end as it began, with the fold closed, the question cancelled, the faults
    // cleared and Speakers playing, since the second size repeats the same steps.
    for (const QSize size : {QSize{1194, 834}, QSize{1031, 720}}) {
        resizeTo(size);
        advance();
        // The width tells the two sets of pictures apart, for example devices-1194 and
        // devices-1031.
        const QString suffix = QStringLiteral("-%1").arg(size.width());
        screenshot("devices" + suffix);
        click("hiddenFold");
        // The pointer rests on the hidden row, so that the picture shows it as it looks under the
        // pointer.
        moveTo(at("hidden:receiver"));
        advance();
        screenshot("devices-fold-open" + suffix);
        click("hiddenFold");

        chooseFromMenu(row("headphones"), "Forget This Output…");
        ignoreSwitches();
        click(row("lounge") + "/switch");
        advance(8s);
        system.clearFaults();
        ASSERT_TRUE(isShown("failureStrip"));
        screenshot("devices-failure-forget" + suffix);
        click(row("headphones") + "/forgetConfirm/cancel");
        // With the faults cleared the retry succeeds and the lounge output plays, so the switch
        // back to Speakers is needed before the next size.
        click("failureStrip/stripAction");
        advance(1s);
        audio().devices().switchDefaultDevice(SystemDeviceRole::output, "speakers");
        advance(1s);
    }
}

}  // namespace
}  // namespace lq
