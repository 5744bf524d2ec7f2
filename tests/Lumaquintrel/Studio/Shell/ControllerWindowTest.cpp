/*
 * Drives the Studio window through its whole life: opening, hiding, resizing, closing and
 * reopening, with the keys that it handles itself. Several tests close the window, let virtual
 * time pass and check that meters, drawings, fonts and pool threads are gone, then reopen it to
 * see them come back. A window made by show() is handed to drive() before the test goes on with
 * it. Sizes are checked against a simulated screen area, and undo by the sound that arrives at the
 * speakers.
 */
#include "Lumaquintrel/DivuduvoControls/Look/StudioFont.h"
#include "support/Studio/StudioTest.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>

namespace lq {
namespace {

using StudioWindow = StudioTest;

/// The threads of the toolkit's shared pool, which the kernel knows by the name that the pool gives them.
int pooledThreads() {
    // Each entry under /proc/self/task is one thread of this process. The kernel keeps at most 15
    // characters of a thread's name, and "Thread (pooled)" has exactly 15, so it can be compared
    // whole. A thread that ends before its name is read leaves the string empty and is not
    // counted.
    int count = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::string name;
        std::getline(std::ifstream(task.path() / "comm"), name);
        count += name == "Thread (pooled)";
    }
    return count;
}

TEST_F(StudioWindow, ClosingEndsWhatOnlyAnOpenStudioNeedsAndTheNextOneStartsAfresh) {
    open(StudioPage::devices);
    EXPECT_EQ(navigation().currentPage(), StudioPage::devices);
    audio().meters().setMetersActive(true);
    audio().meters().setSpectrumVisible(true);
    audio().curve().beginBypassAudition();
    navigation().setShortcutRecording({});

    click("close");
    EXPECT_EQ(studio().window(), nullptr);
    advance(1s);
    // The visibility flag stays set with no window open, so it cannot tell that the meters have
    // stopped; their own flags are checked instead.
    EXPECT_TRUE(audio().meters().isStudioVisible());
    EXPECT_FALSE(audio().meters().isMetersActive() || audio().meters().isSpectrumVisible() ||
                 audio().curve().isAuditioningBypass());
    EXPECT_FALSE(navigation().shortcutRecording());

    openWithoutStarting();
    // No time passes between this close and the next show, unlike after the click above, so the
    // new window comes at once after the old one.
    studio().close();
    studio().show(StudioPage::settings);
    drive(*studio().window());
    EXPECT_EQ(navigation().currentPage(), StudioPage::settings);
}

TEST_F(StudioWindow, NoPageOfAnOpeningOrAReopeningAddsAFontThatWouldSetAllOfTheWindowsTextAnew) {
    int addedBesideAWindow = 0;
    const QMetaObject::Connection added = QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, [&] {
        // Adds the number of Qt Quick windows that exist at the moment of the change. A font added
        // before the first window therefore adds 0, and one added beside an open window adds 1.
        addedBesideAWindow +=
            static_cast<int>(std::ranges::count_if(QGuiApplication::topLevelWindows(), [](QWindow* window) {
                return qobject_cast<QQuickWindow*>(window) != nullptr;
            }));
    });
    for (const bool isReopening : {false, true}) {
        SCOPED_TRACE(isReopening ? "reopened" : "opened");
        if (isReopening) {
            studio().show(StudioPage::equalizer);
            drive(*studio().window());
        } else {
            open();
        }
        for (const char* tab : {"tabMixer", "tabPresets", "tabDevices", "tabSettings", "tabEqualizer"})
            click(tab);
        EXPECT_EQ(addedBesideAWindow, 0);
        click("close");
        advance(1s);
    }
    // The lambda refers to a local counter, while the application object outlives the test.
    QObject::disconnect(added);
}

