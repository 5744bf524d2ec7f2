/*
 * Shows controls written as short QML snippets and drives them with pointer, keyboard and screen
 * reader input. The snippets' handlers pass values to record(), and recorded() returns what has
 * arrived since it was last read and empties the list, so each expectation covers only the steps
 * just before it. Fades and tool tip delays take real time and are awaited with waitUntil(), while
 * anything that must happen at once is checked without waiting.
 */
#include "Lumaquintrel/DivuduvoControls/Look/StudioPalette.h"
#include "Lumaquintrel/DivuduvoControls/Look/StudioReducesMotion.h"
#include "support/Window/WindowTest.h"

#include <chrono>
#include <thread>

namespace lq {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Buttons = WindowTest;

constexpr QPointF elsewhere{350, 250};

TEST_F(Buttons, AnswerPointerKeyboardAndScreenReaderUnlessDisabled) {
    show(R"(StudioButton { id: save; objectName: "save"; text: "Save"; help: "Keeps the curve"
                           style: DivuduvoPrimaryButtonStyle {} onClicked: record("clicked") })");
    // Near the left end of the button, clear of its text, so that the colour read is the plate's
    // and not a letter's.
    const QPointF plate = at("save", 0.12, 0.5);
    EXPECT_EQ(colorAt(plate), StudioPalette::accent);
    press(plate);
    EXPECT_EQ(colorAt(plate), StudioPalette::accentPressed);
    release();
    // A pointer press gives no focus ring; the ring appears only once Tab has reached the button.
    EXPECT_FALSE(find("save/focusRing"));
    key(Qt::Key_Tab);
    EXPECT_TRUE(find("save/focusRing"));
    key(Qt::Key_Space);
    accessible("save").actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // One click each comes from the pointer, the space bar and the screen reader's press action.
    EXPECT_THAT(recorded(), ElementsAre("clicked", "clicked", "clicked"));
    EXPECT_EQ(accessible("save").role(), QAccessible::Button);
    EXPECT_EQ(accessible("save").text(QAccessible::Name), "Save");
    EXPECT_EQ(accessible("save").text(QAccessible::Description), "Keeps the curve");

    evaluate("save.enabled = false");
    click("save");
    // The accessible action is tried as well as the pointer, because it reaches the button by
    // another way and has to respect the disabled state too.
    accessible("save").actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_THAT(recorded(), IsEmpty());
    EXPECT_LT(colorAt(plate).green(), StudioPalette::accent.green() / 2);
}

TEST_F(Buttons, OnlyTheOneUnderThePointerIsLit) {
    show(R"(Row { StudioButton { objectName: "one"; text: "One"; style: DivuduvoGhostButtonStyle {} }
                  StudioButton { objectName: "two"; text: "Two"; style: DivuduvoGhostButtonStyle {} } })");
    moveTo(at("one"));
    moveTo(at("two", 0.1, 0.5));
    // A ghost button at rest has no plate, so near its edge the window's own background shows. Had
    // the first button missed the pointer leaving, its plate would still be there.
    EXPECT_EQ(colorAt(at("one", 0.1, 0.5)), StudioPalette::windowBackground);
    EXPECT_NE(colorAt(at("two", 0.1, 0.5)), StudioPalette::windowBackground);
}

TEST_F(Buttons, HelpShowsUnderARestingPointerEvenWhenDisabled) {
    show(R"(StudioCompareKey { objectName: "key"; enabled: false; help: "Nothing to <b>compare</b>" })");
    moveTo(at("key"));
    ASSERT_TRUE(waitUntil([&] { return find("toolTip") != nullptr; }));
    EXPECT_EQ(item("toolTip").property("text"), "Nothing to <b>compare</b>");
    screenshot("help");
    moveTo(elsewhere);
    // Opening waits for the delay, but closing must be immediate, so nothing is awaited here.
    EXPECT_FALSE(find("toolTip"));
}

