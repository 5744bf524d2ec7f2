/*
 * Drives the equalizer page in a real window and checks how it arrives, what its header says and
 * how it explains a conversion to parametric filters. The first two tests send frame and input
 * events straight to the window, so that they can look at the page while it is still being made
 * part by part. The later ones click through the page and compare its words with the curve's
 * state. They rely on one draft preset holding the edits of a built-in preset, while a preset of
 * the user's own is edited in place.
 */
#include "AppState/Equalizer/BuiltInPresets.h"
#include "support/Studio/StudioTest.h"

#include <QPointer>

namespace lq {
namespace {

class EqualizerPage : public StudioTest {
protected:
    // Reduced motion is set before any test opens the window.
    EqualizerPage() { host.setAccessibility({.reducesMotion = true}); }

    QVariant shown(const QString& path, const char* property = "visible") { return item(path).property(property); }
    bool isShown(const QString& path) { return find(path) != nullptr; }
    // Gives an empty string when there is no mark, so a test can compare against "" without first
    // looking for the item.
    QString mark() { return isShown("editMark") ? accessible("editMark").text(QAccessible::Name) : QString{}; }
    QString help(const QString& path) { return item(path).property("help").toString(); }
    QRectF sceneRect(const QString& path) { return item(path).mapRectToScene(item(path).boundingRect()); }

    /// No control's: the gap between the graph panel and the bands card.
    QPointF betweenTheGraphAndTheBands() {
        const QRectF panel = sceneRect("graphPanel");
        return {panel.center().x(), (panel.bottom() + sceneRect("bandsCard").top()) / 2};
    }

    // Presses the preset's row as a user would, then lets time pass so that the selection has
    // taken effect before the caller looks.
    void clickRow(const std::string& id) {
        click(at(QString::fromStdString("preset:" + id + "/presetRow")));
        advance();
    }

