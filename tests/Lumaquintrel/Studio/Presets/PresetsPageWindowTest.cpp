/*
 * Drives the presets page in a window with clicks, keys and the pointer, and measures what reaches
 * simulated output devices, so that previewing, auditioning and playing are told apart by sound as
 * well as by state. PresetsPage stores two presets, 6 dB up and 6 dB down at the tone's frequency,
 * which make a choice audible. HeadphoneCorrections adds a catalog and an output that it knows.
 * State and catalog are prepared first; openPage() then opens the page and waits for the loader.
 * Rows are found by the names that row() and brand() build from a row's key.
 */
#include "AppState/Catalog/AutoEqBrandIndex.h"
#include "AppState/Equalizer/BuiltInPresets.h"
#include "Platform/Storage/Files.h"
#include "support/EqualizerFixtures.h"
#include "support/Studio/StudioTest.h"

#include <cstdlib>

namespace lq {
namespace {

/// A preset that lifts the test tone by `gainDB`, and nothing else.
EqualizerPreset lifting(std::size_t number, std::string_view name, float gainDB) {
    EqualizerPreset preset = BuiltInPresets::flat().copy(testID(number), name);
    // The tests compare the level at the output with gainDB itself, to within 0.1 dB, so no other
    // gain may be in play.
    preset.autoGainComp = false;
    preset.preampDb = 0;
    preset.bands[5].gainDb = gainDB;  // The band at 1 kHz, where the tone is.
    return preset;
}

class PresetsPage : public StudioTest {
protected:
    PresetsPage() {
        host.setAccessibility({.reducesMotion = true});
        storeState(stateWith({lifting(1, "Lift", 6), lifting(2, "Dip", -6)}));
        player.play(tone);
    }

    // Has to run before openPage(), since that waits for the first result of the loader, be it a
    // catalog or an error.
    void installCatalog(const AutoEqCatalog& catalog) {
        std::filesystem::create_directories(home / "Resources");
        writeFileAtomically(home / "Resources" / std::string{AutoEqCatalog::resourceFileName}, catalog.encode());
    }

    /// Opens the page and waits for the catalog, if there is one.
    void openPage() {
        open(StudioPage::presets);
        EXPECT_TRUE(waitUntil([&] {
            advance();
            return autoEqCatalog.catalog() || autoEqCatalog.errorMessage();
        }));
        settle();
    }

