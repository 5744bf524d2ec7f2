/*
 * Runs the status item controller against a fake tray and checks what a user would see there: menu
 * titles, tool tip, mark, wave and notices. The fixture builds the update controller and the
 * status item on first use, so a test first sets the tray, the wave mode or the agreement, then
 * calls `statusItem()`. After that a test acts through the tray, the audio, the host or the
 * updater, moves time on with `scheduler`, and reads the result back from the tray and the
 * controller.
 */
#include "Lumaquintrel/App/StatusItem/StatusIcon.h"
#include "Lumaquintrel/App/StatusItem/StatusItemController.h"
#include "Lumaquintrel/Updates/UpdateController.h"
#include "support/Desktop/FakeTray.h"
#include "support/Studio/StudioTest.h"
#include "support/Update/FakeUpdater.h"

#include <gmock/gmock.h>

namespace lq {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Kind = StudioNotice::Kind;

class StatusItem : public StudioTest {
protected:
    FakeTray tray;
    /// Whether this build has an updater, which is then made by `menuUpdates().start()`.
    bool updaterMayRun = false;
    // Not owned, and null until the factory in `menuUpdates()` has run, so it may be used only
    // after `start()`.
    FakeUpdater* menuUpdater = nullptr;

    // `updaterMayRun` is read once, at the first call; setting it later changes nothing.
    UpdateController& menuUpdates() {
        if (!menuUpdates_) {
            menuUpdates_.emplace(updaterMayRun, [this](UpdaterDelegate&) {
                // The plain pointer is taken before ownership leaves with the return, since `made`
                // is empty afterwards.
                auto made = std::make_unique<FakeUpdater>();
                menuUpdater = made.get();
                return made;
            });
        }
        return *menuUpdates_;
    }

    // The first call also makes the update controller through `menuUpdates()`, so `updaterMayRun`
    // has to be set before either of them is called.
    StatusItemController& statusItem() {
        if (!statusItem_) {
            statusItem_.emplace(StatusItemServices{.scheduler = scheduler,
                                                   .tray = tray,
                                                   .meters = audio().meters(),
                                                   .status = audio().status(),
                                                   .pipeline = audio().pipeline(),
                                                   .signals = audio(),
                                                   .welcome = welcome(),
                                                   .updates = menuUpdates(),
                                                   .studio = studio(),
                                                   .host = host});
        }
        return *statusItem_;
    }

    // A title that is not in the menu gives false just as an item without an action does, so a
    // test that must tell them apart checks `tray.titles()` too.
    [[nodiscard]] bool canChoose(const std::string& title) const {
        const auto item = tray.item(title);
        return item && item->action;
    }

    /// Counts the output scope's blocks, which only a wave or an open Studio asks for.
    int appendsDuring(Duration duration) {
        int appends = 0;
        // The handler writes to a local by reference, so the subscription must not outlive this
        // call.
        const Subscription counting = audio().meters().outputScope().onAppend.connect([&] { ++appends; });
        scheduler.advance(duration);
        return appends;
    }