    // Asks the page to convert and returns the explanation it shows, or an empty string if no
    // confirmation appears. The explanation is recognised by its opening words, "Each fader",
    // among the texts inside the confirmation. Escape then closes it without converting, so the
    // preset is as before and the next call starts afresh.
    QString conversionMessage() {
        QMetaObject::invokeMethod(&item("equalizerPage"), "askToConvert");
        settle();
        QString message = findText(item("convertConfirmation").property("title").toString()) ? [&] {
            for (QQuickItem* label : item("convertConfirmation").findChildren<QQuickItem*>()) {
                QString text = label->property("text").toString();
                if (text.startsWith("Each fader"))
                    return text;
            }
            return QString{};
        }()
                                                                                                    : QString{};
        key(Qt::Key_Escape);
        return message;
    }
};

TEST_F(EqualizerPage, ComingFromAnotherPageItIsMadeOverFramesWhileThatPageStaysInSightAndLooksAsMadeAtOnce) {
    open();
    // The reference picture, taken of the page as it looks when opened directly. The page that is
    // built over frames must match it exactly at the end.
    const QImage madeAtOnce = window().grabWindow();
    navigation().requestPage(StudioPage::settings);
    advance();
    const QQuickItem& host = item("page");
    // Each page that is made, and whether the user sees it.
    const auto pages = [&] {
        std::vector<std::pair<QQuickItem*, bool>> made;
        for (const QQuickItem* loader : host.childItems()) {
            for (QQuickItem* page : loader->childItems())
                made.emplace_back(page, page->isVisible() && loader->opacity() > 0);
        }
        return made;
    };
    const auto shownPages = [&] {
        QStringList shown;
        for (const auto& [page, isSeen] : pages()) {
            if (isSeen)
                shown << page->objectName();
        }
        return shown;
    };
    const auto equalizerPage = [&]() -> QQuickItem* {
        for (const auto& [page, isSeen] : pages()) {
            if (page->objectName() == "equalizerPage")
                return page;
        }
        return nullptr;
    };
    // A QPointer becomes null when its object is destroyed, which is how the test later tells a
    // page that has merely left the window from one that is gone.
    const QPointer<QQuickItem> settingsPage = pages().at(0).first;
    ASSERT_EQ(settingsPage->objectName(), "settingsPage");
    navigation().requestPage(StudioPage::equalizer);
    QCoreApplication::processEvents();

    // Each frame makes one part at most; until the last, the user sees the Settings page whole.
    int frames = 0;
    // A frame that the window drew by itself meanwhile may have made the first.
    int partsMade = equalizerPage() ? equalizerPage()->property("partsMade").toInt() : 0;
    // The page is looked up anew on each pass. The loop is also entered when there is no page yet,
    // so that the assertion below fails the test instead of a null pointer being used.
    while (!equalizerPage() || !equalizerPage()->property("isWhole").toBool()) {
        ASSERT_NE(equalizerPage(), nullptr);
        EXPECT_EQ(shownPages(), QStringList{"settingsPage"});
        // Limits the loop: a page that stopped making progress fails here after its part count
        // plus one frames instead of hanging the test.
        ASSERT_LE(++frames, equalizerPage()->property("partCount").toInt() + 1);
        // An update request makes the window draw a frame at once, so the test itself decides when
        // each frame happens.
        QEvent frame{QEvent::UpdateRequest};
        QCoreApplication::sendEvent(&window(), &frame);
        const int made = equalizerPage()->property("partsMade").toInt();
        // A frame may make no part, but two in one frame would lengthen it, which building over
        // frames is meant to prevent.
        EXPECT_LE(made - partsMade, 1);
        partsMade = made;
    }
    // Guards against a page that comes whole almost at once, for which the checks inside the loop
    // would prove little.
    EXPECT_GT(frames, 2);
    // The Settings page leaves the window as this one is whole, and is undone only after the frame that shows this
    // one, which its undoing would lengthen.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The deferred deletions have just been carried out, so a page that still exists here had not
    // been given up for deletion yet. It has only been taken out of the window.
    ASSERT_FALSE(settingsPage.isNull());
    EXPECT_EQ(settingsPage->window(), nullptr);
    QEvent showing{QEvent::UpdateRequest};
    QCoreApplication::sendEvent(&window(), &showing);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(settingsPage.isNull());
    settle();
    EXPECT_EQ(shownPages(), QStringList{"equalizerPage"});
    EXPECT_EQ(window().grabWindow(), madeAtOnce);
}

TEST_F(EqualizerPage, WhileItComesItTakesNoClickNorKeyNorFocusMeantForThePageInSight) {
    open();
    // A gain that Reset Curve would return to zero, so a click that reaches the coming page shows
    // up as a changed value.
    audio().curve().setBandGain(3, 6);
    // Taken while the equalizer page is in sight, since the raw mouse events below are aimed by
    // position and not by item.
    const QPointF onResetCurve = at("resetCurve");
    const QQuickItem& host = item("page");
    navigation().requestPage(StudioPage::settings);
    advance();
    navigation().requestPage(StudioPage::equalizer);
    QCoreApplication::processEvents();
    QQuickItem* coming = nullptr;
    for (const QQuickItem* loader : host.childItems()) {
        for (QQuickItem* page : loader->childItems()) {
            if (page->objectName() == "equalizerPage")
                coming = page;
        }
    }
    ASSERT_NE(coming, nullptr);
    // Straight to the window, as the driver's own input would first let the page come whole.
    const auto send = [&](QEvent&& event) { QCoreApplication::sendEvent(&window(), &event); };
    // One frame of building, so that the input arrives while the page is partly made.
    send(QEvent{QEvent::UpdateRequest});
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        // Follows Qt's convention: the list of held buttons includes the left one during its press
        // and no longer does at its release.
        const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        send(QMouseEvent{type, onResetCurve, window().mapToGlobal(onResetCurve), Qt::LeftButton, held, {}});
    }
    int stopsInComing = 0;
    // Enough Tabs to go round the page in sight; each one that lands inside the coming page is
    // counted.
    for (int stop = 0; stop < 40; ++stop) {
        send(QKeyEvent{QEvent::KeyPress, Qt::Key_Tab, {}});
        send(QKeyEvent{QEvent::KeyRelease, Qt::Key_Tab, {}});
        stopsInComing += coming->isAncestorOf(window().activeFocusItem()) ? 1 : 0;
    }
    EXPECT_EQ(stopsInComing, 0) << "of 40 Tabs";
    // If the page had become whole meanwhile, the checks above would have tested an ordinary page
    // and meant nothing.
    ASSERT_FALSE(coming->property("isWhole").toBool()) << "it came before the test was done with it";
    advance();
    EXPECT_EQ(audio().curve().bandGains()[3], 6) << "the click went through the page in sight";

