/*
 * Drives the About section through clicks, hovering and keys, following an uninstall from its row
 * through the confirmation to the helper and the request to quit. A test that needs a removable
 * installation calls installAs before openAbout. The helper is a real script that leaves its
 * traces as files in the temporary home, while the window runs on a virtual clock, so its answers
 * are awaited with waitFor or waitUntil.
 */
#include "Lumaquintrel/DivuduvoControls/Look/StudioPalette.h"
#include "support/Studio/StudioTest.h"

#include <fmt/format.h>
#include <unistd.h>

namespace lq {
namespace {

namespace fs = std::filesystem;

/// The About section, over a stand-in for the helper: a script that notes its arguments and what it is told.
class About : public StudioTest {
protected:
    // The login item starts out enabled so that a test can tell an uninstall that unregistered it
    // from one that left it alone.
    About() {
        host.setAccessibility({.reducesMotion = true});
        loginItem->current = LoginItem::Status::enabled;
        quits = host.quitRequested.connect([this] { ++quitRequests; });
    }

    /// The program counts as an installation from the Studio's first opening on; `body` is what the helper does.
    void installAs(const std::string& body) {
        // The script changes into the home first, so the relative names "arguments" and "received"
        // land where the tests look. It notes its arguments before `body` runs, so that file
        // appears even when the body fails.
        const fs::path script = home.write(
            "helper", fmt::format("#!/bin/sh\ncd \"{}\"\necho \"$@\" > arguments\n{}\n", home.path().native(), body));
        // The script is started as a program, so it needs the execute bit; the owner keeps write
        // access, as a later installAs writes it again.
        fs::permissions(script, fs::perms::owner_all);
        // This replaces the options as a whole, so a test with its own isRemovable has to set it
        // after installAs.
        uninstallOptions = {.isRemovable = [] { return true; }, .program = script};
    }

    void openAbout() {
        open(StudioPage::settings);
        click("rail:About");
        advance();
    }

    [[nodiscard]] QColor uninstallTitleColor() {
        return item("uninstall/buttonTitle").property("color").value<QColor>();
    }
    // An item that does not exist and one that is merely hidden both count as not shown.
    [[nodiscard]] bool isShown(const QString& path) {
        const QQuickItem* found = find(path);
        return found != nullptr && found->isVisible();
    }
    /// Runs the virtual clock until the helper's answer has come and been acted on, for a minute at most.
    bool waitFor(const std::function<bool()>& isDone) {
        // 600 turns of 100 ms make the minute. The condition is tested before each turn, so one
        // that already holds costs no virtual time.
        for (int turn = 0; turn < 600 && !isDone(); ++turn)
            advance(100ms);
        return isDone();
    }

