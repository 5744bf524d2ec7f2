#include "AppState/Equalizer/BuiltInPresets.h"
#include "Lumaquintrel/Studio/Shell/Presenting/StudioContext.h"
#include "Platform/Storage/Files.h"
#include "Platform/Text/OutsideName.h"
#include "support/EqualizerFixtures.h"
#include "support/Studio/StudioTest.h"

#include <QApplication>
#include <QColor>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace lq {
namespace {

class PresetColumn : public StudioTest {
protected:
    PresetColumn() { host.setAccessibility({.reducesMotion = true}); }

    QString rowPath(const std::string& name) { return QString::fromStdString("preset:" + idOf(name) + "/presetRow"); }
    QPointF rowAt(const std::string& name, double down = 0.5) { return at(rowPath(name), 0.5, down); }
    /// Where the row is drawn, gliding and dragging included.
    double top(const std::string& name) { return item(rowPath(name)).mapToScene({0, 0}).y(); }
    /// Right after a move: the row has left `from` without jumping, and is not yet at `to`; then it gets there.
    /// A glide lasts 0.18 s of real time; a machine that took longer than that to act can only show its end.
    static bool mayStillGlide(const QElapsedTimer& sinceAction) { return sinceAction.elapsed() < 150; }

    void expectGlide(const std::string& name, double from, double to, const QElapsedTimer& sinceAction) {
        const double now = top(name);
        if (mayStillGlide(sinceAction)) {
            EXPECT_GT(std::abs(now - to), 0.5) << name << " jumped to its new place";
        }
        EXPECT_LE(std::abs(now - from), std::abs(to - from) + 0.5) << name << " moved away from its new place";
        EXPECT_TRUE(waitUntil([&] { return std::abs(top(name) - to) < 0.5; })) << name << " is at " << top(name);
    }

    /// Of the user's own presets, in their order.
    std::vector<std::string> names() {
        std::vector<std::string> names;
        for (const EqualizerPreset& preset : audio().curve().presets()) {
            if (preset.isSaved())
                names.push_back(preset.name);
        }
        return names;
    }

    std::vector<std::string> storedOrder() {
        const FilePreferences stored{home / "preferences.json"};
        return stored.stringArray("presetOrder.v1").value_or(std::vector<std::string>{});
    }

    std::string idOf(const std::string& name) {
        for (const EqualizerPreset& preset : audio().curve().presets()) {
            if (preset.name == name)
                return preset.id;
        }
        return {};
    }

    /// Tabs on until the item has the keyboard, as a user would.
    void tabTo(const QString& path) {
        for (int press = 0; press < 20 && !item(path).hasActiveFocus(); ++press)
            key(Qt::Key_Tab);
        ASSERT_TRUE(item(path).hasActiveFocus()) << path.toStdString();
    }

    /// The desktop's file dialog, if it is open.
    static QFileDialog* fileDialog() {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<QFileDialog*>(widget); dialog && dialog->isVisible())
                return dialog;
        }
        return nullptr;
    }

    QFileDialog* awaitFileDialog() {
        return waitUntil([] { return fileDialog() != nullptr; }) ? fileDialog() : nullptr;
    }

    void clickNewPreset() {
        click("newPreset");
        advance();
    }

    /// On a short screen, with more presets than the column shows, so that the new preset's row is out of sight.
    /// Gives the time since New Preset was clicked.
    QElapsedTimer startNamingBelowTheFold() {
        for (int number = 1; number <= 14; ++number)
            audio().curve().savePreset("Preset number " + std::to_string(number));
        screenArea = {0, 0, 1031, 720};
        open();
        QElapsedTimer sinceClick;
        sinceClick.start();
        clickNewPreset();
        return sinceClick;
    }

    bool namingRowIsShown() {
        QQuickItem& field = item("presetNameField");
        const QQuickItem& scroller = item("presetScroller");
        const QRectF shown = field.mapRectToItem(&scroller, {0, 0, field.width(), field.height()});
        return shown.top() >= 0 && shown.bottom() <= scroller.height() + 0.5;
    }
};

