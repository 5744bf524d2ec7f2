/*
 * Drives the sheets for saving, renaming and deleting presets through the keyboard, mouse and
 * clipboard of a real window. The fixture lays the save and rename sheets over the studio as a
 * small QML item whose functions open them, while askToDelete lays its own item for the
 * confirmation. Tests then type or paste names, and check the reason shown, whether the sheet is
 * still there and what the curve model holds. Error texts are compared word for word.
 */
#include "support/Studio/StudioTest.h"

#include <QClipboard>
#include <QGuiApplication>

namespace lq {
namespace {

class PresetSheets : public StudioTest {
protected:
    // Motion is reduced before the window opens, as the tests look for a sheet right after the key
    // that closes it and leave no time for an animation.
    PresetSheets() {
        host.setAccessibility({.reducesMotion = true});
        open();
        sheets_ = &layOver(R"(Item {
            function save() { saving.open() }
            function rename(id) { renaming.openFor(id) }
            StudioSavePresetSheet { id: saving }
            StudioRenamePresetSheet { id: renaming }
        })");
    }

    void openSave() { QMetaObject::invokeMethod(sheets_, "save"); }
    // Untyped parameters of a QML function are QVariants to the meta-object system, so the string
    // has to be wrapped in one for the call to find its match.
    void openRename(const std::string& id) {
        QMetaObject::invokeMethod(sheets_, "rename", Q_ARG(QVariant, QString::fromStdString(id)));
    }
    // Needs a reason on show; tests that expect none look for the item with find instead.
    QVariant error() { return item("sheetError").property("text"); }
    /// Asks, as a preset's menu does, to delete it.
    void askToDelete(const std::string& id) {
        QQuickItem& actions = layOver(R"(Item {
            function askToDelete(id) { model.askToDelete(id) }
            StudioPresetActionModel { id: model }
            StudioPresetActions { actions: model }
        })");
        QMetaObject::invokeMethod(&actions, "askToDelete", Q_ARG(QVariant, QString::fromStdString(id)));
        settle();
    }
    /// An item's edges in the window.
    QRectF edgesOf(const char* path) {
        const QQuickItem& found = item(path);
        return found.mapRectToScene(QRectF{0, 0, found.width(), found.height()});
    }

    QQuickItem* sheets_ = nullptr;
};

TEST_F(PresetSheets, SavingStaysOpenWithTheReasonUntilTheNameWillDo) {
    // Read before the gain is changed, because the sheet names the preset that the edit started
    // from.
    const std::string source = audio().curve().selectedPreset().name;
    audio().curve().setBandGain(2, 6);
    openSave();
    EXPECT_TRUE(findText(QString::fromStdString("Graphic · 10 bands · from " + source)));

    key(Qt::Key_Return);
    EXPECT_EQ(error(), "Enter a preset name.");
    // Names are compared without regard to case, so "flat" collides with the built-in Flat.
    type("flat");
    click(atText("Save"));
    EXPECT_EQ(error(), "A preset named “flat” already exists.");
    screenshot("save-sheet");

    // The field keeps its text and the focus after the refused attempt, so this carries "flat" on
    // to "flatter".
    type("ter");
    key(Qt::Key_Return);
    EXPECT_FALSE(find("savePresetSheet"));
    // Looks at the stored state rather than the live model: the new preset must have been written
    // and made the active one.
    const EqualizerState stored = storedState();
    EXPECT_EQ(findPreset(stored.presets, stored.activePresetId)->name, "flatter");
}

TEST_F(PresetSheets, TheErrorGoesOnceTheTypedNameWouldDo) {
    audio().curve().setBandGain(2, 6);
    openSave();
    key(Qt::Key_Return);
    // A space is still a blank name, so the reason stays; the "M" after it makes the name
    // acceptable.
    type(" ");
    EXPECT_EQ(error(), "Enter a preset name.");
    type("M");
    EXPECT_FALSE(find("sheetError"));

    // Selecting the whole text first makes "FLAT" replace " M" instead of following it.
    key(Qt::Key_A, Qt::ControlModifier);
    type("FLAT");
    key(Qt::Key_Return);
    EXPECT_EQ(error(), "A preset named “FLAT” already exists.");
    // Leaves "FLA", which no preset has, so the reason goes without another attempt to save.
    key(Qt::Key_Backspace);
    EXPECT_FALSE(find("sheetError"));
    key(Qt::Key_Escape);

    const std::string id = audio().curve().savePreset("Old");
    (void)audio().curve().savePreset("Other");
    openRename(id);
    // Replaces the old name, then clashes with "Other" despite the case; one more letter makes it
    // "others", which is free.
    type("other");
    key(Qt::Key_Return);
    EXPECT_EQ(error(), "A preset named “other” already exists.");
    type("s");
    EXPECT_FALSE(find("sheetError"));
    key(Qt::Key_Return);
    EXPECT_EQ(audio().curve().presetName(id), "others");
}