TEST_F(StudioWindow, AClosedStudioLetsGoOfTheDockIconDrawingsAndKeepsTheIcon) {
    int drawings = 0;
    // Replaced before the Studio opens, since the first drawing is made during opening.
    dockArtwork = [&drawings] {
        ++drawings;
        return DockIconController::builtInArtwork();
    };
    open(StudioPage::settings);
    ASSERT_EQ(drawings, 1);
    // The key stands for this very icon: one built anew from the same drawings would have another
    // key, so an equal key shows that no icon was set again.
    const qint64 icon = QGuiApplication::windowIcon().cacheKey();

    click("close");
    advance(1s);
    EXPECT_FALSE(QGuiApplication::windowIcon().isNull());
    EXPECT_EQ(QGuiApplication::windowIcon().cacheKey(), icon) << "closing applies no other icon";
    EXPECT_EQ(drawings, 1) << "nothing is drawn while the Studio is closed";

    studio().show(StudioPage::settings);
    drive(*studio().window());
    // Asked for again, as the icon choice in Settings asks once it is in view.
    (void)dockIcon().artwork();
    // Had the drawings been kept after closing, this request would have been met from them and the
    // count would still be 1.
    EXPECT_EQ(drawings, 2) << "the drawings outlived the Studio that showed them";
    EXPECT_FALSE(QGuiApplication::windowIcon().isNull());
}

TEST_F(StudioWindow, AReopenedStudioKeepsTheIconAndDrawsNothingForIt) {
    int drawings = 0;
    dockArtwork = [&drawings] {
        ++drawings;
        return DockIconController::builtInArtwork();
    };
    open(StudioPage::equalizer);
    ASSERT_EQ(drawings, 1);
    const qint64 icon = QGuiApplication::windowIcon().cacheKey();

    click("close");
    advance(1s);
    studio().show(StudioPage::equalizer);
    drive(*studio().window());
    EXPECT_EQ(QGuiApplication::windowIcon().cacheKey(), icon)
        << "a new icon would leave the sizes of the one before in the pixmap cache";
    EXPECT_EQ(drawings, 1) << "only a page that shows the drawings draws them again";
}

TEST_F(StudioWindow, AClosedStudioLetsGoOfTheFontsWithTabularFiguresAndTheNextOneMakesThemAgain) {
    open(StudioPage::equalizer);
    // The family name is kept, so that the check after closing asks only the font database, and
    // not StudioFont, which might make the font again.
    const QString figures = StudioFont::font(13, QFont::Normal, true).family();
    const auto isInstalled = [&figures] { return QFontDatabase::families().contains(figures); };
    ASSERT_TRUE(isInstalled());

    click("close");
    advance(1s);
    EXPECT_FALSE(isInstalled()) << "a font made for the Studio, and the loaded fonts with it, stay after it closes";

    studio().show(StudioPage::equalizer);
    drive(*studio().window());
    EXPECT_EQ(StudioFont::font(13, QFont::Normal, true).family(), figures);
    EXPECT_TRUE(isInstalled());
}

TEST_F(StudioWindow, AClosedStudioEndsThePoolThreadsThatPaintedItsLargeImages) {
    QThreadPool& pool = *QThreadPool::globalInstance();
    // As the toolkit fills a large image in bands.
    std::atomic<int> bands = 0;
    const auto paintBand = [&bands] { ++bands; };
    open(StudioPage::equalizer);
    pool.start(paintBand);
    // The count rises while the task is still running, so the test also waits until no thread is
    // active. The thread is then idle but still there, which the next line needs.
    ASSERT_TRUE(waitUntil([&] { return bands == 1 && pool.activeThreadCount() == 0; }));
    ASSERT_GT(pooledThreads(), 0);

    click("close");
    advance(1s);
    // Told to end, an idle thread still has to wake and return.
    EXPECT_TRUE(waitUntil([] { return pooledThreads() == 0; }))
        << "an idle thread of the pool would wait half a minute, with a heap of its own";

    studio().show(StudioPage::equalizer);
    drive(*studio().window());
    pool.start(paintBand);
    EXPECT_TRUE(waitUntil([&] { return bands == 2; })) << "a later painting starts the pool again";
}

TEST_F(StudioWindow, ItCountsAsHiddenOnlyAfterAQuarterOfASecondAndAsVisibleAtOnce) {
    open();
    const auto setExposed = [&](bool isExposed) {
        window().setVisible(isExposed);
        ASSERT_TRUE(waitUntil([&] { return window().isExposed() == isExposed; }));
    };
    setExposed(false);
    advance(240ms);
    setExposed(true);
    // Long enough for the first hiding to have taken effect, had showing the window again after
    // 240 ms not called it off.
    advance(1s);
    EXPECT_TRUE(audio().meters().isStudioVisible());

    setExposed(false);
    advance(260ms);
    EXPECT_FALSE(audio().meters().isStudioVisible());
    // No time is advanced before the check, because becoming visible must not wait as hiding does.
    studio().show();
    EXPECT_TRUE(audio().meters().isStudioVisible());
}