TEST_F(PresetColumn, ANewPresetIsNamedInItsRowAndOnlyAChangedNameIsKept) {
    open();
    click("presetSearch");
    type("nothing like it");
    EXPECT_EQ(item("noPresetsMatch").property("text"), "No presets match “nothing like it”.");

    clickNewPreset();
    EXPECT_EQ(item("presetSearch").property("text"), "");
    QQuickItem& field = item("presetNameField");
    EXPECT_TRUE(field.hasActiveFocus());
    EXPECT_EQ(field.property("text"), "New Preset");
    screenshot("preset-column-renaming");

    type("  Late   Evening ");
    key(Qt::Key_Return);
    EXPECT_FALSE(find("presetNameField"));
    EXPECT_EQ(audio().curve().selectedPreset().name, "Late   Evening");
    EXPECT_EQ(findPreset(storedState().presets, audio().curve().selectedPresetID())->name, "Late   Evening");

    // A click elsewhere keeps the new name; the row's going away afterwards adds nothing.
    clickNewPreset();
    type("Night");
    click("presetTitle");
    EXPECT_FALSE(find("presetNameField"));
    EXPECT_EQ(audio().curve().selectedPreset().name, "Night");

    // Escape drops the typing, and so does a name made only of spaces.
    clickNewPreset();
    type("Dropped");
    key(Qt::Key_Escape);
    EXPECT_FALSE(find("presetNameField"));
    EXPECT_EQ(audio().curve().selectedPreset().name, "New Preset");
    clickNewPreset();
    type("   ");
    key(Qt::Key_Return);
    EXPECT_EQ(audio().curve().selectedPreset().name, "New Preset 2");

    // A name that is taken is told of, and the row keeps its own. The keyboard gets there too.
    click("presetSearch");
    tabTo("newPreset");
    key(Qt::Key_Space);
    advance();
    type("night");
    key(Qt::Key_Return);
    EXPECT_EQ(audio().curve().selectedPreset().name, "New Preset 3");
    EXPECT_EQ(item("alertMessage").property("text"), "A preset named “night” already exists.");
    click("alertOK");
    EXPECT_FALSE(find("alert"));

    // A name given elsewhere meanwhile wins, and the row stops editing.
    clickNewPreset();
    type("Mine");
    audio().curve().renamePreset(audio().curve().selectedPresetID(), "Theirs");
    settle();
    EXPECT_FALSE(find("presetNameField"));
    EXPECT_EQ(audio().curve().selectedPreset().name, "Theirs");

    // Closing the window while a name is typed keeps it.
    clickNewPreset();
    type("Closing time");
    click("close");
    EXPECT_EQ(findPreset(storedState().presets, audio().curve().selectedPresetID())->name, "Closing time");
}

TEST_F(PresetColumn, AScreenReaderHearsEachRowsNameKindAndCurve) {
    audio().curve().savePreset("Warm");
    open();
    click(rowAt("Recommended"));
    advance();
    audio().curve().setBandGain(0, 3);
    settle();
    const struct {
        std::string name;
        QString spoken;
    } rows[] = {{"Warm", "Warm, Saved"},
                {"Recommended, edited", "Recommended, edited, Draft"},
                {"Recommended", "Recommended, Factory"},
                {"Flat", "Flat, Reference"}};
    for (const auto& [name, spoken] : rows)
        EXPECT_EQ(accessible(rowPath(name)).text(QAccessible::Name), spoken);
    EXPECT_EQ(accessible(rowPath("Flat")).text(QAccessible::Description), "No change");
    EXPECT_TRUE(accessible(rowPath("Recommended, edited")).state().selected);
    EXPECT_FALSE(accessible(rowPath("Recommended")).state().selected);

    accessible(rowPath("Flat")).actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    advance();
    EXPECT_EQ(audio().curve().selectedPresetID(), BuiltInPresets::flatPresetID);
}