    // A key that contains "autoeq:" belongs to a correction, also behind "in-brand:"; other keys
    // are taken as preset ids. So "in-brand:autoeq:p0" gives
    // "correction:in-brand:autoeq:p0/auditionRow".
    static QString row(const std::string& key) {
        return QString::fromStdString((key.find("autoeq:") == std::string::npos ? "preset:" : "correction:") + key +
                                      "/auditionRow");
    }
    bool isHighlighted(const std::string& key) { return item(row(key)).property("isHighlighted").toBool(); }
    // Asks the two stored and the two built-in presets in turn and gives the first that is
    // highlighted, or an empty string. find() comes first because item() is for rows that exist.
    // Corrections are not looked at.
    std::string highlighted() {
        for (const std::string& key : {testID(1), testID(2), std::string{BuiltInPresets::flatPresetID},
                                       std::string{BuiltInPresets::recommendedPresetID}}) {
            if (find(row(key)) != nullptr && isHighlighted(key))
                return key;
        }
        return {};
    }
    double heard() { return heardDB(speakers); }
};

TEST_F(PresetsPage, ChoosingARowOnlyPreviewsItAndADoubleClickOrReturnPlaysIt) {
    openPage();
    const std::string playing = audio().curve().selectedPresetID();
    const double before = heard();

    click(row(testID(1)));
    EXPECT_TRUE(isHighlighted(testID(1)));
    EXPECT_FALSE(isHighlighted(playing));
    EXPECT_EQ(audio().curve().selectedPresetID(), playing);
    EXPECT_NEAR(heard(), before, 0.05);

    doubleClick(at(row(testID(1))));
    EXPECT_EQ(audio().curve().selectedPresetID(), testID(1));
    EXPECT_NEAR(heard(), 6, 0.1);
    EXPECT_EQ(item(row(testID(1)) + "/rowSubtitle").property("text"), "Playing");

    click(row(testID(2)));
    EXPECT_NEAR(heard(), 6, 0.1);
    key(Qt::Key_Return);
    EXPECT_EQ(audio().curve().selectedPresetID(), testID(2));
    EXPECT_NEAR(heard(), -6, 0.1);
}

TEST_F(PresetsPage, TheArrowKeysStepThroughTheRowsAndStopAtTheEnds) {
    openPage();
    const std::string playing = audio().curve().selectedPresetID();
    // Nothing chosen: what plays is highlighted, and the keys start from it.
    EXPECT_EQ(highlighted(), playing);
    // Lift is the first row, so Up leaves the highlight where it is, and Down then reaches Dip.
    click(row(testID(1)));
    key(Qt::Key_Up);
    EXPECT_EQ(highlighted(), testID(1));
    key(Qt::Key_Down);
    EXPECT_EQ(highlighted(), testID(2));
    for (int press = 0; press < 6; ++press)
        key(Qt::Key_Down);
    EXPECT_EQ(highlighted(), BuiltInPresets::flatPresetID);
    EXPECT_EQ(audio().curve().selectedPresetID(), playing);
}

TEST_F(PresetsPage, SpaceHeldOnTheListIsHeardUntilItIsLetGoOrTheListIsLeft) {
    openPage();
    const double playing = heard();
    click(row(testID(1)));

    keyDown(Qt::Key_Space);
    EXPECT_NEAR(heard(), 6, 0.1);
    // A repeat is not a release, nor a new press.
    keyRepeat(Qt::Key_Space);
    EXPECT_NEAR(heard(), 6, 0.1);
    // The arrow keys hear each row they reach.
    key(Qt::Key_Down);
    EXPECT_NEAR(heard(), -6, 0.1);
    keyUp(Qt::Key_Space);
    EXPECT_NEAR(heard(), playing, 0.1);

    // Each of these takes the keyboard from the list while Space is still down: a click into the
    // search field, another page, another window.
    const std::function<void()> endings[] = {
        [&] { click("presetsSearch"); },
        [&] { navigation().requestPage(StudioPage::equalizer); },
        [&] { activateAnotherWindow(); },
    };
    for (const auto& end : endings) {
        if (find(row(testID(1))) == nullptr)
            navigation().requestPage(StudioPage::presets);
        settle();
        click(row(testID(1)));
        keyDown(Qt::Key_Space);
        // Without this, a hold that never started would pass for one that ended.
        ASSERT_NEAR(heard(), 6, 0.1);
        // No release of Space follows, so the ending alone has to bring back the former sound and
        // clear the held preset.
        end();
        settle();
        EXPECT_NEAR(heard(), playing, 0.1);
        EXPECT_FALSE(audio().curve().heldPreset());
    }
}

TEST_F(PresetsPage, ARowsToolTipGoesWhileTheKeysAuditionAndComesBackWithThePointer) {
    openPage();
    click(row(testID(1)));
    // The pointer rests on Dip while Lift is chosen, so that the tip belongs to another row than
    // the one that Space auditions.
    moveTo(at(row(testID(2))));
    ASSERT_TRUE(waitUntil([&] { return find("toolTip") != nullptr; }));
    const QVariant help = item("toolTip").property("text");

    keyDown(Qt::Key_Space);
    EXPECT_FALSE(find("toolTip"));
    key(Qt::Key_Down);
    key(Qt::Key_Up);
    keyUp(Qt::Key_Space);
    settle();
    EXPECT_FALSE(find("toolTip")) << "the pointer has not moved since";

    // Another point of the same row: it is the movement that brings the tip back, with the text it
    // had.
    moveTo(at(row(testID(2)), 0.4, 0.5));
    ASSERT_TRUE(waitUntil([&] { return find("toolTip") != nullptr; }));
    EXPECT_EQ(item("toolTip").property("text"), help);
}

TEST_F(PresetsPage, ARowsToolTipFollowsItsPresetChangedWhileThePointerRestsOnIt) {
    openPage();
    moveTo(at(row(testID(2))));
    ASSERT_TRUE(waitUntil([&] { return find("toolTip") != nullptr; }));
    ASSERT_TRUE(item("toolTip").property("text").toString().startsWith("Dip\n"));

    // The row is known by the preset's id, so it stays under the pointer, and the test sends no
    // pointer event that could refresh the tip. The new name has to reach it from the change of
    // the preset alone.
    audio().curve().renamePreset(testID(2), "Dune");
    settle();
    ASSERT_NE(find(row(testID(2))), nullptr);
    ASSERT_TRUE(find("toolTip"));
    EXPECT_TRUE(item("toolTip").property("text").toString().startsWith("Dune\n"))
        << item("toolTip").property("text").toString().toStdString();
}

TEST_F(PresetsPage, ASearchKeepsThePreviewAndFindsEachPresetAsItIsNow) {
    openPage();
    const auto title = [&](const std::string& id) { return item(row(id) + "/rowTitle").property("text"); };
    click(row(testID(2)));
    click("presetsSearch");
    type("i");
    EXPECT_EQ(title(testID(1)), "Lift");
    EXPECT_EQ(title(testID(2)), "Dip");
    EXPECT_TRUE(isHighlighted(testID(2)));
    EXPECT_EQ(item("previewTitle").property("text"), "Dip");

    // Renamed behind the list's back while it is filtered: the search and the preview take the new name.
    audio().curve().renamePreset(testID(2), "Dune");
    settle();
    // "Dune" has no "i", so its row leaves the filtered list, though it is still the preset
    // previewed.
    EXPECT_EQ(find(row(testID(2))), nullptr);
    EXPECT_EQ(item("previewTitle").property("text"), "Dune");
    type("f");
    EXPECT_EQ(title(testID(1)), "Lift");
    EXPECT_EQ(find(row(testID(2))), nullptr);
    EXPECT_EQ(item("previewTitle").property("text"), "Dune");

    // Renamed while the query is "if". The shorter query "i" then has to be matched against the
    // new names, so Lifted shows and Dune stays out.
    audio().curve().renamePreset(testID(1), "Lifted");
    settle();
    key(Qt::Key_Backspace);
    EXPECT_EQ(title(testID(1)), "Lifted");
    EXPECT_EQ(find(row(testID(2))), nullptr);
}

TEST_F(PresetsPage, RestoreBuiltInsShowsOnlyWhileOneIsRemovedAndLeavesTheSoundAlone) {
    openPage();
    EXPECT_FALSE(find("restoreBuiltIns"));
    // Lift is made to play so that taking out a built-in does not touch what is heard; the 6 dB
    // measured later show that restoring it did not either.
    doubleClick(at(row(testID(1))));
    audio().curve().deletePreset(BuiltInPresets::recommendedPresetID);
    settle();
    EXPECT_FALSE(find(row(BuiltInPresets::recommendedPresetID)));
    EXPECT_EQ(accessible("restoreBuiltIns").text(QAccessible::Name), "Restore Built-ins");

    click("restoreBuiltIns");
    EXPECT_FALSE(find("restoreBuiltIns"));
    EXPECT_TRUE(find(row(BuiltInPresets::recommendedPresetID)));
    EXPECT_TRUE(findPreset(storedState().presets, BuiltInPresets::recommendedPresetID));
    EXPECT_EQ(audio().curve().selectedPresetID(), testID(1));
    EXPECT_NEAR(heard(), 6, 0.1);

    click("newFromCurrent");
    EXPECT_TRUE(find("savePresetSheet"));
}

/// With a catalog of a few headphones, and one brand of many models, while a headphone that it knows plays.
class HeadphoneCorrections : public PresetsPage {
protected:
    HeadphoneCorrections() {
        std::vector<Headphone> headphones{{"Sennheiser HD 600"}, {"Sennheiser HD 650"}, {"Koss Porta Pro"}};
        // These follow the three above, so Acme Model n is profile p(n + 2): Model 1 is p3 and
        // Model 40 is p42. That makes 43 headphones in all.
        for (int number = 1; number <= 40; ++number)
            headphones.push_back({"Acme Model " + std::to_string(number)});
        installCatalog(catalogOf(headphones));
        cans.makeDefaultOutput();
        player.play(tone);
    }

