/*
 * Walks the update window through the states an update can put it in, from an offer or a check's
 * result to download, installation and relaunch, and compares the texts shown and the answers
 * given back. Each test calls `windows` the way an updater would, lets the interface settle, and
 * then reads items by name or presses buttons and keys. Callbacks write into locals of the test,
 * so an answer is checked by value and by how often it came. A window has to be found by
 * `showsWindow()` before a test can press anything in it.
 */
#include "Lumaquintrel/Updates/Window/UpdateWindows.h"
#include "Platform/Update/UpdaterErrors.h"
#include "support/Window/WindowTest.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QQuickWindow>

#include <algorithm>

namespace lq {
namespace {

using testing::ElementsAre;
using testing::Optional;

// Its version is shown beside the 1.0.0 given to `windows`. The progress tests pass the total of
// 10'000'000 themselves and do not read it from here.
const ReleaseOffer offer{"1.1.0",
                         101,
                         "https://example.invalid/a.tar.gz",
                         10'000'000,
                         std::string(64, '\0'),
                         "The equalizer remembers each output’s curve.\nThe mixer lists apps by name."};

class UpdateWindow : public WindowTest {
protected:
    /// Drives the window once it is there, and answers whether it is.
    bool showsWindow() {
        // Settling comes before the look at the window, so the same call serves both ways: true
        // after a show, and false after `dismiss()`, when the window is gone or hidden.
        settle();
        if (!windows.window() || !windows.window()->isVisible())
            return false;
        // Done on every successful call, because the window found after a `dismiss()` need not be
        // the one driven before.
        drive(*windows.window());
        return true;
    }

    // Read through Qt's property system, so an item without a `text` property gives an empty
    // string and the comparison fails.
    [[nodiscard]] QString text(const QString& name) const { return item(name).property("text").toString(); }

    UpdateWindows windows{"1.0.0"};
};

TEST_F(UpdateWindow, AFoundUpdateIsAnsweredByItsButtonsOrItsCloseBox) {
    struct Case {
        const char* press;
        UpdateChoice choice;
    };
    // A null `press` stands for the close box, which must give the same answer as "Remind Me
    // Later".
    for (const auto& [press, choice] :
         {Case{"Install Update", UpdateChoice::install}, Case{"Remind Me Later", UpdateChoice::remindLater},
          Case{"Skip This Version", UpdateChoice::skip}, Case{nullptr, UpdateChoice::remindLater}}) {
        SCOPED_TRACE(press ? press : "close box");
        // A list and not a single value, so that a second answer would show: `ElementsAre(choice)`
        // accepts exactly one.
        std::vector<UpdateChoice> answers;
        windows.showUpdateFound(offer, [&](UpdateChoice chosen) { answers.push_back(chosen); });
        ASSERT_TRUE(showsWindow());
        EXPECT_EQ(window().title(), "Software Update");
        EXPECT_EQ(text("updateTitle"), "A new version of Lumaquintrel is available");
        EXPECT_EQ(text("updateMessage"),
                  "Lumaquintrel 1.1.0 is available; you have 1.0.0. Would you like to install it now?");
        if (press) {
            click(QString::fromUtf8(press));
            // A second press before the updater moves on is not a second answer.
            click(QString::fromUtf8(press));
        } else {
            window().close();
            settle();
        }
        EXPECT_THAT(answers, ElementsAre(choice));
        // The window is taken away by the updater's side, and has to be gone before the next case
        // shows its own.
        windows.dismiss();
        EXPECT_FALSE(showsWindow());
    }
}

TEST_F(UpdateWindow, TheDownloadShowsHowFarItIsAndCanBeCancelled) {
    windows.showUpdateFound(offer, [](UpdateChoice) {});
    ASSERT_TRUE(showsWindow());
    screenshot("found");
    int cancels = 0;
    // Sizes are shown in decimal megabytes with one digit: 2'500'000 / 1'000'000 gives "2.5 MB".
    // Units of 1'048'576 would give 2.4 of 9.5.
    windows.showDownloadProgress(2'500'000, 10'000'000, [&] { ++cancels; });
    settle();
    EXPECT_EQ(text("updateTitle"), "Downloading update…");
    EXPECT_EQ(text("updateProgressText"), "2.5 MB of 10.0 MB");
    screenshot("downloading");
    // Return must leave the download running; Escape is the key that cancels it, and once.
    key(Qt::Key_Return);
    EXPECT_EQ(cancels, 0);
    key(Qt::Key_Escape);
    EXPECT_EQ(cancels, 1);

    windows.showInstalling();
    settle();
    EXPECT_EQ(text("updateTitle"), "Installing update…");
    // An installation under way cannot be closed: the request is made, and the window has to stay
    // visible.
    window().close();
    settle();
    EXPECT_TRUE(window().isVisible());

    // Empty until answered, which keeps "no answer" apart from an answer of false.
    std::optional<bool> relaunches;
    windows.showReadyToRelaunch(offer, [&](bool now) { relaunches = now; });
    settle();
    EXPECT_EQ(text("updateTitle"), "The update is installed");
    screenshot("ready");
    click("Relaunch");
    EXPECT_THAT(relaunches, Optional(true));
}

TEST_F(UpdateWindow, ItAddsNoFontWhileItIsOpenAndItsFiguresGoWithIt) {
    // Grows by the number of Qt Quick windows that exist at each change of the font database. A
    // font added before the window is created counts 0, one added beside the open window counts 1.
    int addedBesideAWindow = 0;
    const QMetaObject::Connection added = QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, [&] {
        addedBesideAWindow +=
            static_cast<int>(std::ranges::count_if(QGuiApplication::topLevelWindows(), [](QWindow* window) {
                // Leaves out top-level windows that are not Qt Quick ones.
                return qobject_cast<QQuickWindow*>(window) != nullptr;
            }));
    });
    const auto hasFigures = [] {
        return std::ranges::any_of(QFontDatabase::families(),
                                   [](const QString& family) { return family.startsWith("Lumaquintrel Figures"); });
    };
    windows.showUpdateFound(offer, [](UpdateChoice) {});
    ASSERT_TRUE(showsWindow());
    windows.showDownloadProgress(2'500'000, 10'000'000, [] {});
    settle();
    EXPECT_EQ(text("updateProgressText"), "2.5 MB of 10.0 MB");
    EXPECT_EQ(addedBesideAWindow, 0) << "a font added while it is open makes it set all of its text anew";
    EXPECT_TRUE(hasFigures());