    // In sight, it takes them.
    click(onResetCurve);
    advance();
    EXPECT_EQ(audio().curve().bandGains()[3], 0);
    // The same 40 Tabs are now the upper limit within which the focus must arrive in the page.
    for (int stop = 0; stop < 40 && !coming->isAncestorOf(window().activeFocusItem()); ++stop)
        key(Qt::Key_Tab);
    EXPECT_TRUE(coming->isAncestorOf(window().activeFocusItem()));
}

TEST_F(EqualizerPage, TheHeaderTellsWhatKindOfEditIsShownAndWhatRevertWouldDo) {
    open();
    EXPECT_EQ(audio().meters().isSpectrumVisible(),
              audio().meters().isSpectrumEnabled() && audio().meters().isSpectrumAvailable());
    // An unedited built-in preset has nothing to save or to throw away: no mark, no Revert, and
    // Save As… is disabled.
    clickRow(BuiltInPresets::recommendedPresetID);
    EXPECT_EQ(shown("presetTitle", "text"), "Recommended");
    EXPECT_FALSE(shown("saveAs", "enabled").toBool());
    EXPECT_FALSE(isShown("revert"));
    EXPECT_EQ(mark(), "");
    EXPECT_TRUE(shown("resetCurve", "enabled").toBool() && shown("newPreset", "enabled").toBool());
    EXPECT_EQ(help("resetCurve"), "Return every band and the preamp to zero");

    // Editing a built-in preset leaves it as it is and continues in a draft copy, which the title,
    // the mark and the help texts must all say.
    audio().curve().setBandGain(3, 4);
    settle();
    EXPECT_EQ(shown("presetTitle", "text"), "Recommended, edited");
    EXPECT_EQ(mark(), "Draft");
    EXPECT_EQ(accessible("editMark").text(QAccessible::Description),
              "An edited copy of Recommended, kept between launches. Save As… makes it a preset of your own; Revert "
              "throws it away.");
    EXPECT_EQ(help("revert"), "Throw away these changes and go back to Recommended");
    EXPECT_TRUE(shown("saveAs", "enabled").toBool());
    screenshot("equalizer-page-draft");
    resizeTo({1031, 720});
    screenshot("equalizer-page-draft-small");

    click("revert");
    advance();
    // Reverting a draft both selects the preset it came from and removes the draft.
    EXPECT_EQ(audio().curve().selectedPresetID(), BuiltInPresets::recommendedPresetID);
    EXPECT_FALSE(findPreset(audio().curve().presets(), BuiltInPresets::draftPresetID));

    const std::string warm = audio().curve().savePreset("Warm");
    // Warm is left and selected again, because Revert on a preset of one's own goes back to how it
    // was at the moment of selection.
    clickRow(BuiltInPresets::flatPresetID);
    clickRow(warm);
    const std::vector<float> saved = audio().curve().bandGains();
    audio().curve().setBandGain(1, saved[1] - 3);
    settle();
    EXPECT_EQ(mark(), "Edited and saved");
    EXPECT_EQ(help("revert"), "Put this preset back to how it was when you selected it");
    click("revert");
    advance();
    EXPECT_EQ(audio().curve().bandGains(), saved);
    // The stored copy is checked too: edits to one's own preset are saved as they are made, so
    // Revert must undo them there as well.
    EXPECT_EQ(findPreset(storedState().presets, warm)->bandGains(), saved);
    EXPECT_EQ(mark(), "");

    navigation().setSelectedBand(4);
    click(betweenTheGraphAndTheBands());
    EXPECT_EQ(navigation().selectedBand(), std::nullopt);
    navigation().setSelectedBand(4);
    // Warm is selected at this point. Resetting moves the selection to Flat and also drops the
    // selected band.
    click("resetCurve");
    advance();
    EXPECT_EQ(audio().curve().selectedPresetID(), BuiltInPresets::flatPresetID);
    EXPECT_EQ(navigation().selectedBand(), std::nullopt);

    click("managePresets");
    EXPECT_TRUE(waitUntil([&] { return navigation().currentPage() == StudioPage::presets; }));
}

TEST_F(EqualizerPage, TheConversionSaysWhichPresetsItTouches) {
    const std::string basis = "Each fader becomes an editable filter with its own frequency, width and gain. The sound "
                              "stays exactly the same until you edit one. ";
    const std::string warm = audio().curve().savePreset("Warm");
    open();
    // No draft exists yet, so converting Warm affects no other preset.
    EXPECT_EQ(conversionMessage().toStdString(), basis + "“Warm” itself is untouched. The parametric version "
                                                         "continues as “Warm, edited”. No other preset is affected.");

    const std::string bright = audio().curve().savePreset("Bright");
    // Converting Bright puts its parametric version into the draft. There is one draft, so
    // converting Warm now would replace it, and the message has to name what would be lost.
    audio().curve().convertToParametric();
    clickRow(warm);
    EXPECT_EQ(conversionMessage().toStdString(),
              basis + "“Warm” itself is untouched. The parametric version continues as “Warm, edited” and replaces "
                      "your Bright edits; ⌘Z straight afterwards brings them back.");

    // The draft is parametric already, so asking has no effect and no confirmation opens.
    clickRow(BuiltInPresets::draftPresetID);
    EXPECT_FALSE(item("equalizerPage").property("isConvertingToParametric").toBool());
    QMetaObject::invokeMethod(&item("equalizerPage"), "askToConvert");
    EXPECT_FALSE(find("convertConfirmation"));
    (void)bright;

    clickRow(BuiltInPresets::recommendedPresetID);
    // The edit makes a draft of Recommended. That draft is itself what converts, hence the
    // different wording.
    audio().curve().setBandGain(0, 2);
    settle();
    EXPECT_EQ(conversionMessage().toStdString(),
              basis + "Only this edited copy converts. Every other preset is untouched, and ⌘Z straight afterwards "
                      "undoes it. Once you edit a filter, it cannot go back to faders.");
    // The helper closed the confirmation with Escape, so it is opened again, this time to be
    // accepted.
    QMetaObject::invokeMethod(&item("equalizerPage"), "askToConvert");
    settle();
    click(at("confirmConvert"));
    EXPECT_EQ(audio().curve().presetMode(), EqualizerPresetMode::parametric);
}

}  // namespace
}  // namespace lq