TEST_F(Buttons, OnlyTheInnermostHelpShows) {
    show(R"(Item { width: 300; height: 60; StudioHelp { text: "The row" }
                   StudioButton { objectName: "mute"; text: "Mute"; help: "The button" } })");
    moveTo(at("mute"));
    ASSERT_TRUE(waitUntil([&] { return findText("The button") != nullptr; }));
    EXPECT_FALSE(findText("The row"));
    // This point is still inside the row, which is 300 by 60, but off the button, so the outer
    // help takes over.
    moveTo({250, 10});
    EXPECT_TRUE(waitUntil([&] { return findText("The row") != nullptr; }));
    EXPECT_FALSE(findText("The button"));
}

// A page that gives way leaves the window. On a busy machine the tool tip under a resting pointer may reach the end of
// its delay, which is real time, in the same turn: here nothing runs until the delay is over.
TEST_F(Buttons, HelpWhoseItemLeavesTheWindowDoesNotOpen) {
    show(R"(Item { id: page; anchors.fill: parent
                   Item { objectName: "row"; width: 200; height: 40; StudioHelp { id: help; text: "The row" } } })");
    moveTo(at("row"));
    const std::chrono::milliseconds delay{evaluate("help.loader.item.delay").toInt()};
    // With a delay of zero the sleep below would be empty and the test would prove nothing.
    ASSERT_GT(delay.count(), 0) << "a tool tip waits for its delay";
    // Qt may end a timer up to a twentieth of its interval late.
    std::this_thread::sleep_for(delay * 11 / 10);
    // A tool tip that tried to open would fail the test with Qt's warning that it finds no window to open in.
    evaluate("page.parent = null");
}

TEST_F(Buttons, HelpNeverTakesTheClickOrEndsAHold) {
    show(R"(StudioCompareKey { objectName: "key"; help: "Hold to hear"; onChange: isPressed => record(isPressed) })");
    moveTo(at("key"));
    ASSERT_TRUE(waitUntil([&] { return find("toolTip") != nullptr; }));
    press(at("key"));
    EXPECT_FALSE(find("toolTip"));
    // A single true shows both that the press went through the tool tip to the key and that
    // closing the tip did not end the hold.
    EXPECT_THAT(recorded(), ElementsAre(true));
}

TEST_F(Buttons, EveryHoldIsReportedOnceAndEndsHoweverItIsCutShort) {
    // The button's handler records every call, so a report made twice would show. The compare
    // key's handler plays the owner: it writes isHeld back and records only a value that differs
    // from it.
    const char* const keys[] = {
        R"(StudioButton { text: "Hold to Hear"; style: DivuduvoHoldButtonStyle { onChange: held => record(held) } })",
        R"(StudioCompareKey { onChange: held => { if (held !== isHeld) record(held); isHeld = held } })",
    };
    // The last three act on the Loader around the control, so the control is hidden, disabled or
    // destroyed from outside while the pointer is still down on it.
    const std::pair<const char*, std::function<void()>> endings[] = {
        {"let go", [&] { release(); }},
        {"dragged off", [&] { moveTo(elsewhere); }},
        {"hidden", [&] { evaluate("page.visible = false"); }},
        {"disabled", [&] { evaluate("page.enabled = false"); }},
        {"removed", [&] { evaluate("page.active = false"); }},
    };
    for (const char* qml : keys) {
        for (const auto& [how, end] : endings) {
            SCOPED_TRACE(testing::Message{} << how << ": " << qml);
            show(QStringLiteral(R"(Loader { id: page; objectName: "key"; sourceComponent: %1 })").arg(qml));
            press(at("key"));
            EXPECT_THAT(recorded(), ElementsAre(true));
            end();
            EXPECT_THAT(recorded(), ElementsAre(false));
            // In every ending but the first the pointer button is still down. Letting go now must
            // not report the end a second time.
            release();
            EXPECT_THAT(recorded(), IsEmpty());
        }
    }
}

