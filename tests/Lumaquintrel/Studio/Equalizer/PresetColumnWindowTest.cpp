#include "AppState/Equalizer/BuiltInPresets.h"
#include "support/Studio/StudioTest.h"

namespace lq {
namespace {

class PresetColumn : public StudioTest {
protected:
    PresetColumn() { host.setAccessibility({.reducesMotion = true}); }

    QString rowPath(const std::string& name) { return QString::fromStdString("preset:" + name + "/presetRow"); }
    QPointF rowAt(const std::string& name, double down = 0.5) { return at(rowPath(name), 0.5, down); }

    /// Of the user's own presets, in their order.
    std::vector<std::string> names() {
        std::vector<std::string> names;
        for (const EqualizerPreset& preset : audio().presets()) {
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
        for (const EqualizerPreset& preset : audio().presets()) {
            if (preset.name == name)
                return preset.id;
        }
        return {};
    }

    void clickNewPreset() {
        click("newPreset");
        advance();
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
    EXPECT_EQ(audio().selectedPreset().name, "Late   Evening");
    EXPECT_EQ(findPreset(storedState().presets, audio().selectedPresetID())->name, "Late   Evening");

    // A click elsewhere keeps the new name; the row's going away afterwards adds nothing.
    clickNewPreset();
    type("Night");
    click("presetTitle");
    EXPECT_FALSE(find("presetNameField"));
    EXPECT_EQ(audio().selectedPreset().name, "Night");

    // Escape drops the typing, and so does a name made only of spaces.
    clickNewPreset();
    type("Dropped");
    key(Qt::Key_Escape);
    EXPECT_FALSE(find("presetNameField"));
    EXPECT_EQ(audio().selectedPreset().name, "New Preset");
    clickNewPreset();
    type("   ");
    key(Qt::Key_Return);
    EXPECT_EQ(audio().selectedPreset().name, "New Preset 2");

    // A name that is taken is told of, and the row keeps its own.
    clickNewPreset();
    type("night");
    key(Qt::Key_Return);
    EXPECT_EQ(audio().selectedPreset().name, "New Preset 3");
    EXPECT_EQ(item("alertMessage").property("text"), "A preset named “night” already exists.");
    click("alertOK");
    EXPECT_FALSE(find("alert"));
}

TEST_F(PresetColumn, ARowDraggedPastHalfAPlaceMovesThereAndTheOrderOutlivesTheWindow) {
    for (const char* name : {"Alpha", "Beta", "Gamma"})
        audio().savePreset(name);
    open();
    ASSERT_EQ(names()[0], "Alpha");

    // 24 pt is less than half of a 49 pt place; 25 pt is more.
    const QPointF alpha = rowAt("Alpha");
    drag(alpha, alpha + QPointF{0, 24});
    EXPECT_EQ(names()[0], "Alpha");
    drag(alpha, alpha + QPointF{0, 25});
    EXPECT_EQ(names(), (std::vector<std::string>{"Beta", "Alpha", "Gamma"}));

    // Far past the end, it stops at the last place of its own section.
    const QPointF beta = rowAt("Beta");
    drag(beta, beta + QPointF{0, 400});
    EXPECT_EQ(names(), (std::vector<std::string>{"Alpha", "Gamma", "Beta"}));
    EXPECT_EQ(storedOrder(), [&] {
        std::vector<std::string> ids;
        for (const EqualizerPreset& preset : audio().presets())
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
    EXPECT_TRUE(item(rowPath("Alpha")).hasActiveFocus());
    key(Qt::Key_Space);
    advance();
    EXPECT_EQ(audio().selectedPreset().name, "Alpha");
}

}  // namespace
}  // namespace lq