TEST_F(PresetSheets, APastedNameTakesAwayAReasonThatNoLongerHolds) {
    audio().curve().setBandGain(2, 6);
    openSave();
    key(Qt::Key_Return);
    ASSERT_EQ(error(), "Enter a preset name.");
    // Taken, but not empty: the reason shown is no longer the name's, and only a new attempt tells the new one.
    QGuiApplication::clipboard()->setText("Flat");
    key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(item("presetName").property("text"), "Flat");
    EXPECT_FALSE(find("sheetError"));
    key(Qt::Key_Return);
    EXPECT_EQ(error(), "A preset named “Flat” already exists.");

    QGuiApplication::clipboard()->setText("Flat Out");
    // The field still holds "Flat", so it is selected for the paste to replace it.
    key(Qt::Key_A, Qt::ControlModifier);
    key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_FALSE(find("sheetError"));
    key(Qt::Key_Return);
    EXPECT_FALSE(find("savePresetSheet"));
    EXPECT_EQ(audio().curve().selectedPreset().name, "Flat Out");
}

TEST_F(PresetSheets, ASheetKeepsTheWindowsKeysAndStartsAfresh) {
    audio().curve().setBandGain(2, 6);
    navigation().setSelectedBand(2);
    openSave();
    key(Qt::Key_Return);
    type("Mine");
    // Moves the focus out of the name field, so that the next key is not simply taken as the
    // field's own undo.
    key(Qt::Key_Tab);
    key(Qt::Key_Z, Qt::ControlModifier);
    key(Qt::Key_Escape);
    EXPECT_FALSE(find("savePresetSheet"));
    // Had the keys reached the window behind, undo could have taken back the gain and Escape the
    // selected band.
    EXPECT_EQ(audio().curve().bandGains()[2], 6);
    EXPECT_EQ(navigation().selectedBand(), 2);

    // The sheet was left with "Mine" typed after a refused attempt; neither the name nor the
    // reason may come back.
    openSave();
    EXPECT_EQ(item("presetName").property("text"), "");
    EXPECT_FALSE(find("sheetError"));
}

TEST_F(PresetSheets, TheDeleteConfirmationCutsALongNameInsideItsButtonAndSetsItsButtonsRight) {
    // One name fits its button and the other has to be cut, so the layout rules are checked in
    // both cases.
    for (const char* name : {"Warm", "Abendklang für 東京スタジオ – mit einem sehr langen Namen"}) {
        SCOPED_TRACE(name);
        askToDelete(audio().curve().savePreset(name));
        const QRectF sheet = edgesOf("deleteConfirmation");
        const QRectF confirm = edgesOf("deleteConfirmation/confirmDelete");
        const QRectF cancel = edgesOf("deleteConfirmation/cancelDelete");
        const double padding = item("deleteConfirmation").property("padding").toDouble();

        EXPECT_NEAR(confirm.right(), sheet.right() - padding, 0.5);  // At the sheet's margin, as in every other sheet.
        EXPECT_NEAR(edgesOf("deleteConfirmation/deleteMessage").right(), sheet.right() - padding, 0.5);
        EXPECT_LT(cancel.right(), confirm.left());
        EXPECT_GE(cancel.left(), sheet.left());
        const QQuickItem& title = item("deleteConfirmation/confirmDelete/buttonTitle");
        EXPECT_LE(title.mapRectToScene(QRectF{0, 0, title.width(), title.height()}).right(), confirm.right());
        // The size is in bytes, 4 for "Warm" and far above 10 for the other, so this expects the
        // long title alone to be truncated.
        EXPECT_EQ(title.property("truncated").toBool(), std::string_view{name}.size() > 10);
        // Assistive technology gets the full name even where the visible title is cut.
        EXPECT_EQ(accessible("deleteConfirmation/confirmDelete").text(QAccessible::Name),
                  QString{"Delete "} + QString::fromUtf8(name));
        screenshot("delete-confirmation");
        // Closes the confirmation without deleting, before the next round lays another one.
        click("deleteConfirmation/cancelDelete");
    }
}

TEST_F(PresetSheets, RenamingStartsFromTheOldNameAndTypingReplacesIt) {
    const std::string id = audio().curve().savePreset("Old");
    openRename(id);
    EXPECT_EQ(item("presetName").property("text"), "Old");
    screenshot("rename-sheet");
    // The old name starts out selected, so the result is "New" and not "OldNew".
    type("New");
    key(Qt::Key_Return);
    EXPECT_EQ(audio().curve().presetName(id), "New");
    EXPECT_FALSE(find("renamePresetSheet"));
}

}  // namespace
}  // namespace lq
