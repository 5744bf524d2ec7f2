#include "CaptureCore/Pipeline/CapturePipeline.h"
#include "Lumaquintrel/DivuduvoControls/Look/StudioPalette.h"
#include "Lumaquintrel/Studio/Settings/Frame/SettingsPagePresenter.h"
#include "support/Studio/StudioTest.h"

#include <QRegularExpression>

namespace lq {
namespace {

using testing::HasSubstr;

// The readers below look the item up anew on each call and return a plain value, so a test has to
// call them again after a change.
class Settings : public StudioTest {
protected:
    // Reduced motion is set in the constructor, so it already holds when a test opens the page.
    Settings() { host.setAccessibility({.reducesMotion = true}); }

    // The tone starts before the page opens and then has a second to run, because the tests expect
    // a live path from the start: a Healthy verdict and an engine that is Processing.
    void openSettings() {
        player.play(tone);
        open(StudioPage::settings);
        advance(1s);
    }

    [[nodiscard]] QString textOf(const QString& path) { return item(path).property("text").toString(); }
    [[nodiscard]] QString title() {
        const QQuickItem* line = find("settingsTitle");
        // A missing line and a hidden one both read as an empty string, so a test for "" accepts
        // either way of showing no title.
        return line && line->isVisible() ? line->property("text").toString() : QString{};
    }
    [[nodiscard]] QColor outlineOf(const QString& row) {
        // The outline is the stroke of the row's plate. Without keyboard focus it takes the colour
        // of the selected row, so it is compared by colour and not by whether it exists.
        return item(row + "/plate").property("strokeColor").value<QColor>();
    }
    [[nodiscard]] bool isShown(const QString& path) {
        const QQuickItem* found = find(path);
        // An item that was never made counts as not shown, just like one that is hidden.
        return found != nullptr && found->isVisible();
    }
    [[nodiscard]] QString valueOf(const QString& row) { return textOf(row + "/value"); }
    [[nodiscard]] QColor valueColorOf(const QString& row) {
        return item(row + "/value").property("color").value<QColor>();
    }
};

TEST_F(Settings, TheRailMovesByPointerAndArrowsAndOutlinesOnlyWhatTheKeyboardReached) {
    openSettings();
    EXPECT_EQ(title(), "Sound");
    EXPECT_FALSE(isShown("rail:Sound/verdict")) << "the section itself says it";
    EXPECT_EQ(accessible("rail:Sound").text(QAccessible::Description), "Healthy");

    click("rail:Privacy");
    EXPECT_EQ(title(), "Privacy");
    ASSERT_TRUE(isShown("rail:Sound/verdict"));
    EXPECT_EQ(textOf("rail:Sound/verdict"), "Healthy");
    EXPECT_EQ(item("rail:Sound/verdict").property("color").value<QColor>(), StudioPalette::accent);
    EXPECT_EQ(outlineOf("rail:Privacy"), StudioPalette::selectedRow) << "a click draws no outline";
    // The click already gave the row the focus. Tab leaves it and Shift+Tab comes back, so the
    // same row now holds the focus by way of the keyboard, and only that brings out the outline.
    key(Qt::Key_Tab);
    key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(outlineOf("rail:Privacy"), StudioPalette::textTertiary) << "the keyboard came back by Tab";
    // Starts again from a click, so that the outline on Support has to come from the arrow key.
    click("rail:Privacy");

    key(Qt::Key_Down);
    EXPECT_EQ(title(), "Support");
    EXPECT_EQ(outlineOf("rail:Support"), StudioPalette::textTertiary);
    key(Qt::Key_Down);
    EXPECT_TRUE(find("settingsSection:about"));
    EXPECT_EQ(title(), "") << "About has no title line";
    key(Qt::Key_Down);
    EXPECT_TRUE(find("settingsSection:about")) << "the last stays";

    for (int steps = 0; steps < 7; ++steps)
        key(Qt::Key_Up);
    EXPECT_EQ(title(), "Sound");
    EXPECT_EQ(outlineOf("rail:Sound"), StudioPalette::textTertiary);

    // Another section starts at its top.
    resizeTo({1031, 720});
    scroll(at("settingsScroller"), 5);
    // The scroll must have taken effect first, or finding the position at 0 later would prove
    // nothing.
    ASSERT_TRUE(waitUntil([&] { return item("settingsScroller").property("contentY").toDouble() > 0; }));
    click("rail:Updates");
    click("rail:Sound");
    EXPECT_EQ(item("settingsScroller").property("contentY").toDouble(), 0);

    // Each visit to the page starts afresh, at Sound.
    click("rail:Support");
    navigation().requestPage(StudioPage::mixer);
    advance();
    navigation().requestPage(StudioPage::settings);
    advance();
    // Support was the section left behind, so Sound can only come from the new visit.
    EXPECT_EQ(title(), "Sound");
}

TEST_F(Settings, TheRailAndTheControlsOfItsRowsAreRingedInTheGreyOfFocus) {
    // The grey is written out instead of being read from StudioPalette, so a change to the palette
    // shows up here. The rail's outline is compared with StudioPalette::textTertiary in the test
    // above, so the two colours have to stay equal.
    const QColor focusGrey{0x92, 0x92, 0x92};
    openSettings();
    // Focus given with the Tab reason counts as reached by keyboard, whatever number of Tab
    // presses the button is away.
    item("runDiagnostics").forceActiveFocus(Qt::TabFocusReason);
    settle();
    EXPECT_EQ(item("runDiagnostics/focusRing").property("strokeColor").value<QColor>(), focusGrey);

    click("rail:Sound");
    key(Qt::Key_Down);
    EXPECT_EQ(outlineOf("rail:General"), focusGrey);
}

TEST_F(Settings, AHealthyVerdictIsGreyWhileTheEqualizerIsOffAndDropoutsNeedALookUntilThePageCloses) {
    openSettings();
    // The rail hides Sound's verdict while the Sound section is open, so another section has to be
    // chosen before it can be read.
    click("rail:General");
    audio().curve().setEnabled(false);
    advance();
    EXPECT_EQ(textOf("rail:Sound/verdict"), "Off");
    EXPECT_EQ(item("rail:Sound/verdict").property("color").value<QColor>(), StudioPalette::textTertiary);
    audio().curve().setEnabled(true);
    // Auditioning the bypass is not the same as switching the equalizer off: the word stays
    // Healthy and only its colour goes to inactive, where off changes the word as well.
    audio().curve().beginBypassAudition();
    advance();
    EXPECT_EQ(textOf("rail:Sound/verdict"), "Healthy");
    EXPECT_EQ(item("rail:Sound/verdict").property("color").value<QColor>(), StudioPalette::inactive);
    audio().curve().endBypassAudition();

    click("rail:Sound");
    // One dropped cycle outside a diagnostics run is enough to change the verdict. It shows in the
    // caution colour, while a check that fails during a run shows in the danger colour.
    system.dropCycle();
    advance(1s);
    EXPECT_EQ(textOf("verdictRow/title"), "Needs a look");
    EXPECT_EQ(item("verdictRow/title").property("color").value<QColor>(), StudioPalette::caution);
    EXPECT_THAT(textOf("verdictRow/detail").toStdString(), HasSubstr("Audio dropped out once since "));
    EXPECT_EQ(valueOf("count:dropouts"), "1");
    EXPECT_EQ(valueColorOf("count:dropouts"), StudioPalette::caution);

    navigation().requestPage(StudioPage::mixer);
    advance();
    // Nothing cleared the dropout by hand; leaving the page alone brings the verdict back to
    // healthy.
    EXPECT_FALSE(audio().status().soundTrouble()) << "the page's tracking ends with it";
    EXPECT_EQ(audio().status().soundVerdict(), SoundVerdict::healthy);
}

TEST_F(Settings, RunDiagnosticsChecksTheLivePathAndCopyReportPutsItsLinesOnTheClipboard) {
    openSettings();
    EXPECT_EQ(textOf("verdictRow/detail"), "Run Diagnostics checks every stage of the audio path for two seconds.");
    EXPECT_FALSE(item("copyReport").isEnabled()) << "nothing to copy yet";
    EXPECT_FALSE(isShown("checkMarks"));
    EXPECT_EQ(valueOf("stop:apps"), "All at one volume");
    EXPECT_EQ(valueOf("stop:engine"), "Processing");
    EXPECT_EQ(valueOf("stop:protection"), "Active");
    EXPECT_EQ(textOf("stop:output/label"), QString::fromStdString(speakers.name()));
    EXPECT_EQ(valueOf("stop:output"), "48 kHz · stereo");

    click("runDiagnostics");
    // The run takes two seconds, so half a second lands inside it, and the 3 s further on lie past
    // its end.
    advance(500ms);
    EXPECT_EQ(textOf("runDiagnostics"), "Running…");
    EXPECT_FALSE(item("runDiagnostics").isEnabled());
    EXPECT_EQ(textOf("verdictRow/title"), "Checking…");
    for (const char* stop : {"stop:apps", "stop:engine", "stop:protection", "stop:output"})
        EXPECT_EQ(valueOf(stop), "Checking…") << stop;

    advance(3s);
    // The report is dereferenced on the next line, so the test has to stop here if there is none.
    ASSERT_TRUE(audio().status().diagnosticsReport());
    // The number of checks is taken from the report and not written out, so the expected sentences
    // and the number of bars follow when a stage is added or removed.
    const auto stages = static_cast<int>(audio().status().diagnosticsReport()->stages.size());
    EXPECT_EQ(textOf("runDiagnostics"), "Run Diagnostics");
    EXPECT_EQ(textOf("verdictRow/title"), "Healthy");
    // The time of day differs from run to run, so only its shape is matched.
    const QRegularExpression passed(QStringLiteral("All %1 checks passed today at \\d\\d:\\d\\d\\.").arg(stages));
    EXPECT_TRUE(passed.match(textOf("verdictRow/detail")).hasMatch()) << textOf("verdictRow/detail").toStdString();
    EXPECT_EQ(item("checkMarks").childItems().size() - 1, stages) << "a bar for each check, beside its repeater";
    EXPECT_TRUE(passed.match(accessible("checkMarks").text(QAccessible::Name)).hasMatch());

    click("copyReport");
    EXPECT_EQ(textOf("copyReport"), "Copied");
    for (const CaptureStageReport& stage : audio().status().diagnosticsReport()->stages)
        EXPECT_THAT(clipboard, HasSubstr(stage.detail));
    EXPECT_THAT(clipboard, HasSubstr(speakers.name()));

    // Copied shows until 1.6 s after the last click.
    advance(1s);
    // The second click comes 1 s after the first. At the next check 2 s have passed since the
    // first click but 1 s since the second, so Copied can remain only if the second click began
    // the wait again. Another 700 ms makes 1.7 s, just past the 1.6 s limit.
    click("copyReport");
    advance(1s);
    EXPECT_EQ(textOf("copyReport"), "Copied");
    advance(700ms);
    EXPECT_EQ(textOf("copyReport"), "Copy Report");
}

TEST_F(Settings, AFailedCheckNeedsALookAndNamesItsStopUnlessTheEqualizerIsBypassed) {
    openSettings();
    click("runDiagnostics");
    advance(500ms);
    // The cycle is dropped half a second into the run, so the run itself has to catch it. One
    // check fails, and it belongs to the engine stop; the apps stop keeps its usual text and
    // colour.
    system.dropCycle();
    advance(3s);
    ASSERT_TRUE(audio().status().diagnosticsReport());
    const auto stages = static_cast<int>(audio().status().diagnosticsReport()->stages.size());
    EXPECT_EQ(textOf("verdictRow/title"), "Needs a look");
    EXPECT_EQ(item("verdictRow/title").property("color").value<QColor>(), StudioPalette::danger);
    const QRegularExpression failed(QStringLiteral("1 of %1 checks failed today at \\d\\d:\\d\\d\\.").arg(stages));
    EXPECT_TRUE(failed.match(textOf("verdictRow/detail")).hasMatch()) << textOf("verdictRow/detail").toStdString();
    EXPECT_EQ(valueOf("stop:engine"), "Audio dropped out");
    EXPECT_EQ(valueColorOf("stop:engine"), StudioPalette::danger);
    EXPECT_EQ(valueOf("stop:apps"), "All at one volume");
    EXPECT_EQ(valueColorOf("stop:apps"), StudioPalette::settingsDetail);
    const auto bars = item("checkMarks").childItems();
    // The repeater among the children has no color property, so it yields an invalid QColor, which
    // never equals the danger colour and is not counted.
    const auto red = std::ranges::count_if(
        bars, [](const QQuickItem* bar) { return bar->property("color").value<QColor>() == StudioPalette::danger; });
    EXPECT_EQ(red, 1);

    // Off wins over the check that has just failed, both in the verdict and at the engine stop,
    // where Bypassed replaces the name of the failure.
    audio().curve().setEnabled(false);
    advance();
    EXPECT_EQ(textOf("verdictRow/title"), "Off");
    EXPECT_EQ(textOf("verdictRow/detail"), "Your Mac plays its own sound. Mixer volumes still apply.");
    EXPECT_EQ(valueOf("stop:engine"), "Bypassed");
    EXPECT_EQ(valueOf("stop:protection"), "Bypassed");
}

TEST_F(Settings, TheLinksOpenThroughTheControllerAndSwitchingSectionsEndsAShortcutRecording) {
    openSettings();
    click("rail:Support");
    EXPECT_EQ(item("emailSupport").property("help").toString(), "Opens Mail to support@example.invalid");
    click("emailSupport");
    click("joinChat");
    click("rail:Privacy");
    click("privacyNotice");
    // The links are indexed below, so a wrong number has to end the test here.
    ASSERT_EQ(openedLinks.size(), 3);
    EXPECT_THAT(openedLinks[0], testing::StartsWith("mailto:support@example.invalid?subject=Lumaquintrel%20"));
    EXPECT_EQ(openedLinks[1], "https://example.invalid/chat");
    EXPECT_EQ(openedLinks[2], "https://example.invalid/privacy");

    navigation().setShortcutRecording({});
    click("rail:General");
    EXPECT_FALSE(navigation().shortcutRecording());
    navigation().setShortcutRecording({});
    navigation().requestPage(StudioPage::equalizer);
    advance();
    EXPECT_FALSE(navigation().shortcutRecording());
}

TEST_F(Settings, ThePreviewRunRecordsTheLinksAndTheAgreementsDoneAndOpensNothing) {
    // Set before the page opens, so that it is in force from the first click.
    options.recordsSystemDeviceWrites = true;
    openSettings();
    click("rail:Support");
    click("joinChat");
    click("rail:Privacy");
    click("privacyNotice");
    // The sheet is opened through the page's own presenter, which must stay a QObject descendant
    // of settingsPage for findChild to reach it.
    item("settingsPage").findChild<SettingsPagePresenter*>()->showLicense();
    click("licenseDone");
    using Kind = RecordedPreviewAction::Kind;
    // ElementsAre fixes the order and allows no extra entry, so showing the license must not be
    // recorded; only closing it with Done is.
    EXPECT_THAT(audio().recordedPreviewActions(),
                testing::ElementsAre(RecordedPreviewAction{Kind::openLink, "https://example.invalid/chat"},
                                     RecordedPreviewAction{Kind::openLink, "https://example.invalid/privacy"},
                                     RecordedPreviewAction{Kind::licenseDone}));
    EXPECT_THAT(openedLinks, testing::IsEmpty());
    // The sheet may take a moment to go, so the test waits for it.
    EXPECT_TRUE(waitUntil([&] { return !isShown("licenseSettingsSheet"); }));
}

TEST_F(Settings, TheUpdatesSectionFollowsTheUpdaterAndAsksItForChecks) {
    openSettings();
    click("rail:Updates");
    // Until updates.start() is called the section points to the License Agreement, and the toggle
    // is both off and disabled.
    EXPECT_EQ(textOf("automaticRow/detail"), "After the License Agreement");
    EXPECT_EQ(textOf("versionRow/detail"), "After the License Agreement");
    EXPECT_FALSE(item("automaticToggle").isEnabled());
    EXPECT_FALSE(item("automaticToggle").property("isOn").toBool());
    EXPECT_THAT(textOf("versionRow/title").toStdString(), testing::StartsWith("Version "));

    updates.start();
    advance();
    EXPECT_TRUE(item("automaticToggle").property("isOn").toBool());
    EXPECT_EQ(textOf("automaticRow/detail"), "Checks once a day.");
    EXPECT_EQ(textOf("versionRow/detail"), "Not asked yet");
    EXPECT_FALSE(item("checkForUpdates").isEnabled()) << "the updater allows no check yet";

    click("automaticToggle");
    EXPECT_FALSE(updater->isAutomatic);
    // The click has reached the updater by now, but the page is read only after tell() passes on
    // the new state and advance() lets it arrive.
    updater->tell();
    advance();
    EXPECT_FALSE(item("automaticToggle").property("isOn").toBool());
    EXPECT_EQ(textOf("automaticRow/detail"), "You won’t hear about new versions or fixes until you check.");
    EXPECT_EQ(textOf("versionRow/detail"), "Only when you check");

    updater->canCheck = true;
    updater->tell();
    // With an update waiting, the button changes its words but not its way: the click below still
    // arrives at the updater as one check by the user.
    updates.willShowUpdate(false);
    advance();
    EXPECT_EQ(textOf("checkForUpdates"), "Update Available…");
    click("checkForUpdates");
    EXPECT_EQ(updater->userChecks, 1);
}

TEST_F(Settings, AYesToSharingCanBeTakenBackWithoutAutomaticChecksButANewOneNeedsThem) {
    updates.start();
    usage.setUsageAnswer(UsageAnswer::yes);
    openSettings();
    click("rail:Privacy");
    EXPECT_TRUE(item("usageToggle").property("isOn").toBool());
    ASSERT_EQ(usage.crashAnswer(), UsageAnswer::no) << "a first yes to usage alone is a no to crash reports";
    EXPECT_FALSE(item("crashOnlyToggle").property("isOn").toBool());
    EXPECT_TRUE(item("crashOnlyToggle").isEnabled());

    // The same loss of automatic checks treats the two toggles differently, because usage holds a
    // yes and crash reports hold a no.
    updater->isAutomatic = false;
    updater->tell();
    advance();
    EXPECT_EQ(textOf("usageRow/detail"), "Needs automatic update checks.");
    EXPECT_TRUE(item("usageToggle").isEnabled()) << "a yes can be taken back";
    EXPECT_FALSE(item("crashOnlyToggle").isEnabled()) << "a new yes needs automatic checks";
    // Taking the yes back locks the toggle, since turning it on again would be a new yes.
    click("usageToggle");
    EXPECT_EQ(usage.answer(), UsageAnswer::no);
    EXPECT_FALSE(item("usageToggle").isEnabled());

    // The Sound section's crash reports are the same answer as the Privacy section's.
    updater->isAutomatic = true;
    // Automatic checks have to be back before crashToggle is clicked, because that click gives a
    // new yes.
    updater->tell();
    click("rail:Sound");
    EXPECT_EQ(textOf("crashRow/title"), "Send crash reports automatically");
    click("crashToggle");
    EXPECT_EQ(usage.crashAnswer(), UsageAnswer::yes);
    click("rail:Privacy");
    EXPECT_TRUE(item("crashOnlyToggle").property("isOn").toBool());
}

// Holds no expectation of its own: it brings the page into a series of states and calls
// screenshot() for each.
TEST_F(Settings, LooksFinishedAtBothSizesWhileMusicPlays) {
    // Set before updates.start(), so that the updater begins with checks allowed and its last
    // check three hours back.
    updaterState = {.canCheck = true, .lastCheck = scheduler.wallTime() - 3h};
    updates.start();
    usage.setCrashAnswer(UsageAnswer::yes);
    openSettings();
    click("runDiagnostics");
    // Lets the run finish, so that the pictures of the Sound section are taken with a report.
    advance(3s);
    // The smaller size comes last and stays in force, so the pictures after the loop, named 1031,
    // match their names.
    for (const QSize size : {QSize{1194, 834}, QSize{1031, 720}}) {
        resizeTo(size);
        for (const char* section : {"Sound", "Updates", "Privacy", "Support"}) {
            click(QStringLiteral("rail:%1").arg(section));
            advance();
            screenshot(QStringLiteral("settings-%1-%2").arg(QString(section).toLower()).arg(size.width()));
        }
    }
    // Support was clicked last, so Up moves the keyboard focus to Privacy while the pointer rests
    // on About. The picture then holds a focused row and a hovered one together.
    key(Qt::Key_Up);
    moveTo(at("rail:About"));
    advance();
    screenshot("settings-rail-focus-1031");

    click("rail:Sound");
    click("copyReport");
    click("runDiagnostics");
    advance(500ms);
    // Dropping the cycle during the run serves both pictures: the first still shows the run going
    // on, and the second shows its failed result.
    system.dropCycle();
    screenshot("settings-running-1031");
    advance(3s);
    screenshot("settings-failed-1031");
}

}  // namespace
}  // namespace lq
