/*
 * Exercises the controls with which a value is chosen, and the menus that they open. The toggle,
 * search field, segments and popup only report the value that was asked for; the snippet's handler
 * plays the owner and either writes it back or merely records it. That lets a test tell a request
 * from a change that the owner has accepted. As recorded() empties its list, each check sees only
 * the latest requests.
 */
#include "support/Window/WindowTest.h"

namespace lq {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Choosers = WindowTest;

TEST_F(Choosers, AToggleShowsItsOwnersValueAndAsksForTheOther) {
    show(
        R"(DivuduvoToggle { id: toggle; objectName: "toggle"; text: "Start at login"; onEdited: isOn => record(isOn) })");
    click("toggle");
    EXPECT_THAT(recorded(), ElementsAre(true));
    EXPECT_EQ(item("toggleKnob").x(), 2) << "the owner has not agreed";
    EXPECT_FALSE(accessible("toggle").state().checked);

    evaluate("toggle.isOn = true");
    EXPECT_EQ(item("toggleKnob").x(), 16);
    EXPECT_EQ(accessible("toggle").role(), QAccessible::CheckBox);
    EXPECT_TRUE(accessible("toggle").state().checked);
    accessible("toggle").actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    click(QPointF{1, 1});  // Outside the capsule.
    // The single false comes from the accessible toggle; the click in the corner adds nothing.
    EXPECT_THAT(recorded(), ElementsAre(false));
}

TEST_F(Choosers, TheSearchFieldFollowsItsOwnerAndKeepsFocusWhenCleared) {
    show(R"(DivuduvoSearchField { id: search; objectName: "search"; placeholder: "Search presets"
                                  onEdited: edit => text = edit })");
    EXPECT_FALSE(find("clearSearch"));
    click("search");
    type("Bass");
    EXPECT_EQ(evaluate("search.text"), "Bass");
    EXPECT_FALSE(findText("Search presets"));
    // The placeholder names the field for a screen reader even while typed text has taken its
    // place on screen.
    EXPECT_EQ(accessible("search").text(QAccessible::Name), "Search presets");

    click("clearSearch");
    EXPECT_TRUE(findText("Search presets"));
    // Typed without clicking the field again, so the letter arrives only if clearing left the
    // focus there.
    type("x");
    EXPECT_EQ(evaluate("search.text"), "x");
}

TEST_F(Choosers, TheSegmentedPlateFollowsTheSelection) {
    show(R"(DivuduvoSegmentedControl { id: control; selected: 1; onSelect: value => { record(value); selected = value }
                segments: [{ value: 0, title: "Graphic", testFrame: "graphic" },
                           { value: 1, title: "Parametric", testFrame: "parametric", hint: "Editable filters" }] })");
    const auto plateIsUnder = [&](const char* segment) {
        // Comparing two opposite corners checks the plate's size as well as its place.
        return at("plate", 0, 0) == at(segment, 0, 0) && at("plate", 1, 1) == at(segment, 1, 1);
    };
    EXPECT_TRUE(plateIsUnder("parametric"));
    // This segment is already selected, so clicking it reports nothing and only the 0 of the next
    // click is recorded.
    click("parametric");
    click("graphic");
    EXPECT_THAT(recorded(), ElementsAre(0));
    EXPECT_TRUE(waitUntil([&] { return plateIsUnder("graphic"); }));
    EXPECT_TRUE(accessible("graphic").state().selected);
    EXPECT_FALSE(accessible("parametric").state().selected);

    // No segment has the value 7, so the plate has nothing to lie under and must go.
    evaluate("control.selected = 7");
    EXPECT_FALSE(find("plate"));
}

TEST_F(Choosers, APopupOffersItsOptionsToPointerAndKeyboard) {
    // The title function makes the label differ from the option, so the test can tell what is
    // shown from what is reported. The ampersand has to appear as itself and not mark a shortcut
    // letter.
    show(R"(DivuduvoPopup { objectName: "popup"; label: "Type"; options: ["peak", "low & high"]; selection: "peak"
                            function title(option) { return option.toUpperCase() }
                            onEdited: option => record(option) })");
    EXPECT_EQ(accessible("popup").text(QAccessible::Name), "Type");
    EXPECT_EQ(accessible("popup").text(QAccessible::Description), "PEAK");

    click("popup");
    click(atText("LOW & HIGH"));
    EXPECT_FALSE(findText("LOW & HIGH"));
    EXPECT_THAT(recorded(), ElementsAre("low & high"));

    // The pointer moves away first so that it can't highlight an entry while the keys are being
    // tested.
    moveTo({350, 250});
    key(Qt::Key_Tab);
    key(Qt::Key_Space);
    EXPECT_TRUE(findText("LOW & HIGH"));
    key(Qt::Key_Escape);
    EXPECT_THAT(recorded(), IsEmpty());
    key(Qt::Key_Space);
    // The handler only records, so the selection is still the first option in spite of the earlier
    // pick.
    key(Qt::Key_Down);
    key(Qt::Key_Return);
    EXPECT_THAT(recorded(), ElementsAre("peak")) << "the present choice is reported again";
}

TEST_F(Choosers, AMenuLongerThanTheWindowScrolls) {
    show(R"(DivuduvoPopup { objectName: "popup"; options: [...Array(40).keys()]; selection: "none"
                            onEdited: option => record(option) })");
    click("popup");
    // Taken before scrolling, as a point that is sure to lie on the open menu.
    const QPointF inMenu = atText("2");
    scroll(inMenu, 30);
    screenshot("long-menu");
    // The options are the numbers 0 to 39, so this is the last entry, and it comes back as a
    // number and not as its text.
    click(atText("39"));
    EXPECT_THAT(recorded(), ElementsAre(39));
}

TEST_F(Choosers, AContextMenuLeavesThePrimaryButtonToItsRowAndMayRemoveIt) {
    show(R"(Loader { id: list; objectName: "row"; sourceComponent: StudioButton {
                text: "Speakers"; onClicked: record("row")
                StudioContextMenu { menu: StudioMenu { StudioMenuItem { text: "Hide"; onTriggered: list.active = false } } }
            } })");
    click("row");
    click(at("row"), Qt::RightButton);
    // The entry's handler unloads the row that owns the menu, so the menu is taken away while its
    // own item is being triggered. Only the earlier left click may have been recorded.
    click(atText("Hide"));
    EXPECT_THAT(recorded(), ElementsAre("row"));
    EXPECT_FALSE(findText("Speakers"));
    EXPECT_FALSE(findText("Hide"));
}

}  // namespace
}  // namespace lq