TEST_F(StudioWindow, ItOpensCentredAtTheLargestSizeThatTheScreenHolds) {
    struct Case {
        QSize screen;
        QSize window;
    };
    start();
    // The window keeps the ratio 1194:834 and grows no larger than that by itself. On a height of
    // 768 it is 768 × 1194 / 834 ≈ 1100 wide, and on 630 it is 902.
    for (const auto& [screen, size] : {Case{{1920, 1080}, {1194, 834}}, Case{{1366, 768}, {1100, 768}},
                                       Case{{1031, 720}, {1031, 720}}, Case{{1280, 630}, {902, 630}}}) {
        // The area does not begin at the origin, so a window centred without regard to its
        // position would be found out.
        screenArea = {{40, 30}, screen};
        openWithoutStarting();
        EXPECT_EQ(window().size(), size);
        EXPECT_LE((window().geometry().center() - screenArea.center()).manhattanLength(), 2);
        screenshot(QString{"window-%1"}.arg(size.width()));
        studio().close();
    }
}

TEST_F(StudioWindow, OnAShortScreenClicksReachTheShrunkenControlsUntilALargerOneRestoresIt) {
    // The smallest window is 1031 × 720. A height of 540 is three quarters of that, so everything
    // is drawn at 0.75 and the window is 1031 × 0.75 ≈ 773 wide.
    screenArea = {0, 0, 1024, 540};
    open();
    // Three quarters of where they are in the smallest window.
    click(QPointF{1031 - 13 - 17, 30} * 0.75);
    EXPECT_FALSE(audio().curve().isEnabled());
    click("tabMixer");
    EXPECT_EQ(navigation().currentPage(), StudioPage::mixer);
    EXPECT_NEAR(at("chassis", 1, 1).y(), 540, 0.5);
    // Elsewhere a double click here zooms the window; on this screen there is no room, and the
    // size stays.
    doubleClick(at("header", 0.2));
    EXPECT_EQ(window().size(), QSize(773, 540));

    screenArea = {0, 0, 1920, 1080};
    // Only the test's own screen area has changed, so the Studio has to be told.
    studio().screenParametersChanged();
    EXPECT_TRUE(waitUntil([&] { return at("header", 1, 1) == QPointF{1194, 60}; }));
}

TEST_F(StudioWindow, ResizingKeepsTheAspectRatioAndIsRememberedAndZoomGoesThereAndBack) {
    open();
    const QPoint topLeft = window().position();
    // Takes the right edge 94 points to the left: 1194 − 94 = 1100, and the height follows as 1100
    // × 834 / 1194 ≈ 768. The top left corner stays in place.
    drag({1192, 400}, {1098, 400});
    EXPECT_EQ(window().geometry(), QRect(topLeft, QSize(1100, 768)));

    doubleClick(at("header", 0.3));
    EXPECT_EQ(window().size(), QSize(1194, 834));
    doubleClick(at("header", 0.3));
    EXPECT_EQ(window().size(), QSize(1100, 768));

    // As a window manager would.
    resizeTo({1300, 750});
    advance(1s);
    // The width is kept and the height corrected to it: 1300 × 834 / 1194 ≈ 908, not the 750 asked
    // for.
    EXPECT_EQ(window().size(), QSize(1300, 908));
    studio().close();
    openWithoutStarting();
    EXPECT_EQ(window().size(), QSize(1300, 908));
}

TEST_F(StudioWindow, UndoAndRedoChangeTheSoundOnlyOnThePagesThatShowTheCurve) {
    player.play(tone);
    open();
    const double before = heardDB(speakers);
    audio().curve().setPreamp(-9);
    const double edited = heardDB(speakers);
    ASSERT_LT(edited, before - 1);

    click("tabDevices");
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_NEAR(heardDB(speakers), edited, 0.05);
    click("tabPresets");
    // A text field with the focus would take Ctrl+Z for its own text, as the end of this test
    // shows.
    studio().window()->clearFirstResponder();
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_NEAR(heardDB(speakers), before, 0.05);
    click("tabEqualizer");
    key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_NEAR(heardDB(speakers), edited, 0.05);

    QQuickItem& field = layOver("StudioTextField { width: 100 }");
    field.forceActiveFocus();
    type("x");
    key(Qt::Key_Z, Qt::ControlModifier);
    // The field has undone its typing, and the curve's edit is left alone.
    EXPECT_EQ(field.property("text"), "");
    EXPECT_NEAR(heardDB(speakers), edited, 0.05);
}

