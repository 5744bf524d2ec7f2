/*
 * Works the General section's rows for the shortcut, the login item, the Dock icon and the
 * animations in a real window over fake services. A test sets up the fakes, opens the section,
 * picks entries with choose and then compares the words and colours of a row with the state behind
 * it. For the shortcut, the label shows what the user is told, while fires shows which keys are
 * really registered; the tests check both, since either could change without the other.
 */
#include "Lumaquintrel/DivuduvoControls/Look/StudioPalette.h"
#include "Platform/Desktop/Workspace.h"
#include "support/Studio/StudioTest.h"

namespace lq {
namespace {

// The shortcut row's words at rest; seeing them again means that no instruction or refusal is left
// over.
const QString everywhere = "Works in every app, with the studio open or closed.";
// The colour of details that report a refusal or failure. The number is read as RGB, so this is
// red 255, green 138, blue 128, fully opaque.
const QColor danger{0xFF8A80};
const QColor caption{0x949494};

/// ⌘ is Ctrl on these keyboards, and ⌃ is Super.
constexpr Hotkey optionCommandK{.letter = 'k', .control = true, .alt = true};
// The keys that another app holds in the test of refusals.
constexpr Hotkey optionCommandJ{.letter = 'j', .control = true, .alt = true};

class GeneralSection : public StudioTest {
protected:
    // Motion is reduced for all tests here; the one on animations has to lift this first.
    GeneralSection() {
        host.setAccessibility({.reducesMotion = true});
        presses = globalHotkey().onPressed.connect([this] { ++pressCount; });
    }

    // The helpers that assert return void, as ASSERT_TRUE requires. A failure in one leaves only
    // the helper, and the test that called it goes on.
    void openGeneral() {
        open(StudioPage::settings);
        click("rail:General");
        ASSERT_TRUE(find("generalSection"));
    }

    [[nodiscard]] QString textOf(const QString& path) const { return item(path).property("text").toString(); }
    // Most callers want the text colour; `property` reaches others, such as the "strokeColor" of a
    // rail plate.
    [[nodiscard]] QColor colorOf(const QString& path, const char* property = "color") const {
        return item(path).property(property).value<QColor>();
    }
    [[nodiscard]] QString shortcutLabel() const { return item("shortcutMenu").property("title").toString(); }
    [[nodiscard]] bool isShown(const QString& path) const {
        const QQuickItem* found = find(path);
        return found != nullptr && found->isVisible();
    }

    // Entries can be found only while their menu is open, so their coming and going serves as the
    // sign that it opened and closed. To read an entry, a test opens the menu with click instead.
    void choose(const QString& menu, const QString& entry) {
        click(menu);
        ASSERT_TRUE(waitUntil([&] { return find(entry) != nullptr; })) << entry.toStdString();
        click(entry);
        ASSERT_TRUE(waitUntil([&] { return find(entry) == nullptr; })) << "the menu closes";
        advance();
    }

    void beginRecording() {
        choose("shortcutMenu", "changeShortcut");
        ASSERT_TRUE(navigation().shortcutRecording());
    }

    /// As the user presses keys anywhere on the desktop: true when the shortcut fired.
    bool fires(const Hotkey& keys) {
        // The count is compared right after the press, so the handler has to run within press().
        const int before = pressCount;
        hotkeys.press(keys);
        return pressCount > before;
    }