    int quitRequests = 0;
    // Declared after the counter that its callback raises, so it is destroyed before it.
    Subscription quits;
};

TEST_F(About, TheBuildTreesProgramOffersNoUninstallAndSaysToMoveItFirst) {
    openAbout();
    EXPECT_EQ(item("aboutVersion").property("text").toString().left(8), "Version ");
    EXPECT_FALSE(item("uninstall").isEnabled());
    EXPECT_EQ(item("uninstall").property("help").toString(), "Move Lumaquintrel to Applications first");
    // Hovering colours the title as a danger only when the row can be used; here it must not.
    moveTo(at("uninstall"));
    settle();
    EXPECT_NE(uninstallTitleColor(), StudioPalette::danger);
    click("uninstall");
    EXPECT_FALSE(isShown("uninstallConfirmation"));

    EXPECT_EQ(item("leaveTip").property("help").toString(), "Opens the tip page in your browser");
    click("leaveTip");
    EXPECT_EQ(openedLinks, std::vector<std::string>{"https://example.invalid/tip"});
    // The second reading shows that the sheet opens again after it was closed.
    for (int reading = 0; reading < 2; ++reading) {
        click("showLicense");
        EXPECT_TRUE(isShown("licenseSettingsSheet"));
        click("licenseDone");
        advance();
        EXPECT_FALSE(isShown("licenseSettingsSheet"));
    }
}

TEST_F(About, EscapeAndReturnCancelAndOnlyAClickOnUninstallReleasesTheHelperAndQuits) {
    installAs("printf 'armed\\n'; cat > received");
    openAbout();
    EXPECT_EQ(item("uninstall").property("help").toString(), "Remove Lumaquintrel from this Mac");
    moveTo(at("uninstall"));
    settle();
    EXPECT_EQ(uninstallTitleColor(), StudioPalette::danger);

    // Return cancels just as Escape does, so confirming takes a click on the button.
    for (const Qt::Key answer : {Qt::Key_Escape, Qt::Key_Return}) {
        click("uninstall");
        ASSERT_TRUE(isShown("uninstallConfirmation"));
        EXPECT_EQ(item("uninstallConfirmation").property("title").toString(), "Uninstall Lumaquintrel?");
        key(answer);
        advance();
        EXPECT_FALSE(isShown("uninstallConfirmation"));
    }
    EXPECT_FALSE(fs::exists(home / "arguments")) << "no helper was started";

    click("uninstall");
    screenshot("about-uninstall-confirmation");
    click("confirmUninstall");
    ASSERT_TRUE(waitFor([&] { return quitRequests > 0; }));
    // The helper is handed the process ID of the running program, which here is the test itself.
    EXPECT_EQ(contentsOf(home / "arguments"), fmt::format("--uninstall-helper {}\n", ::getpid()));
    EXPECT_EQ(loginItem->current, LoginItem::Status::notRegistered);
    // The shell creates "received" before "go" arrives, so the content is awaited as well as the
    // file.
    EXPECT_TRUE(waitUntil([&] { return fs::exists(home / "received") && contentsOf(home / "received") == "go\n"; }));
    EXPECT_EQ(quitRequests, 1);
}

TEST_F(About, WhetherItCanBeRemovedIsReadAgainWhenThePointerReachesTheRow) {
    installAs("printf 'armed\\n'; cat > received");
    bool isRemovable = false;
    uninstallOptions.isRemovable = [&] { return isRemovable; };
    openAbout();
    EXPECT_FALSE(item("uninstall").isEnabled());

    isRemovable = true;
    moveTo(at("uninstall"));
    settle();
    EXPECT_TRUE(item("uninstall").isEnabled()) << "moved to where it can be removed";
    EXPECT_EQ(item("uninstall").property("help").toString(), "Remove Lumaquintrel from this Mac");

    // The pointer leaves the row first, so the click has to reach it anew and meets the changed
    // answer, although the row was last shown enabled.
    moveTo(at("showLicense"));
    isRemovable = false;
    click("uninstall");
    advance();
    EXPECT_FALSE(isShown("uninstallConfirmation"));
    EXPECT_FALSE(item("uninstall").isEnabled());
}

// The first script prints something other than "armed" and ends, which counts as a failure. The
// second installAs puts new content at the same path, so the retry works with the Studio still
// open.
TEST_F(About, AHelperThatIsNotReadyIsToldAndALaterTryCanSucceed) {
    installAs("echo hello");
    openAbout();
    click("uninstall");
    click("confirmUninstall");
    ASSERT_TRUE(waitFor([&] { return isShown("alert"); }));
    EXPECT_EQ(item("alert").property("title").toString(), "Lumaquintrel couldn’t uninstall");
    EXPECT_EQ(item("alertMessage").property("text").toString(), "Nothing was removed. Please try again.");
    screenshot("about-uninstall-failure");
    click("alertOK");
    advance();
    EXPECT_FALSE(isShown("alert"));
    EXPECT_EQ(loginItem->current, LoginItem::Status::enabled) << "the login item is left as it was";

    // The same program, now ready in time.
    installAs("printf 'armed\\n'; cat > received");
    click("uninstall");
    click("confirmUninstall");
    EXPECT_TRUE(waitFor([&] { return quitRequests > 0; }));
}

TEST_F(About, ThePreviewRunOnlyRecordsAConfirmedUninstall) {
    options.recordsSystemDeviceWrites = true;
    installAs("printf 'armed\\n'");
    openAbout();
    click("uninstall");
    click("confirmUninstall");
    // A second of virtual time passes, so a helper or a request to quit would have had its chance
    // before both are ruled out.
    advance(1s);
    const std::vector<RecordedPreviewAction> recorded{{.kind = RecordedPreviewAction::Kind::uninstall, .url = {}}};
    EXPECT_EQ(audio().recordedPreviewActions(), recorded);
    EXPECT_FALSE(fs::exists(home / "arguments"));
    EXPECT_EQ(quitRequests, 0);
}

TEST_F(About, LooksFinishedAtBothSizes) {
    installAs("printf 'armed\\n'");
    openAbout();
    for (const QSize size : {QSize{1194, 834}, QSize{1031, 720}}) {
        resizeTo(size);
        advance();
        screenshot(QStringLiteral("settings-about-%1").arg(size.width()));
    }
}

}  // namespace
}  // namespace lq