TEST_F(StudioWindow, ControlQQuitsAsTheTrayMenuWould) {
    int quits = 0;
    const Subscription quitting = host.quitRequested.connect([&] { ++quits; });
    open(StudioPage::mixer);
    key(Qt::Key_Q);
    key(Qt::Key_Q, Qt::ControlModifier | Qt::ShiftModifier);
    key(Qt::Key_Q, Qt::AltModifier);
    EXPECT_EQ(quits, 0);
    key(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(quits, 1);
}

TEST_F(StudioWindow, ControlQQuitsWhileAFieldOrASheetHasTheKeyboard) {
    int quits = 0;
    const Subscription quitting = host.quitRequested.connect([&] { ++quits; });
    const auto quitsFrom = [&](const char* where) {
        SCOPED_TRACE(where);
        // Without an item that has the focus, the key would go to the window directly and prove
        // nothing about fields and sheets.
        ASSERT_TRUE(window().activeFocusItem());
        const int before = quits;
        key(Qt::Key_Q, Qt::ControlModifier);
        EXPECT_EQ(quits, before + 1);
    };

    open(StudioPage::presets);
    click("presetsSearch");
    type("a");
    quitsFrom("the Presets search");
    EXPECT_EQ(item("presetsSearch").property("text"), "a");

    navigation().requestPage(StudioPage::equalizer);
    settle();
    click("band3/pill");
    ASSERT_TRUE(find("bandValueEditor"));
    quitsFrom("a band's field");

    key(Qt::Key_Escape);
    // The wrapper gives the root item an open() that can be invoked by name; the sheet itself is
    // reachable only by its id inside.
    QQuickItem& sheet = layOver("Item { function open() { saving.open() } StudioSavePresetSheet { id: saving } }");
    QMetaObject::invokeMethod(&sheet, "open");
    settle();
    ASSERT_TRUE(find("savePresetSheet"));
    quitsFrom("the Save Preset sheet");
}

TEST_F(StudioWindow, EscapeEndsTheConfirmationFirstAndThenTheSelection) {
    open();
    navigation().setSelectedBand(3);
    navigation().setConfirmingMixerReset(true);
    item("tabMixer").forceActiveFocus();

    // Both a confirmation and a selection are pending, and one Escape may end only the first. The
    // second ends the selection and also takes the focus from the tab.
    key(Qt::Key_Escape);
    EXPECT_FALSE(navigation().isConfirmingMixerReset());
    EXPECT_EQ(navigation().selectedBand(), 3);
    key(Qt::Key_Escape);
    EXPECT_FALSE(navigation().selectedBand());
    EXPECT_FALSE(item("tabMixer").hasActiveFocus());
}

TEST_F(StudioWindow, ARecordingTakesEveryKeyUntilAShortcutEscapeOrAnotherWindowEndsIt) {
    open();
    std::vector<std::string> endings;
    const Subscription listening = navigation().shortcutRecordingEnded.connect(
        [&](const auto& chosen) { endings.push_back(chosen ? chosen->displayText() : "none"); });

    // The empty braces begin a fresh recording rather than clear it, as the reads of its hint
    // below show. Each ending closes the recording, so each of the three needs a new one.
    navigation().setShortcutRecording({});
    key(Qt::Key_K);
    // A key without a modifier is no shortcut: it leaves a hint and the recording goes on.
    EXPECT_EQ(navigation().shortcutRecording()->hint, HotkeyRecording::Hint::needsModifier);
    keyDown(Qt::Key_Alt);
    EXPECT_EQ(navigation().shortcutRecording()->held, HotkeyModifiers::option);
    keyUp(Qt::Key_Alt);
    EXPECT_EQ(navigation().shortcutRecording()->held, HotkeyModifiers::none);
    key(Qt::Key_Z, Qt::ControlModifier | Qt::MetaModifier);

    navigation().setShortcutRecording({});
    key(Qt::Key_Escape);
    navigation().setShortcutRecording({});
    activateAnotherWindow();
    // One entry for each recording, in order: the shortcut, then "none" for Escape and "none" for
    // the other window. The lone K and the released Alt ended nothing.
    EXPECT_THAT(endings, testing::ElementsAre("⌃⌘Z", "none", "none"));
}

}  // namespace
}  // namespace lq