    windows.dismiss();
    EXPECT_FALSE(showsWindow());
    // Objects given to `deleteLater()` wait for an event loop to delete them. Sending those events
    // here, for all receivers, carries the deletion out before the fonts are looked for.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(hasFigures()) << "the fonts, and the toolkit's cache of loaded fonts with them, outlive the window";
    // The application object outlives the test, and the connected lambda refers to a local
    // counter.
    QObject::disconnect(added);
}

TEST_F(UpdateWindow, ACheckTheUserAskedForEndsInPlainWords) {
    struct Case {
        const char* name;
        UpdateStage stage;
        UpdateError error;
        const char* title;
        const char* message;
    };
    // The detail text given here appears in none of the expected messages.
    const auto updater = [](UpdaterErrorCode code) { return updaterError(code, "for the log"); };
    // The first two share a stage and a title and differ in advice: only the network error speaks
    // of the connection. The last two share a stage, and the error code decides both texts.
    const Case cases[] = {
        {"unreachable",
         UpdateStage::check,
         {std::string(networkErrorDomain), 3, "host not found"},
         "The update information could not be read",
         "Check the connection to the internet, and try again later."},
        {"refused", UpdateStage::check, updater(UpdaterErrorCode::feedRefused),
         "The update information could not be read", "Try again later."},
        {"unverified", UpdateStage::install, updater(UpdaterErrorCode::signatureInvalid),
         "The update could not be verified", "Nothing was changed: Lumaquintrel 1.0.0 is still installed."},
        {"not installed", UpdateStage::install, updater(UpdaterErrorCode::notAnInstalledBundle),
         "This copy of Lumaquintrel cannot update itself",
         "Only an installed copy is updated. Install the new version as you installed this one."},
    };
    // Shared by all the windows below: 1 for Return on the first, and 1 for each of the four
    // errors closed with "OK", which makes 5.
    int dismissals = 0;
    windows.showUpToDate([&] { ++dismissals; });
    ASSERT_TRUE(showsWindow());
    EXPECT_EQ(text("updateTitle"), "You’re up to date.");
    EXPECT_EQ(text("updateMessage"), "Lumaquintrel 1.0.0 is the newest version.");
    screenshot("up-to-date");
    key(Qt::Key_Return);
    EXPECT_EQ(dismissals, 1);
    for (const auto& [name, stage, error, title, message] : cases) {
        SCOPED_TRACE(name);
        // Shown without a `dismiss()` in between, so each error has to appear after the user
        // closed the one before.
        windows.showError(stage, error, [&] { ++dismissals; });
        ASSERT_TRUE(showsWindow());
        EXPECT_EQ(text("updateTitle"), QString::fromUtf8(title));
        EXPECT_EQ(text("updateMessage"), QString::fromUtf8(message));
        // Spaces become hyphens in the name: "not installed" gives "error-not-installed".
        screenshot(QString("error-%1").arg(name).replace(' ', '-'));
        click("OK");
    }
    EXPECT_EQ(dismissals, 5);
}

}  // namespace
}  // namespace lq
