#include "CaptureCore/Pipeline/CapturePipeline.h"
#include "Lumaquintrel/DivuduvoControls/Look/StudioPalette.h"
#include "support/Studio/StudioTest.h"

#include <QRegularExpression>

namespace lq {
namespace {

using testing::HasSubstr;

class Settings : public StudioTest {
protected:
    Settings() { host.setAccessibility({.reducesMotion = true}); }

    void openSettings() {
        player.play(tone);
        open(StudioPage::settings);
        advance(1s);
    }

    [[nodiscard]] QString textOf(const QString& path) { return item(path).property("text").toString(); }
    [[nodiscard]] QString title() {
        const QQuickItem* line = find("settingsTitle");
        return line && line->isVisible() ? line->property("text").toString() : QString{};
    }
    [[nodiscard]] QColor outlineOf(const QString& row) {
        return item(row + "/plate").property("strokeColor").value<QColor>();
    }
    [[nodiscard]] bool isShown(const QString& path) {
        const QQuickItem* found = find(path);
        return found && found->isVisible();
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

    // Each visit to the page starts afresh, at Sound.
    click("rail:Support");
    navigation().requestPage(StudioPage::mixer);
    advance();
    navigation().requestPage(StudioPage::settings);
    advance();
    EXPECT_EQ(title(), "Sound");
}

TEST_F(Settings, AHealthyVerdictIsGreyWhileTheEqualizerIsOffAndDropoutsNeedALookUntilThePageCloses) {
    openSettings();
    click("rail:General");
    audio().setEnabled(false);
    advance();
    EXPECT_EQ(textOf("rail:Sound/verdict"), "Off");
    EXPECT_EQ(item("rail:Sound/verdict").property("color").value<QColor>(), StudioPalette::textTertiary);
    audio().setEnabled(true);
    audio().beginBypassAudition();
    advance();
    EXPECT_EQ(textOf("rail:Sound/verdict"), "Healthy");
    EXPECT_EQ(item("rail:Sound/verdict").property("color").value<QColor>(), StudioPalette::inactive);
    audio().endBypassAudition();

    click("rail:Sound");
    system.dropCycle();
    advance(1s);
    EXPECT_EQ(textOf("verdictRow/title"), "Needs a look");
    EXPECT_EQ(item("verdictRow/title").property("color").value<QColor>(), StudioPalette::caution);
    EXPECT_THAT(textOf("verdictRow/detail").toStdString(), HasSubstr("Audio dropped out once since "));
    EXPECT_EQ(valueOf("count:dropouts"), "1");
    EXPECT_EQ(valueColorOf("count:dropouts"), StudioPalette::caution);

    navigation().requestPage(StudioPage::mixer);
    advance();
    EXPECT_FALSE(audio().soundTrouble()) << "the page's tracking ends with it";
    EXPECT_EQ(audio().soundVerdict(), SoundVerdict::healthy);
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
    advance(500ms);
    EXPECT_EQ(textOf("runDiagnostics"), "Running…");
    EXPECT_FALSE(item("runDiagnostics").isEnabled());
    EXPECT_EQ(textOf("verdictRow/title"), "Checking…");
    for (const char* stop : {"stop:apps", "stop:engine", "stop:protection", "stop:output"})
        EXPECT_EQ(valueOf(stop), "Checking…") << stop;

    advance(3s);
    ASSERT_TRUE(audio().diagnosticsReport());
    const auto stages = static_cast<int>(audio().diagnosticsReport()->stages.size());
    EXPECT_EQ(textOf("runDiagnostics"), "Run Diagnostics");
    EXPECT_EQ(textOf("verdictRow/title"), "Healthy");
    const QRegularExpression passed(QStringLiteral("All %1 checks passed today at \\d\\d:\\d\\d\\.").arg(stages));
    EXPECT_TRUE(passed.match(textOf("verdictRow/detail")).hasMatch()) << textOf("verdictRow/detail").toStdString();
    EXPECT_EQ(item("checkMarks").childItems().size() - 1, stages) << "a bar for each check, beside its repeater";
    EXPECT_TRUE(passed.match(accessible("checkMarks").text(QAccessible::Name)).hasMatch());

    click("copyReport");
    EXPECT_EQ(textOf("copyReport"), "Copied");
    for (const CaptureStageReport& stage : audio().diagnosticsReport()->stages)
        EXPECT_THAT(clipboard, HasSubstr(stage.detail));
    EXPECT_THAT(clipboard, HasSubstr(speakers.name()));

    // Copied shows until 1.6 s after the last click.
    advance(1s);
    click("copyReport");
    advance(1s);
    EXPECT_EQ(textOf("copyReport"), "Copied");
    advance(700ms);
    EXPECT_EQ(textOf("copyReport"), "Copy Report");
}

TEST_F(Settings, TheLinksOpenThroughTheControllerAndSwitchingSectionsEndsAShortcutRecording) {
    openSettings();
    click("rail:Support");
    EXPECT_EQ(item("emailSupport").property("help").toString(), "Opens Mail to support@example.invalid");
    click("emailSupport");
    click("joinChat");
    click("rail:Privacy");
    click("privacyNotice");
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

TEST_F(Settings, LooksFinishedAtBothSizesWhileMusicPlays) {
    openSettings();
    click("runDiagnostics");
    advance(3s);
    for (const QSize size : {QSize{1194, 834}, QSize{1031, 720}}) {
        resizeTo(size);
        for (const char* section : {"Sound", "Updates", "Privacy", "Support"}) {
            click(QStringLiteral("rail:%1").arg(section));
            advance();
            screenshot(QStringLiteral("settings-%1-%2").arg(QString(section).toLower()).arg(size.width()));
        }
    }
}

}  // namespace
}  // namespace lq