TEST_F(PresetColumn, TheRowBeingNamedIsScrolledIntoSightAtOnce) {
    startNamingBelowTheFold();
    EXPECT_TRUE(namingRowIsShown());
    EXPECT_GT(item("presetScroller").property("contentY").toDouble(), 0);
    screenshot("preset-column-scrolled-small");
}

TEST_F(PresetColumn, WithMotionTheRowBeingNamedGlidesIntoSight) {
    host.setAccessibility({.reducesMotion = false});
    const QElapsedTimer sinceClick = startNamingBelowTheFold();
    const QQuickItem& scroller = item("presetScroller");
    const double onItsWay = scroller.property("contentY").toDouble();
    const bool wasShown = namingRowIsShown();
    const bool isInTime = mayStillGlide(sinceClick);
    if (isInTime) {
        EXPECT_FALSE(wasShown) << "the row was in sight at once";
    }
    EXPECT_TRUE(waitUntil([&] { return namingRowIsShown(); }));
    if (isInTime) {
        EXPECT_LT(onItsWay, scroller.property("contentY").toDouble() - 0.5);
    }
}

TEST_F(PresetColumn, ARowDraggedPastHalfAPlaceMovesThereAndTheOrderOutlivesTheWindow) {
    for (const char* name : {"Alpha", "Beta", "Gamma"})
        audio().curve().savePreset(name);
    open();
    ASSERT_EQ(names()[0], "Alpha");

    // 24 pt is less than half of a 49 pt place; 25 pt is more. With reduced motion the rows are in place at once.
    const double firstTop = top("Alpha");
    const double secondTop = top("Beta");
    const QPointF alpha = rowAt("Alpha");
    drag(alpha, alpha + QPointF{0, 24});
    EXPECT_EQ(names()[0], "Alpha");
    EXPECT_NEAR(top("Alpha"), firstTop, 0.5);
    drag(alpha, alpha + QPointF{0, 25});
    EXPECT_EQ(names(), (std::vector<std::string>{"Beta", "Alpha", "Gamma"}));
    EXPECT_NEAR(top("Alpha"), secondTop, 0.5);
    EXPECT_NEAR(top("Beta"), firstTop, 0.5);

    // While it is held the dragged row follows the pointer, and the one it passes makes room.
    const double alphaTop = top("Alpha");
    const double betaTop = top("Beta");
    const double gammaTop = top("Gamma");
    press(rowAt("Beta"));
    moveTo(rowAt("Beta") + QPointF{0, 2});
    moveTo(rowAt("Beta") + QPointF{0, 30});
    EXPECT_NEAR(top("Beta"), betaTop + 30, 0.5);
    EXPECT_NEAR(top("Alpha"), alphaTop - 49, 0.5);
    EXPECT_NEAR(top("Gamma"), gammaTop, 0.5);
    screenshot("preset-column-dragging");
    moveTo(rowAt("Beta") - QPointF{0, 30});
    release();
    EXPECT_EQ(names(), (std::vector<std::string>{"Beta", "Alpha", "Gamma"}));
    EXPECT_NEAR(top("Alpha"), alphaTop, 0.5);

    // Far past the end, it stops at the last place of its own section.
    const QPointF beta = rowAt("Beta");
    drag(beta, beta + QPointF{0, 400});
    EXPECT_EQ(names(), (std::vector<std::string>{"Alpha", "Gamma", "Beta"}));
    EXPECT_EQ(storedOrder(), [&] {
        std::vector<std::string> ids;
        for (const EqualizerPreset& preset : audio().curve().presets())
            ids.push_back(preset.id);
        return ids;
    }());

    // While the list is searched nothing moves, by pointer or by key.
    click("presetSearch");
    type("a");
    const QPointF gamma = rowAt("Gamma");
    drag(gamma, gamma + QPointF{0, 60});
    key(Qt::Key_Tab);
    key(Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(names(), (std::vector<std::string>{"Alpha", "Gamma", "Beta"}));
    click("clearSearch");

    // The keyboard moves the row that has the focus, and keeps it there.
    click("presetSearch");
    key(Qt::Key_Tab);
    ASSERT_TRUE(item(rowPath("Alpha")).hasActiveFocus());
    key(Qt::Key_Down, Qt::AltModifier);
    key(Qt::Key_Down, Qt::AltModifier);
    key(Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(names(), (std::vector<std::string>{"Gamma", "Beta", "Alpha"}));
    EXPECT_NEAR(top("Alpha"), gammaTop, 0.5);
    EXPECT_TRUE(item(rowPath("Alpha")).hasActiveFocus());
    key(Qt::Key_Space);
    advance();
    EXPECT_EQ(audio().curve().selectedPreset().name, "Alpha");
}

TEST_F(PresetColumn, AClickGivesTheRowTheKeysAsTabDoes) {
    for (const char* name : {"Alpha", "Beta", "Gamma"})
        audio().curve().savePreset(name);
    open();
    click(rowAt("Beta"));
    advance();
    EXPECT_EQ(audio().curve().selectedPreset().name, "Beta");
    EXPECT_TRUE(item(rowPath("Beta")).hasActiveFocus());
    key(Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(names(), (std::vector<std::string>{"Alpha", "Gamma", "Beta"}));
    key(Qt::Key_Up, Qt::AltModifier);
    key(Qt::Key_Up, Qt::AltModifier);
    EXPECT_EQ(names(), (std::vector<std::string>{"Beta", "Alpha", "Gamma"}));
    EXPECT_TRUE(item(rowPath("Beta")).hasActiveFocus());
}

TEST_F(PresetColumn, TheFocusRingIsGreyAndWholeAroundTheFirstRow) {
    audio().curve().savePreset("Alpha");
    open();
    click("presetSearch");
    key(Qt::Key_Tab);
    ASSERT_TRUE(item(rowPath("Alpha")).hasActiveFocus());
    QQuickItem& ring = item(rowPath("Alpha") + "/focusRing");
    EXPECT_TRUE(ring.isVisible());
    EXPECT_EQ(ring.property("strokeColor").value<QColor>(), QColor(0x92, 0x92, 0x92));
    screenshot("preset-column-first-row-focused");

    // The list cuts off what lies outside it.
    const QQuickItem& view = item("presetScroller");
    const QRectF drawn = ring.mapRectToItem(&view, {0, 0, ring.width(), ring.height()});
    EXPECT_GE(drawn.top(), 0);
    EXPECT_GE(drawn.left(), 0);
    EXPECT_LE(drawn.right(), view.width());
}

TEST_F(PresetColumn, OfThousandsOfPresetsOnlyTheRowsInSightAreBuiltAndTabReachesEveryOne) {
    std::vector<EqualizerPreset> presets;
    for (std::size_t number = 1; number <= 3000; ++number)
        presets.push_back(graphicPreset(number, fmt::format("Preset {}", number)));
    storeState(stateWith(presets));
    screenArea = {0, 0, 1031, 720};
    open();
    const auto builtRows = [&] {
        int count = 0;
        std::vector<QQuickItem*> left{&item("presetList")};
        while (!left.empty()) {
            const QQuickItem* next = left.back();
            left.pop_back();
            count += next->isVisible() && next->objectName().startsWith("preset:") ? 1 : 0;
            for (QQuickItem* child : next->childItems())
                left.push_back(child);
        }
        return count;
    };
    EXPECT_LT(builtRows(), 40);

    // Tab walks on past the rows that were in sight, and the list follows it.
    click("presetSearch");
    for (int press = 0; press < 30; ++press)
        key(Qt::Key_Tab);
    ASSERT_TRUE(item(rowPath("Preset 30")).hasActiveFocus());
    const QQuickItem& row = item(rowPath("Preset 30"));
    const QQuickItem& view = item("presetScroller");
    const QRectF shown = row.mapRectToItem(&view, {0, 0, row.width(), row.height()});
    EXPECT_GE(shown.top(), 0);
    EXPECT_LE(shown.bottom(), view.height());
    screenshot("preset-column-thousands-tabbed");
    key(Qt::Key_Backtab);
    EXPECT_TRUE(item(rowPath("Preset 29")).hasActiveFocus());
    EXPECT_LT(builtRows(), 40);

    // A search finds a row far down; clearing it, New Preset's row at the end is named in sight.
    click("presetSearch");
    type("Preset 2999");
    EXPECT_TRUE(find(rowPath("Preset 2999")));
    EXPECT_FALSE(find(rowPath("Preset 30")));
    clickNewPreset();
    EXPECT_TRUE(namingRowIsShown());
    EXPECT_TRUE(item("presetNameField").hasActiveFocus());
    type("Last");
    key(Qt::Key_Return);
    EXPECT_EQ(audio().curve().selectedPreset().name, "Last");
    EXPECT_EQ(audio().curve().presets().back().name, "Last");
}

TEST_F(PresetColumn, ARowIsMadeOnceForBothPresetListsAndAgainOnlyWhenItsPresetChanges) {
    storeState(stateWith({parametricPreset(1, "Room")}));
    open();
    const PresetRowMemo& memo = StudioContext::of(item("equalizerPage")).presetRows;
    const auto room = [&] { return memo.of(*findPreset(audio().curve().presets(), testID(1))); };
    const auto made = room();
    ASSERT_NE(made, nullptr);
    const QString row = QString::fromStdString("preset:" + testID(1));
    EXPECT_EQ(item(row).property("summary").toString().toStdString(), made->summary());
    EXPECT_EQ(item(row).property("curve").value<PresetCurve>(), made->curve());

    navigation().requestPage(StudioPage::presets);
    advance(1s);
    ASSERT_TRUE(findText("Room"));
    navigation().requestPage(StudioPage::equalizer);
    advance(1s);
    click("presetSearch");
    type("roo");
    EXPECT_TRUE(find(row));
    EXPECT_EQ(room(), made);

    // The output's rate draws a parametric curve anew.
    speakers.setSampleRate(44'100);
    advance(4s);
    ASSERT_EQ(audio().devices().sampleRate(), 44'100);
    ASSERT_NE(room(), made);
    EXPECT_NE(room()->curve(), made->curve());
    EXPECT_EQ(item(row).property("summary").toString().toStdString(), room()->summary());
    EXPECT_EQ(item(row).property("curve").value<PresetCurve>(), room()->curve());
}

TEST_F(PresetColumn, ANameKeptFromAnEarlierFileIsShownOnOneLineAndCut) {
    const std::string longName(100'000, 'n');
    EqualizerState state = stateWith({graphicPreset(1, "Two\nLines\u202E"), graphicPreset(2, longName)});
    state.activePresetId = testID(2);
    storeState(state);
    open();
    EXPECT_EQ(item(rowPath("Two\nLines\u202E") + "/rowName").property("text"), "Two Lines");
    EXPECT_EQ(accessible(rowPath("Two\nLines\u202E")).text(QAccessible::Name), "Two Lines, Saved");
    const QString shown = QString::fromStdString(std::string(longestOutsideName, 'n'));
    EXPECT_EQ(item(rowPath(longName) + "/rowName").property("text"), shown);
    EXPECT_EQ(item("presetTitle").property("text"), shown);
}

TEST_F(PresetColumn, WithMotionTheRowsGlideAsideAndTheDropLandsInPlace) {
    host.setAccessibility({.reducesMotion = false});
    for (const char* name : {"Alpha", "Beta"})
        audio().curve().savePreset(name);
    open();
    const double alphaTop = top("Alpha");
    const double betaTop = top("Beta");
    press(rowAt("Alpha"));
    moveTo(rowAt("Alpha") + QPointF{0, 10});
    moveTo(rowAt("Alpha") + QPointF{0, 60});
    // Until the row that makes room has arrived, so that the drop has only the dropped row left to glide.
    EXPECT_TRUE(waitUntil([&] { return std::abs(top("Beta") - (betaTop - 49)) < 0.01; }));
    const double held = top("Alpha");
    EXPECT_GT(held, betaTop + 10);
    QElapsedTimer sinceDrop;
    sinceDrop.start();
    release();
    EXPECT_EQ(names(), (std::vector<std::string>{"Beta", "Alpha"}));
    // The row that made room is already where it belongs; the dropped one glides the rest of the way from the pointer.
    EXPECT_NEAR(top("Beta"), betaTop - 49, 0.5);
    expectGlide("Alpha", held, betaTop, sinceDrop);
    EXPECT_NEAR(top("Beta"), alphaTop, 0.5);

    // A move by key glides both rows across.
    ASSERT_NO_FATAL_FAILURE(tabTo(rowPath("Alpha")));
    QElapsedTimer sinceKey;
    sinceKey.start();
    key(Qt::Key_Up, Qt::AltModifier);
    EXPECT_EQ(names(), (std::vector<std::string>{"Alpha", "Beta"}));
    expectGlide("Alpha", betaTop, alphaTop, sinceKey);
    EXPECT_TRUE(waitUntil([&] { return std::abs(top("Beta") - betaTop) < 0.5; }));

    click("presetSearch");
    type("BET");
    EXPECT_TRUE(find(rowPath("Beta")));
    EXPECT_FALSE(find(rowPath("Alpha")));
    EXPECT_FALSE(find(rowPath("Flat")));
}

TEST_F(PresetColumn, UndoUnderTheDraftBringsBackTheEditsThatAnotherEditReplaced) {
    player.play(tone);
    open();
    const int kilohertz = 5;
    click(rowAt("Recommended"));
    advance();
    audio().curve().setBandGain(kilohertz, 6);
    const double recommendedEdit = heardDB(speakers);
    EXPECT_FALSE(find("draftNotice"));

    click(rowAt("Flat"));
    advance();
    audio().curve().setBandGain(kilohertz, -6);
    EXPECT_LT(heardDB(speakers), -5);
    EXPECT_EQ(item("draftNoticeText").property("text"), "Your Recommended edits were replaced.");
    screenshot("preset-column-draft-notice");

    // One step back: Flat as it was chosen, and beside it the earlier draft, which plays as it did.
    click("undoDraftReplacement");
    EXPECT_FALSE(find("draftNotice"));
    EXPECT_NEAR(heardDB(speakers), 0, 0.01);
    EXPECT_EQ(audio().curve().draftEditedFromName(), "Recommended");
    click(rowAt("Recommended, edited"));
    advance();
    EXPECT_NEAR(heardDB(speakers), recommendedEdit, 0.01);

    // Again, with the keyboard; then the notice is over, and so is its Undo.
    click(rowAt("Flat"));
    advance();
    audio().curve().setBandGain(kilohertz, -6);
    click("presetSearch");
    tabTo("undoDraftReplacement");
    key(Qt::Key_Space);
    EXPECT_FALSE(find("draftNotice"));
    EXPECT_NEAR(heardDB(speakers), 0, 0.01);
    ASSERT_TRUE(findPreset(audio().curve().presets(), BuiltInPresets::draftPresetID));
    EXPECT_EQ(findPreset(audio().curve().presets(), BuiltInPresets::draftPresetID)->bandGains()[kilohertz], 6);
}

TEST_F(PresetColumn, APresetIsExportedThroughTheFileDialogUnderANameThatAFileCanHave) {
    const std::string id = audio().curve().savePreset("Rock/Pop: Live");
    int exports = 0;
    const Subscription counting = audio().onFeatureUsed.connect(
        [&](UsageFeature feature) { exports += feature == UsageFeature::exportPreset ? 1 : 0; });
    createFolders(home / "exports");
    open();

    // By pointer: the row's menu, then the dialog's own button.
    click(rowAt("Rock/Pop: Live"), Qt::RightButton);
    click(atText("Export…"));
    QFileDialog* dialog = awaitFileDialog();
    ASSERT_TRUE(dialog);
    auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_TRUE(name);
    EXPECT_EQ(name->text(), "Rock-Pop- Live");
    name->setText(QString::fromStdString((home / "exports").string() + "/" + name->text().toStdString()));
    QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return !fileDialog(); }));
    settle();
    EXPECT_EQ(readFile(home / "exports" / "Rock-Pop- Live.json", 1 << 20), audio().curve().exportPreset(id));
    EXPECT_EQ(exports, 1);

    // By keyboard: the menu key on the row, then Return in the dialog. A name typed with its extension keeps it.
    std::filesystem::remove(home / "exports" / "Rock-Pop- Live.json");
    click("presetSearch");
    tabTo(rowPath("Rock/Pop: Live"));
    key(Qt::Key_Menu);
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    key(Qt::Key_Return);
    dialog = awaitFileDialog();
    ASSERT_TRUE(dialog);
    name = dialog->findChild<QLineEdit*>("fileNameEdit");
    name->selectAll();
    QTest::keyClicks(name, QString::fromStdString((home / "exports" / "live.JSON").string()));
    QTest::keyClick(name, Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return !fileDialog(); }));
    settle();
    EXPECT_EQ(readFile(home / "exports" / "live.JSON", 1 << 20), audio().curve().exportPreset(id));
    EXPECT_EQ(exports, 2);

    // Cancelling writes nothing and counts nothing; a built-in preset cannot be exported at all.
    click(rowAt("Rock/Pop: Live"), Qt::RightButton);
    click(atText("Export…"));
    dialog = awaitFileDialog();
    ASSERT_TRUE(dialog);
    QTest::keyClick(dialog, Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return !fileDialog(); }));
    EXPECT_EQ(exports, 2);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(home / "exports"), {}), 1);

    click(rowAt("Recommended"), Qt::RightButton);
    click(atText("Export…"));
    settle();
    EXPECT_FALSE(fileDialog());
}

