/*
 * Types into the parametric filter sheet and compares its draft with the bands in use, the stored
 * presets and the level heard. Each test starts with the flat preset "Quiet" selected and opens
 * the sheet itself. Edits stay in the sheet until Apply or Return hands them over, and they are
 * refused when a value is out of range or the sheet's preset is no longer the selected one.
 * Filters count from 0 in the code and from 1 in messages.
 */
#include "support/EqualizerFixtures.h"
#include "support/Studio/StudioTest.h"

namespace lq {
namespace {

// Shown as 0.71 but compared in full, so writing the rounded text back to the band would be
// noticed.
constexpr double squareRootHalf = 0.7071067811865476;

/// Flat filters but for a Q that the editor shows rounded; the tone is heard at its own level.
EqualizerPreset quietPreset(std::size_t number, std::string_view name) {
    EqualizerPreset preset = parametricPreset(number, name);
    preset.preampDb = 0;
    for (EqualizerBand& band : preset.bands)
        band = {EqualizerFilterType::peak, band.freqHz, 0, 1};
    // Has to follow the loop, which sets the Q of every band to 1.
    preset.bands[2].q = squareRootHalf;
    return preset;
}

class ParametricEditor : public StudioTest {
protected:
    ParametricEditor() {
        host.setAccessibility({.reducesMotion = true});
        // Stored before open(), so that both presets are there when the window starts.
        storeState(stateWith({quietPreset(1, "Quiet"), quietPreset(2, "Other")}));
        player.play(tone);
        open();
        audio().curve().selectPreset(testID(1));
        // Empties the undo history after the selection, so canUndo() later tells whether Apply
        // added a step.
        audio().curve().curveUndo().clear();
    }