    // Members are destroyed in reverse order: the status item goes first, while the update
    // controller and the tray it was given still exist.
    std::optional<UpdateController> menuUpdates_;
    std::optional<StatusItemController> statusItem_;
};

TEST_F(StatusItem, BeforeTheAgreementItsMenuSaysWhatWaitsAndNothingIsTouched) {
    welcome().launch();
    statusItem();
    scheduler.advance(1s);
    EXPECT_THAT(tray.titles(), ElementsAre("Open Studio", "Settings…", "", "Restart Audio (License Agreement needed)",
                                           "Check for Updates (not in this build)", "", "Quit Lumaquintrel"));
    EXPECT_FALSE(canChoose("Restart Audio (License Agreement needed)"));
    EXPECT_FALSE(canChoose("Check for Updates (not in this build)"));
    EXPECT_EQ(statusItem().mark(), MenuBarMark::notWorking);
    // Without a process tap no other program's sound has been captured, even after a second in
    // which delayed work could have run.
    EXPECT_EQ(system.callCount(AudioCall::createProcessTap), 0);
}

TEST_F(StatusItem, ItsUpdateItemSaysWhatTheUpdaterCanDo) {
    updaterMayRun = true;
    welcome().launch();
    statusItem();
    EXPECT_FALSE(canChoose("Check for Updates (License Agreement needed)"));

    menuUpdates().start();
    EXPECT_FALSE(canChoose("Check for Updates…")) << "not before the updater allows it";
    // The new value is set before `tell()`, so whoever is told reads the updated state.
    menuUpdater->canCheck = true;
    menuUpdater->tell();
    tray.choose("Check for Updates…");
    EXPECT_EQ(menuUpdater->userChecks, 1);

    // An announced update changes the item's title, but choosing it still ends in a user's check,
    // which takes the count from 1 to 2.
    menuUpdates().willShowUpdate(false);
    tray.choose("Update Available…");
    EXPECT_EQ(menuUpdater->userChecks, 2);
}

TEST_F(StatusItem, ItsMenuOpensTheStudioItsSettingsAndQuits) {
    start();
    statusItem();
    EXPECT_EQ(statusItem().mark(), MenuBarMark::working);
    EXPECT_THAT(tray.toolTip, HasSubstr("Equalizer On"));

    tray.choose("Settings…");
    drive(*studio().window());
    EXPECT_EQ(navigation().currentPage(), StudioPage::settings);
    // Closed again so that the click below has to open the Studio itself rather than find it open.
    studio().close();
    settle();

    tray.clicked();
    drive(*studio().window());
    EXPECT_TRUE(find("header"));

    int quits = 0;
    const Subscription quitting = host.quitRequested.connect([&] { ++quits; });
    tray.choose("Quit Lumaquintrel");
    EXPECT_EQ(quits, 1);
}

TEST_F(StatusItem, TheMarkAndTheNoticeFollowTheSound) {
    start();
    statusItem();
    audio().curve().setEnabled(false);
    EXPECT_EQ(statusItem().mark(), MenuBarMark::notWorking);
    audio().curve().setEnabled(true);
    EXPECT_EQ(statusItem().mark(), MenuBarMark::working);

    const QImage working = tray.icon.pixmap(statusIconSide).toImage();
    // Samples that are not numbers bring the audio to a stop, which raises the notice awaited
    // next.
    player.play(Sound([](double, int) { return std::numeric_limits<float>::quiet_NaN(); }));
    ASSERT_TRUE(scheduler.advanceUntil(
        [&] { return audio().status().notice() && audio().status().notice()->kind == Kind::audioStopped; }));
    EXPECT_EQ(statusItem().mark(), MenuBarMark::failure);
    EXPECT_NE(tray.icon.pixmap(statusIconSide).toImage(), working);
    // Copied while the notice exists; the restart below clears it.
    const std::string title(audio().status().notice()->title());
    EXPECT_EQ(tray.titles().at(0), title);
    EXPECT_THAT(tray.toolTip, HasSubstr(title));

    // The good tone has to play before the restart, or the restarted audio would meet the same bad
    // samples.
    player.play(tone);
    tray.choose("Restart Audio");
    settle();
    EXPECT_EQ(audio().status().notice(), std::nullopt);
    EXPECT_EQ(statusItem().mark(), MenuBarMark::working);
    EXPECT_EQ(tray.titles().at(0), "Open Studio");
    EXPECT_NEAR(heardDB(speakers), 0, 0.1);
}

TEST_F(StatusItem, ItsMarkIsDrawnOnlyForATrayThatIsThereAndAsItIsThen) {
    // Icons have no equality of their own, so both sides are rendered at one size and compared as
    // images.
    const auto picture = [](const QIcon& icon) { return icon.pixmap(statusIconSide).toImage(); };
    const auto pictureOf = [&](MenuBarMark mark) { return picture(QPixmap::fromImage(statusIconImage(mark))); };
    // With the wave on, its frames could set icons too and blur the counts below.
    audio().meters().setMenuBarWaveMode(MenuBarWaveMode::off);
    tray.hasTray = false;
    start();
    statusItem();
    audio().curve().setEnabled(false);
    EXPECT_EQ(tray.iconsSet, 0);

    tray.setShown(true);
    EXPECT_EQ(tray.iconsSet, 1);
    EXPECT_EQ(picture(tray.icon), pictureOf(MenuBarMark::notWorking));

    tray.setShown(false);
    // The mark changes while no tray is there: the count stays at 1, and the tray's return draws
    // once, with the current mark.
    audio().curve().setEnabled(true);
    EXPECT_EQ(tray.iconsSet, 1);
    tray.setShown(true);
    EXPECT_EQ(tray.iconsSet, 2);
    EXPECT_EQ(picture(tray.icon), pictureOf(MenuBarMark::working));
}

TEST_F(StatusItem, TheWaveMovesAtATraysPaceAndCostsNothingWhereItCannotBeSeen) {
    audio().meters().setMenuBarWaveMode(MenuBarWaveMode::on);
    player.play(tone);
    start();
    statusItem();
    scheduler.advance(1s);
    ASSERT_TRUE(statusItem().isWaveMoving());
    const int before = statusItem().waveFramesDrawn();
    scheduler.advance(3s);
    // Whole-number division: 45 frames in 3 s give 15, and anything from 42 to 50 frames passes.
    const int perSecond = (statusItem().waveFramesDrawn() - before) / 3;
    EXPECT_GE(perSecond, 14);
    EXPECT_LE(perSecond, 16);

    const auto expectStill = [&](const char* why) {
        SCOPED_TRACE(why);
        EXPECT_FALSE(statusItem().isWaveActive());
        const int drawn = statusItem().waveFramesDrawn();
        // This call also lets the 2 s pass between the two frame counts.
        EXPECT_EQ(appendsDuring(2s), 0);
        EXPECT_EQ(statusItem().waveFramesDrawn(), drawn);
    };
    tray.setShown(false);
    expectStill("no tray");
    tray.setShown(true);
    // Blocks flow again, so the zero before came from the missing tray and not from a counter that
    // hears nothing.
    EXPECT_GT(appendsDuring(1s), 0);

    host.setAccessibility({.reducesMotion = true});
    expectStill("Reduce Motion");
    host.setAccessibility({});
    audio().meters().setMenuBarWaveMode(MenuBarWaveMode::off);
    expectStill("switched off");
    audio().meters().setMenuBarWaveMode(MenuBarWaveMode::on);
    scheduler.advance(1s);
    ASSERT_TRUE(statusItem().isWaveMoving());

    // In silence the pluck is drawn, then the plain mark once; after the hold time nothing runs.
    player.holdStreamOpen();
    // At 3 s of silence the last frame is already drawn though the wave still counts as moving; by
    // 9 s it has stopped without drawing another.
    scheduler.advance(3s);
    const int drawn = statusItem().waveFramesDrawn();
    EXPECT_TRUE(statusItem().isWaveMoving());
    scheduler.advance(6s);
    EXPECT_FALSE(statusItem().isWaveMoving());
    EXPECT_EQ(statusItem().waveFramesDrawn(), drawn);
}

}  // namespace
}  // namespace lq