TEST_F(Buttons, ARepeatingSpaceIsOneHold) {
    show(R"(StudioCompareKey { onChange: isPressed => record(isPressed) })");
    key(Qt::Key_Tab);
    keyDown(Qt::Key_Space);
    // A held key sends further presses by itself; these two must add nothing to the one report
    // from keyDown().
    keyRepeat(Qt::Key_Space);
    keyRepeat(Qt::Key_Space);
    EXPECT_THAT(recorded(), ElementsAre(true));
    keyUp(Qt::Key_Space);
    EXPECT_THAT(recorded(), ElementsAre(false));
}

TEST_F(Buttons, AScreenReaderTogglesTheComparisonWhichAClickOnlyHolds) {
    show(R"(StudioCompareKey { objectName: "key"; onToggleRequested: record("toggle") })");
    click("key");
    // A press action has no matching release and so can't hold the key; it asks for a toggle
    // instead. The click before it added no entry.
    accessible("key").actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_THAT(recorded(), ElementsAre("toggle"));
}

TEST_F(Buttons, TheCompareKeySwapsItsWordAtOnceAndKeepsItsWidth) {
    show(R"(StudioCompareKey { id: key; objectName: "key" })");
    // The width is taken before the word changes: a key that fitted itself to its present word
    // would shift its neighbours whenever it was held.
    const double width = item("key").width();
    evaluate("key.isHeld = true");
    EXPECT_TRUE(findText("Original"));
    EXPECT_FALSE(findText("Compare"));
    EXPECT_EQ(item("key").width(), width);
}

TEST_F(Buttons, OnlyReduceMotionAndTheLevelNoneStopAFade) {
    struct Case {
        AnimationsLevel choice;
        bool system;
        bool fades;
    };
    // The last case sets the two sources against each other: the app asks for all animations, and
    // the system's wish for reduced motion still wins.
    for (const auto [choice, system, fades] :
         {Case{AnimationsLevel::fewer, false, true}, Case{AnimationsLevel::none, false, false},
          Case{AnimationsLevel::all, true, false}}) {
        StudioReducesMotion::of(engine()).follow(choice, system);
        show("StudioCompareKey { id: key }");
        // Setting isHeld and reading heldness in one expression leaves no time between them, so a
        // fade is caught at 0, while without one the value is 1 already. After any wait both would
        // read 1.
        EXPECT_EQ(evaluate("key.isHeld = true, key.style.heldness").toDouble(), fades ? 0 : 1);
        EXPECT_TRUE(waitUntil([&] { return evaluate("key.style.heldness").toDouble() == 1; }));
    }
}

TEST_F(Buttons, AnInlineConfirmationAsksBeforeItActs) {
    show(R"(DivuduvoInlineConfirm { actionLabel: "Forget"; prompt: "Forget this output?"
                onAsk: isConfirming = true; onCancel: isConfirming = false; onConfirm: record("forgotten") })");
    // The second click of a double click may land where the confirm button has just appeared, and
    // it must not count as a confirmation.
    doubleClick(at("ask"));
    click("cancel");
    EXPECT_THAT(recorded(), IsEmpty());
    click("ask");
    EXPECT_EQ(accessible("confirm").text(QAccessible::Name), "Forget");
    click("confirm");
    EXPECT_THAT(recorded(), ElementsAre("forgotten"));
}

TEST_F(Buttons, AKeyCapIsSquareUntilItsLabelWidensItAndActsOnlyIfAsked) {
    show(R"(Row { StudioKeyCap { objectName: "plain"; label: "E"; onAction: record("plain") }
                  StudioKeyCap { objectName: "wide"; label: "Ctrl"; hasAction: true; onAction: record("wide") } })");
    EXPECT_EQ(item("plain").size(), QSizeF(16, 16));
    EXPECT_GT(item("wide").width(), 20);
    // Both caps have a handler, but only the second sets hasAction, so this click has to go
    // unrecorded.
    click("plain");
    click("wide");
    EXPECT_THAT(recorded(), ElementsAre("wide"));
}

}  // namespace
}  // namespace lq