    /// As the bands card's "Edit Filters…" does.
    void openSheet() {
        click("bandsCard/editFilters");
        ASSERT_TRUE(find("responseStrip"));
    }
    // The response strip stands for the whole sheet, and it is looked up once, without waiting.
    bool isOpen() { return find("responseStrip") != nullptr; }
    // Filter 2 and "q" give "filter2/q/field", the field of the filter that messages call "Filter
    // 3".
    QString field(int filter, const char* name) { return QString{"filter%1/%2/field"}.arg(filter).arg(name); }
    // Leaves the text uncommitted. The caller chooses what ends the edit: Tab, Return, Escape or a
    // click on a button.
    void typeInto(int filter, const char* name, const QString& text) {
        click(field(filter, name));
        type(text);
    }
    QString status() { return item("statusText").property("text").toString(); }
    bool canApply() { return item("applyFilters").isEnabled(); }
    void clickApply() {
        click("applyFilters");
        advance();
    }
    // Reads the curve's bands, not the sheet's draft, so a typed value shows up here only once it
    // has been applied.
    const EqualizerBand& band(int filter) { return audio().curve().bands()[static_cast<std::size_t>(filter)]; }
};

TEST_F(ParametricEditor, ApplyPlaysWhatWasTypedAndNothingThatWasOnlyShown) {
    openSheet();
    EXPECT_EQ(item(field(2, "q")).property("text"), "0.71");
    EXPECT_EQ(status(), "Valid");
    screenshot("parametric-editor");

    typeInto(5, "frequency", "1000");
    key(Qt::Key_Tab);
    key(Qt::Key_Tab);  // Over the Q without a word.
    type("6");         // Into the gain, and not yet committed when Apply is clicked.
    clickApply();

    EXPECT_FALSE(isOpen());
    EXPECT_EQ(band(5).freqHz, 1000);
    EXPECT_EQ(band(5).gainDb, 6);
    EXPECT_EQ(band(2).q, squareRootHalf);
    // The other bands and the preamp are at 0 dB, so the 6 dB heard come from band 5 alone.
    EXPECT_NEAR(heardDB(speakers), 6, 0.1);
    EXPECT_FALSE(audio().curve().curveUndo().canUndo());
    advance(4s);
    const EqualizerState stored = storedState();
    EXPECT_EQ(findPreset(stored.presets, testID(1))->bands[5].gainDb, 6);
}

TEST_F(ParametricEditor, ReturnAppliesFromTheKeyboard) {
    openSheet();
    // A decimal comma is accepted: "-4,5" is read as -4.5. Return then commits the field and
    // applies the draft in one press.
    typeInto(3, "gain", "-4,5");
    key(Qt::Key_Return);
    advance();
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(band(3).gainDb, -4.5);
}

TEST_F(ParametricEditor, AFilterThatCannotBePlayedIsNamedAndStopsApply) {
    struct Case {
        int filter;
        const char* field;
        QString typed;
        std::string message;
    };
    openSheet();
    for (const auto& [filter, name, typed, message] : {
             // Naming Case in the first entry gives the list its type; the other entries follow
             // from it.
             Case{2, "frequency", "5", "Filter 3: frequency must be between 10 and 20,000 Hz."},
             {2, "frequency", "22000", "Filter 3: frequency must be between 10 and 20,000 Hz."},
             {0, "gain", "15", "Filter 1: gain must be between −12 and +12 dB."},
             {6, "q", "20", "Filter 7: Q must be between 0.1 and 10."},
         }) {
        typeInto(filter, name, typed);
        key(Qt::Key_Tab);
        EXPECT_EQ(status().toStdString(), message);
        EXPECT_FALSE(canApply());
        // Return is a second way to apply, so it has to be refused as well as the disabled button.
        key(Qt::Key_Return);
        advance();
        EXPECT_TRUE(isOpen());
        // The sheet stays open for all the cases, so a valid value goes back in before the next
        // one; otherwise the earlier filter would still block Apply.
        typeInto(filter, name, name == std::string{"q"} ? "1" : name == std::string{"gain"} ? "0" : "1000");
        key(Qt::Key_Tab);
        EXPECT_TRUE(canApply()) << status().toStdString();
    }
    typeInto(4, "frequency", "12k");  // Not a number: the draft keeps its frequency.
    key(Qt::Key_Tab);
    EXPECT_EQ(item(field(4, "frequency")).property("text"), QString::number(band(4).freqHz));
    EXPECT_EQ(status(), "Valid");
}

TEST_F(ParametricEditor, AClickOnARowOrAnEditSelectsItsFilter) {
    openSheet();
    click(at("filter4", 0.95, 0.5));
    EXPECT_EQ(item("responseStrip").property("selected"), 4);
    click(field(7, "q"));
    EXPECT_EQ(item("responseStrip").property("selected"), 7);
    key(Qt::Key_Tab);
    key(Qt::Key_Tab);
    key(Qt::Key_Tab);  // On to the next filter's frequency, past its type.
    EXPECT_EQ(item("responseStrip").property("selected"), 8);
}

TEST_F(ParametricEditor, APassFilterHasNoGain) {
    openSheet();
    // A gain other than 0 comes first, so that the 0.0 below shows a reset and not the starting
    // value.
    typeInto(1, "gain", "3");
    key(Qt::Key_Tab);
    click("filter1/type");
    click(atText("Low pass"));
    EXPECT_EQ(item(field(1, "gain")).property("text"), "0.0");
    EXPECT_FALSE(item(field(1, "gain")).isEnabled());
    // Going back to a peak enables the gain again but does not bring back the 3 dB.
    click("filter1/type");
    click(atText("Peak"));
    EXPECT_EQ(item(field(1, "gain")).property("text"), "0.0");
    EXPECT_TRUE(item(field(1, "gain")).isEnabled());
}

TEST_F(ParametricEditor, EscapeAndCancelChangeNothingEvenWithADraftThatWouldNotPlay) {
    const std::vector<EqualizerBand> before = audio().curve().bands();
    openSheet();
    typeInto(0, "frequency", "5");
    key(Qt::Key_Escape);
    EXPECT_FALSE(isOpen());

    openSheet();
    // A reopened sheet starts from the bands in use, not from the draft that was given up.
    EXPECT_EQ(item(field(0, "frequency")).property("text"), QString::number(before[0].freqHz));
    // This draft could be played, so Cancel is shown to drop valid edits too.
    typeInto(0, "gain", "3");
    click("cancelFilters");
    advance();
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(audio().curve().bands(), before);
}

TEST_F(ParametricEditor, EscapeStillCancelsOnceReturnHasTriedADraftThatWouldNotPlay) {
    const std::vector<EqualizerBand> before = audio().curve().bands();
    // With Tab the bad value is committed before Return; without it, Return meets a field still
    // being edited. Escape has to close the sheet after either.
    for (const bool tabsOn : {true, false}) {
        SCOPED_TRACE(tabsOn ? "after Tab" : "straight from the field");
        openSheet();
        typeInto(1, "frequency", "5");
        if (tabsOn)
            key(Qt::Key_Tab);
        key(Qt::Key_Return);
        advance();
        ASSERT_TRUE(isOpen());
        EXPECT_EQ(status(), "Filter 2: frequency must be between 10 and 20,000 Hz.");

        key(Qt::Key_Escape);
        advance();
        EXPECT_FALSE(isOpen());
        EXPECT_EQ(audio().curve().bands(), before);
    }
}

TEST_F(ParametricEditor, AnOutputThatBringsAnotherPresetLeavesBothAlone) {
    // Ties the other preset to the headphones, so that changing the output also changes the
    // selection while the sheet is open.
    audio().curve().setPresetForOutput(testID(2), headphones.uid());
    audio().curve().setPreamp(-1);
    openSheet();
    typeInto(5, "gain", "9");
    headphones.makeDefaultOutput();
    ASSERT_TRUE(scheduler.advanceUntil([&] { return audio().devices().deviceUID() == headphones.uid(); }));
    settle();
    ASSERT_EQ(audio().curve().selectedPresetID(), testID(2));

    clickApply();
    EXPECT_TRUE(isOpen());
    EXPECT_EQ(status(), "These filters are for “Quiet”, which is no longer selected. Nothing will be changed.");
    EXPECT_FALSE(canApply());
    // Band 5 now belongs to "Other", and the next check looks at "Quiet": the typed 9 dB went into
    // neither.
    EXPECT_EQ(band(5).gainDb, 0);
    EXPECT_EQ(findPreset(audio().curve().presets(), testID(1))->bands[5].gainDb, 0);
    screenshot("parametric-editor-elsewhere");

    speakers.makeDefaultOutput();
    ASSERT_TRUE(scheduler.advanceUntil([&] { return audio().devices().deviceUID() == speakers.uid(); }));
    settle();
    ASSERT_EQ(audio().curve().selectedPresetID(), testID(1));
    // Nothing was typed again: having its preset selected once more is enough for the sheet to
    // allow Apply.
    EXPECT_TRUE(canApply());
}

TEST_F(ParametricEditor, APresetDeletedMeanwhileIsNotBroughtBack) {
    openSheet();
    typeInto(5, "gain", "9");
    audio().curve().deletePreset(testID(1));
    settle();
    // A deleted preset has its own message, unlike one that is merely not selected.
    EXPECT_EQ(status(), "The preset that these filters are for is gone. Nothing will be changed.");
    clickApply();
    EXPECT_FALSE(findPreset(audio().curve().presets(), testID(1)));
    EXPECT_EQ(band(5).gainDb, 0);
}

TEST_F(ParametricEditor, ARefusedApplyKeepsTheSheetOpenUntilItsPresetIsBack) {
    openSheet();
    audio().curve().selectPreset(BuiltInPresets::flatPresetID);  // Graphic, which the editor cannot apply to.
    // Clicked with no settle() after the selection changed; the sheet must still refuse and leave
    // the flat preset selected.
    clickApply();
    EXPECT_TRUE(isOpen());
    EXPECT_NE(status(), "Valid");
    EXPECT_FALSE(canApply());
    EXPECT_EQ(audio().curve().selectedPresetID(), BuiltInPresets::flatPresetID);

    audio().curve().selectPreset(testID(1));
    // A new edit after the refusal shows that the sheet can still be used once its preset is
    // selected again.
    typeInto(0, "q", "2");
    key(Qt::Key_Tab);
    EXPECT_EQ(status(), "Valid");
}

}  // namespace
}  // namespace lq