    // Presses that reached the program since the fixture was built; it is never reset, so fires
    // compares it before and after.
    int pressCount = 0;
    Subscription presses;
};

TEST_F(GeneralSection, TheRecorderRecordsAShortcutThatThenWorksInEveryApp) {
    openGeneral();
    EXPECT_EQ(textOf("shortcutRow/detail"), everywhere);
    ASSERT_TRUE(fires(FakeHotkeyService::standard));

    beginRecording();
    EXPECT_EQ(textOf("shortcutFieldText"), "Type the new shortcut");
    EXPECT_EQ(textOf("shortcutRow/detail"), "Press the new keys together. Escape cancels.");
    EXPECT_FALSE(fires(FakeHotkeyService::standard)) << "the old keys reach the window while it listens";
    // Taken while the prompt is showing, to prove below that the field keeps its width when key
    // symbols replace the words.
    const double fieldWidth = item("shortcutField").width();

    // The modifiers passed along are those held just before the event: pressing Alt carries none,
    // while releasing Control still carries Control and Alt.
    keyDown(Qt::Key_Alt);
    EXPECT_EQ(textOf("shortcutFieldText"), "⌥");
    keyDown(Qt::Key_Control, Qt::AltModifier);
    EXPECT_EQ(textOf("shortcutFieldText"), "⌥ ⌘");
    EXPECT_EQ(item("shortcutField").width(), fieldWidth);
    keyUp(Qt::Key_Control, Qt::AltModifier | Qt::ControlModifier);
    keyUp(Qt::Key_Alt, Qt::AltModifier);
    // Letting go of the modifiers without a letter brings back the prompt, and the recording goes
    // on.
    EXPECT_EQ(textOf("shortcutFieldText"), "Type the new shortcut");

    key(Qt::Key_K, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_FALSE(navigation().shortcutRecording());
    EXPECT_TRUE(isShown("shortcutMenu"));
    EXPECT_EQ(shortcutLabel(), "⌥⌘K");
    EXPECT_EQ(textOf("shortcutRow/detail"), everywhere);
    EXPECT_TRUE(fires(optionCommandK));
    EXPECT_FALSE(fires(FakeHotkeyService::standard));
    // Of the four presses, the standard keys count before the recording and ⌥⌘K after it; the
    // standard keys during and after the recording do not.
    EXPECT_EQ(pressCount, 2);
}

TEST_F(GeneralSection, KeysThatCannotBeAShortcutAreRefusedInWordsAndTheRecordingGoesOn) {
    hotkeys.takenByOthers = {optionCommandJ};
    openGeneral();
    beginRecording();

    key(Qt::Key_K, Qt::ShiftModifier);
    EXPECT_EQ(textOf("shortcutRow/detail"), "Hold ⌘, ⌥ or ⌃ with the letter.");
    EXPECT_EQ(colorOf("shortcutRow/detail"), danger);

    // Pressed and released separately, so that the field is read while ⌘ is still held: the digit
    // is refused but the modifier stays on show.
    keyDown(Qt::Key_1, Qt::ControlModifier);
    EXPECT_EQ(textOf("shortcutRow/detail"), "Use a letter from A to Z.");
    EXPECT_EQ(textOf("shortcutFieldText"), "⌘");
    keyUp(Qt::Key_1, Qt::ControlModifier);
    ASSERT_TRUE(navigation().shortcutRecording());

    // Unlike the two refusals above, keys taken by another app end the recording: the menu is back
    // with the old label, and the next attempt has to begin anew.
    key(Qt::Key_J, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(textOf("shortcutRow/detail"), "Another app uses ⌥⌘J. Choose another shortcut.");
    EXPECT_EQ(colorOf("shortcutRow/detail"), danger);
    EXPECT_EQ(shortcutLabel(), "⌥⌘E");
    EXPECT_TRUE(fires(FakeHotkeyService::standard)) << "the shortcut that was stored works again";

    beginRecording();
    // A refusal does not spoil the recording, as the next keys are accepted within the same one.
    key(Qt::Key_K, Qt::ShiftModifier);
    key(Qt::Key_K, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(shortcutLabel(), "⇧⌘K");
    EXPECT_TRUE(fires({.letter = 'k', .control = true, .shift = true}));
}

TEST_F(GeneralSection, EveryOtherWayOutOfARecordingKeepsTheShortcutAsItWas) {
    openGeneral();
    const std::vector<std::pair<std::string, std::function<void()>>> ways{
        {"Escape", [&] { key(Qt::Key_Escape); }},
        {"Cancel", [&] { click("cancelShortcut"); }},
        {"another window", [&] { activateAnotherWindow(); }},
    };
    for (const auto& [why, leave] : ways) {
        SCOPED_TRACE(why);
        beginRecording();
        // Each way out is taken with a modifier held, so that half-typed keys are shown to be
        // dropped.
        keyDown(Qt::Key_Alt);
        leave();
        EXPECT_FALSE(navigation().shortcutRecording());
        EXPECT_EQ(textOf("shortcutRow/detail"), everywhere);
        EXPECT_TRUE(fires(FakeHotkeyService::standard));
        // Undoes what this round left behind, the held key and perhaps an inactive window, so that
        // the next one starts clean.
        keyUp(Qt::Key_Alt, Qt::AltModifier);
        window().requestActivate();
        ASSERT_TRUE(waitUntil([&] { return window().isActive(); }));
    }
}

TEST_F(GeneralSection, AnotherSectionOrPageEndsTheRecording) {
    // The first leaves for another section of the same page, the second for another page.
    for (const char* away : {"rail:Privacy", "tabMixer"}) {
        SCOPED_TRACE(away);
        openGeneral();
        beginRecording();
        click(away);
        advance();
        EXPECT_FALSE(navigation().shortcutRecording());
        EXPECT_TRUE(fires(FakeHotkeyService::standard));
        // Closed so that the next round opens the Studio afresh.
        studio().close();
    }
}

TEST_F(GeneralSection, TheShortcutTurnsOffAndOnAgainUnlessItsKeysAreTaken) {
    openGeneral();
    choose("shortcutMenu", "toggleShortcut");
    EXPECT_EQ(shortcutLabel(), "Off");
    EXPECT_EQ(textOf("shortcutRow/detail"), everywhere);
    EXPECT_EQ(colorOf("rail:General/plate", "strokeColor"), StudioPalette::selectedRow)
        << "the rail, clicked, gets the keyboard back from the menu without an outline";
    EXPECT_FALSE(fires(FakeHotkeyService::standard));

    // The keys are taken while the shortcut is off, so turning it on fails: it stays off, and the
    // entry still offers "Turn On".
    hotkeys.takenByOthers = {FakeHotkeyService::standard};
    choose("shortcutMenu", "toggleShortcut");
    EXPECT_EQ(shortcutLabel(), "Off");
    EXPECT_EQ(textOf("shortcutRow/detail"), "Another app uses ⌥⌘E. Choose another shortcut.");
    click("shortcutMenu");
    ASSERT_TRUE(waitUntil([&] { return find("toggleShortcut") != nullptr; }));
    EXPECT_EQ(textOf("toggleShortcut"), "Turn On");
    key(Qt::Key_Escape);

    hotkeys.takenByOthers.clear();
    choose("shortcutMenu", "toggleShortcut");
    EXPECT_EQ(shortcutLabel(), "⌥⌘E");
    EXPECT_TRUE(fires(FakeHotkeyService::standard));
}

TEST_F(GeneralSection, TheLoginItemWaitingForApprovalOffersTheDesktopsListOfWhatOpensAtLogin) {
    loginItem->needsApproval = true;
    // Opened this way, the section can be seen before the login item has been read; the second
    // that passes below brings the answer.
    openWithoutStarting(StudioPage::settings);
    click("rail:General");
    EXPECT_EQ(textOf("loginRow/detail"), "Checking…");
    EXPECT_FALSE(item("loginToggle").isEnabled()) << "until the login item has been read";

    advance(1s);
    EXPECT_EQ(textOf("loginRow/detail"), "Opens Lumaquintrel when you log in to your Mac.");
    EXPECT_FALSE(isShown("openLoginSettings"));
    click("loginToggle");
    advance(1s);
    EXPECT_EQ(textOf("loginRow/detail"), "Waiting for your approval in System Settings.");
    // The switch already counts as on while the approval is pending.
    EXPECT_TRUE(item("loginToggle").property("isOn").toBool());
    click("openLoginSettings");
    EXPECT_THAT(openedLinks, testing::ElementsAre(Workspace::loginItemsSettingsLink));

    // The trailing space is deliberate: the sentence shown below ends at the full stop. This
    // refusal meets the attempt to turn the item off again, and the switch stays usable for
    // another try.
    loginItem->refusal = "The autostart folder is read-only. ";
    click("loginToggle");
    advance(1s);
    EXPECT_EQ(textOf("loginRow/detail"), "macOS refused: The autostart folder is read-only.");
    EXPECT_EQ(colorOf("loginRow/detail"), danger);
    EXPECT_FALSE(isShown("openLoginSettings"));
    EXPECT_TRUE(item("loginToggle").isEnabled());
}

TEST_F(GeneralSection, ANavyIconWithoutItsArtworkLeavesBlackAndSaysWhy) {
    // Set before the section opens, with only the navy artwork taken out of the built-in set.
    dockArtwork = [] {
        auto artwork = DockIconController::builtInArtwork();
        artwork.erase(DockIconChoice::navyEnamel);
        return artwork;
    };
    openGeneral();
    EXPECT_EQ(textOf("dockIconRow/detail"), "Finder always shows Black.");
    click("dockIconMenu");
    ASSERT_TRUE(waitUntil([&] { return find("dockIcon:1") != nullptr; }));
    EXPECT_EQ(textOf("dockIcon:1"), "Navy enamel (artwork missing)");
    EXPECT_TRUE(item("dockIcon:0").property("isChecked").toBool());
    // The entry can still be clicked, but the choice falls back to Black and the reason takes the
    // place of the usual detail.
    click("dockIcon:1");
    advance();
    EXPECT_EQ(item("dockIconMenu").property("title"), "Black");
    EXPECT_EQ(textOf("dockIconRow/detail"), "Navy enamel artwork could not be loaded.");
    EXPECT_EQ(colorOf("dockIconRow/detail"), danger);

    // Choosing an icon that has its artwork clears the failure, both words and colour.
    choose("dockIconMenu", "dockIcon:0");
    EXPECT_EQ(textOf("dockIconRow/detail"), "Finder always shows Black.");
    EXPECT_EQ(colorOf("dockIconRow/detail"), caption);
}

TEST_F(GeneralSection, PowerSavingAndReduceMotionOverrideTheAnimationsAndSaySo) {
    // Lifts the fixture's reduced motion, which would otherwise outrank Low Power Mode, as the end
    // of this test shows.
    host.setAccessibility({});
    audio().meters().setLowPowerActive(true);
    openGeneral();
    EXPECT_EQ(item("animationsMenu").property("title"), "Fewer");
    EXPECT_EQ(textOf("animationsRow/detail"), "Fewer because Low Power Mode is on.");
    click("animationsMenu");
    ASSERT_TRUE(waitUntil([&] { return find("animations:0") != nullptr; }));
    EXPECT_FALSE(item("animations:0").isEnabled());
    // The tick marks the level in force, not the stored one, which is still `all`; clicking the
    // ticked entry must not overwrite it.
    EXPECT_TRUE(item("animations:1").property("isChecked").toBool());
    click("animations:1");
    advance();
    EXPECT_EQ(audio().meters().animationsLevel(), AnimationsLevel::all) << "the ticked entry is only shown";
    // A level below the one in force can still be chosen and is stored.
    choose("animationsMenu", "animations:2");
    EXPECT_EQ(audio().meters().animationsLevel(), AnimationsLevel::none);

    choose("waveMenu", "wave:1");
    EXPECT_EQ(textOf("waveRow/detail"), "Hidden because Animations is set to None.");
    // The wave's row now names the system setting instead of the user's own None, and the
    // animations menu is dimmed and no longer opens.
    host.setAccessibility({.reducesMotion = true});
    advance();
    EXPECT_EQ(textOf("waveRow/detail"), "Hidden because Reduce Motion is on in macOS.");
    EXPECT_EQ(textOf("animationsRow/detail"), "None because Reduce Motion is on in macOS.");
    EXPECT_EQ(item("animationsMenu").property("contentOpacity").toDouble(), 0.45);
    click("animationsMenu");
    EXPECT_FALSE(find("animations:0")) << "no menu opens";
}

TEST_F(GeneralSection, AtBothSizesTheRecorderAndItsWordsFitBesideTheirTitle) {
    openGeneral();
    for (const QSize size : {QSize{1194, 834}, QSize{1031, 720}}) {
        resizeTo(size);
        screenshot(QStringLiteral("general-%1").arg(size.width()));
        beginRecording();
        keyDown(Qt::Key_Alt);
        keyDown(Qt::Key_Control, Qt::AltModifier);
        screenshot(QStringLiteral("general-%1-recording").arg(size.width()));

        // In this loop `caption` is the row's detail item and hides the colour of the same name.
        const QQuickItem& caption = item("shortcutRow/detail");
        // The implicit width is what the text would need in full; more than the actual width would
        // mean that it does not fit.
        EXPECT_LE(caption.property("implicitWidth").toDouble(), caption.width()) << "not cut short";
        const QRectF field = item("shortcutField").mapRectToScene(item("shortcutField").boundingRect());
        EXPECT_LT(caption.mapRectToScene(caption.boundingRect()).right(), field.left());
        EXPECT_LE(item("cancelShortcut").mapRectToScene({0, 0, 1, 1}).x(),
                  item("generalSection").mapRectToScene(item("generalSection").boundingRect()).right());
        // Escape is sent with both modifiers because they are still held, and it ends the
        // recording so that the next size can begin its own.
        key(Qt::Key_Escape, Qt::AltModifier | Qt::ControlModifier);
    }
    // The window keeps the last size of the loop, so this picture shows the menu at 1031 by 720.
    click("dockIconMenu");
    ASSERT_TRUE(waitUntil([&] { return find("dockIcon:1") != nullptr; }));
    screenshot("general-dock-icons");
}

}  // namespace
}  // namespace lq