    // The first "brand:" names the kind of row, as "preset:" and "correction:" do in row(); the
    // second is part of the row's own key.
    static QString brand(std::string_view name) {
        return QString::fromStdString("brand:brand:" + AutoEqBrandIndex::brandKey(name) + "/brandHeader");
    }
    bool isHighlighted(const std::string& key) { return item(row(key)).property("isHighlighted").toBool(); }
    QQuickItem& list() { return item("presetsList"); }
    /// Whether the row is drawn whole inside the list.
    bool isShownWhole(const std::string& key) {
        // Compared in the list's own coordinates, from 0 to its height, with half a pixel allowed
        // for rounding. The row has to be built already, which one far outside the view may not
        // be.
        QQuickItem& shown = item(row(key));
        const QRectF place = shown.mapRectToItem(&list(), {0, 0, shown.width(), shown.height()});
        return place.top() >= -0.5 && place.bottom() <= list().height() + 0.5;
    }

    // Initialised after the base fixture and before the constructor's body, so the device is
    // plugged in by the time it is made the default.
    SimulatedDevice& cans = system.plugIn({.uid = "cans", .name = "Sennheiser HD 600"});
};

TEST_F(HeadphoneCorrections, TheOutputsModelIsSuggestedAndEveryModelIsFoundByBrand) {
    openPage();
    EXPECT_TRUE(findText("Suggested for Sennheiser HD 600"));
    EXPECT_TRUE(findText("43 headphones, by brand"));
    EXPECT_TRUE(findText("Made with AutoEq"));
    EXPECT_FALSE(find(row("in-brand:autoeq:p0")));

    click(brand("Sennheiser"));
    EXPECT_EQ(accessible(brand("Sennheiser")).text(QAccessible::Name), "Sennheiser, 2 headphones");
    EXPECT_TRUE(accessible(brand("Sennheiser")).text(QAccessible::Description).startsWith("expanded"));
    EXPECT_EQ(item(row("in-brand:autoeq:p1") + "/rowTitle").property("text"), "HD 650");

    // The same correction twice: only the row that was clicked is drawn as chosen, and nothing plays yet.
    const double before = heardDB(cans);
    click(row("in-brand:autoeq:p0"));
    EXPECT_TRUE(isHighlighted("in-brand:autoeq:p0"));
    EXPECT_FALSE(isHighlighted("autoeq:p0"));
    EXPECT_NEAR(heardDB(cans), before, 0.05);
    // Brand headers are passed over, so the row above the first Sennheiser model is the suggestion
    // at the top, the same correction under its other key.
    key(Qt::Key_Up);
    EXPECT_TRUE(isHighlighted("autoeq:p0"));
    EXPECT_FALSE(isHighlighted("in-brand:autoeq:p0"));

    // Played, it is the output's preset, and both of its rows say so.
    doubleClick(at(row("in-brand:autoeq:p0")));
    // Playing a correction installs it as a preset whose number is 1000 plus the profile's, so p0
    // becomes testID(1000), and the device remembers it.
    EXPECT_EQ(audio().curve().selectedPresetID(), testID(1000));
    EXPECT_EQ(storedState().presetIDForDevice("cans"), testID(1000));
    for (const std::string key : {"autoeq:p0", "in-brand:autoeq:p0"}) {
        EXPECT_EQ(item(row(key) + "/rowSubtitle").property("text"), "Playing") << key;
        EXPECT_EQ(accessible(row(key)).text(QAccessible::Description),
                  "Playing. Shows this correction. Double-click to play it.")
            << key;
    }

    // A search hides the brands and keeps them as they were for later.
    click("presetsSearch");
    type("porta");
    EXPECT_TRUE(findText("1 match"));
    EXPECT_TRUE(find(row("autoeq:p2")));
    EXPECT_FALSE(find(brand("Sennheiser")));
    click("presetsSearch/clearSearch");
    // Keeps the first sentence only: "expanded. Hides its headphones." gives "expanded".
    const auto state = [&] { return accessible(brand("Sennheiser")).text(QAccessible::Description).split('.')[0]; };
    EXPECT_EQ(state(), "expanded");
    EXPECT_TRUE(find(row("in-brand:autoeq:p0")));
    click(brand("Sennheiser"));
    EXPECT_EQ(state(), "collapsed");
    EXPECT_FALSE(find(row("in-brand:autoeq:p0")));
}

TEST_F(HeadphoneCorrections, TheChosenRowIsScrolledIntoSightAndANewSearchStartsAtTheTop) {
    openPage();
    click(brand("Acme"));
    click(row("autoeq:p0"));
    // Past the suggestion, into Acme's models, which are the catalog's profiles from p3 on.
    for (int press = 0; press < 30; ++press)
        key(Qt::Key_Down);
    EXPECT_TRUE(isHighlighted("in-brand:autoeq:p32"));
    EXPECT_TRUE(isShownWhole("in-brand:autoeq:p32"));
    EXPECT_FALSE(list().property("atYBeginning").toBool());
    // A row in full sight is chosen where it stands; one cut off by the edge comes up just enough.
    const double scrolled = list().property("contentY").toDouble();
    click(row("in-brand:autoeq:p31"));
    EXPECT_EQ(list().property("contentY").toDouble(), scrolled);
    // A notch of the wheel is more than a row, so that afterwards one is cut off by the bottom edge.
    scroll(at("presetsList"), 1);
    bool isAnyCutOff = false;
    // Looks for a row that starts inside the list and ends below it, with more than 4 pixels
    // showing to click on. Rows that are not built are skipped.
    for (int number = 3; number <= 42 && !isAnyCutOff; ++number) {
        const std::string key = "in-brand:autoeq:p" + std::to_string(number);
        QQuickItem* cut = find(row(key));
        const double top = cut ? cut->mapToItem(&list(), {0, 0}).y() : 0;
        if (!cut || top >= list().height() - 4 || top + cut->height() <= list().height() + 0.5)
            continue;
        const double before = list().property("contentY").toDouble();
        // The click lands midway in the visible part. If the list is 400 high and a row of 48
        // starts at 380, the click is at 390 and the list should move by 380 + 48 - 400 = 28, just
        // enough to show the row's bottom edge.
        click(list().mapToScene({list().width() / 2, (top + list().height()) / 2}));
        EXPECT_TRUE(isShownWhole(key));
        EXPECT_NEAR(list().property("contentY").toDouble(), before + top + cut->height() - list().height(), 1);
        isAnyCutOff = true;
    }
    EXPECT_TRUE(isAnyCutOff);
    // Only the rows near the view are built.
    EXPECT_LT(list().property("contentItem").value<QQuickItem*>()->childItems().size(), 40);

    click("presetsSearch");
    type("acme");
    EXPECT_TRUE(list().property("atYBeginning").toBool());
    EXPECT_TRUE(findText("40 matches"));
}

TEST_F(HeadphoneCorrections, TheKeyboardStaysWithTheListSoThatSpaceHoldsACorrectionAndNeverFoldsABrand) {
    openPage();
    click(row("autoeq:p0"));
    click(brand("Acme"));
    EXPECT_TRUE(list().hasActiveFocus());
    EXPECT_FALSE(audio().curve().heldPreset());

    keyDown(Qt::Key_Space);
    EXPECT_TRUE(audio().curve().heldPreset());
    keyRepeat(Qt::Key_Space);
    keyUp(Qt::Key_Space);
    EXPECT_FALSE(audio().curve().heldPreset());
    // Acme is still unfolded, so Space went to the list and not to the header that was clicked
    // last.
    EXPECT_TRUE(find(row("in-brand:autoeq:p3")));

    // Tab leaves the list for the buttons below it; no header inside it is a stop.
    key(Qt::Key_Tab);
    QQuickItem* focused = list().window()->activeFocusItem();
    ASSERT_TRUE(focused);
    EXPECT_FALSE(list().isAncestorOf(focused)) << focused->objectName().toStdString();
}

TEST_F(HeadphoneCorrections, ACorrectionPlayedFromDeepInItsBrandIsFoundAtTheTopAsTheOutputsPreset) {
    openPage();
    click(brand("Acme"));
    click(row("autoeq:p0"));
    for (int press = 0; press < 30; ++press)
        key(Qt::Key_Down);
    ASSERT_TRUE(isHighlighted("in-brand:autoeq:p32"));
    ASSERT_FALSE(list().property("atYBeginning").toBool());

    // Return installs p32 as preset 1032, whose row stands among the presets at the top. The
    // highlight passes from the correction's key to the preset's id, and the list has to scroll
    // back up to show it.
    key(Qt::Key_Return);
    EXPECT_EQ(audio().curve().selectedPresetID(), testID(1032));
    EXPECT_EQ(storedState().presetIDForDevice("cans"), testID(1032));
    // The choice is now the installed preset, far above: the list goes to it.
    EXPECT_TRUE(isHighlighted(testID(1032)));
    EXPECT_TRUE(isShownWhole(testID(1032)));
}

TEST_F(HeadphoneCorrections, ACorrectionCannotBePlayedWithoutAnOutput) {
    openPage();
    const std::string playing = audio().curve().selectedPresetID();
    for (SimulatedDevice* device : {&cans, &speakers, &headphones})
        device->unplug();
    // Time passes so that the loss of the devices is taken in; the check below makes sure that no
    // output is left before playing is tried.
    advance(4s);
    ASSERT_EQ(audio().devices().deviceUID(), "");
    click(brand("Sennheiser"));
    click(row("in-brand:autoeq:p0"));
    key(Qt::Key_Return);
    doubleClick(at(row("in-brand:autoeq:p0")));
    EXPECT_EQ(audio().curve().selectedPresetID(), playing);
    EXPECT_FALSE(find("presetsNotice"));
}

TEST_F(PresetsPage, LooksFinishedWithoutACatalog) {
    EqualizerState state = stateWith({lifting(1, "Lift", 6), lifting(2, "Dip", -6)});
    // The name too long for its row and the name in Cyrillic and Greek are there for the picture;
    // no level or state is checked in this test.
    state.presets.push_back(lifting(3, "A preset with a name far too long to fit in its row, so it is cut", 3));
    state.presets.push_back(lifting(4, "Ночное прослушивание · Νυχτερινή ακρόαση", -3));
    storeState(state);
    openPage();
    screenshot("presets-no-catalog");
}

TEST_F(PresetsPage, LooksFinishedWithTheFullCatalog) {
    const char* given = std::getenv("LUMAQUINTREL_CATALOG");
    if (!given)
        GTEST_SKIP() << "LUMAQUINTREL_CATALOG names no catalog to look at";
    // The file goes through the decoder and is encoded again on installation, so the page loads
    // what the encoder writes, not the bytes that were given.
    installCatalog(AutoEqCatalog::decode(readFile(given, 64 << 20)));
    openPage();
    screenshot("presets-full-catalog");
    click("presetsSearch");
    type("sennheiser hd 650");
    // Several rows share that title, and some lie beyond the edge: the first is told by its second line.
    click(atText("Auriculares Argentina · over ear"));
    screenshot("presets-full-catalog-search");
    click("presetsSearch/clearSearch");
    click(atText("AKG"));
    key(Qt::Key_Down);
    screenshot("presets-full-catalog-focused");
}

}  // namespace
}  // namespace lq