TEST_F(PresetColumn, TheMenuOffersWhatEachKindOfPresetAllowsAndDeletingAsksFirst) {
    open();
    const auto isEnabled = [&](const char* text) {
        QQuickItem* label = findText(text);
        return label != nullptr && label->parentItem()->parentItem()->isEnabled();
    };
    click(rowAt("Flat"), Qt::RightButton);
    EXPECT_TRUE(findText("Flat is the reference curve. It can't be changed or removed"));
    for (const char* action : {"Rename…", "Duplicate", "Export…", "Delete…"})
        EXPECT_FALSE(isEnabled(action)) << action;
    screenshot("preset-menu-flat");
    key(Qt::Key_Escape);

    click(rowAt("Recommended"), Qt::RightButton);
    EXPECT_FALSE(findText("Flat is the reference curve. It can't be changed or removed"));
    EXPECT_FALSE(isEnabled("Rename…") || isEnabled("Export…"));
    EXPECT_TRUE(isEnabled("Duplicate") && isEnabled("Delete…"));
    click(atText("Duplicate"));
    EXPECT_EQ(names(), std::vector<std::string>{"Recommended Copy"});

    click(rowAt("Recommended Copy"), Qt::RightButton);
    click(atText("Rename…"));
    EXPECT_EQ(item("presetName").property("text"), "Recommended Copy");
    type("Lo");
    audio().curve().setBandGain(2, 1);  // Any change to the presets, while the sheet is open, leaves the typing alone.
    settle();
    type("ud");
    key(Qt::Key_Return);
    EXPECT_EQ(names(), std::vector<std::string>{"Loud"});
    EXPECT_FALSE(find("renamePresetSheet"));

    click(rowAt("Loud"), Qt::RightButton);
    click(atText("Delete…"));
    EXPECT_TRUE(findText("Any output assigned to Loud will use Flat instead."));
    click("cancelDelete");
    EXPECT_EQ(names(), std::vector<std::string>{"Loud"});
    click(rowAt("Loud"), Qt::RightButton);
    click(atText("Delete…"));
    EXPECT_EQ(item("confirmDelete").property("text"), "Delete Loud");
    click("confirmDelete");
    EXPECT_TRUE(names().empty());
    EXPECT_TRUE(std::ranges::none_of(storedState().presets, &EqualizerPreset::isSaved));
}

}  // namespace
}  // namespace lq
