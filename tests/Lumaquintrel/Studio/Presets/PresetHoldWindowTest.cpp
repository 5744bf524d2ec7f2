/*
 * Checks that a preset heard for a moment gives way to what plays once the gesture ends. The
 * fixture stores a state, opens the page and chooses Boost; the tests then hold by pointer, Space
 * or accessibility action. They check both the level and the held preset, since a hold changes
 * these while the selected preset stays as it was. HoldEnds reuses the fixture to run one body for
 * the other ways of ending.
 */
#include "Lumaquintrel/Studio/Presets/PreviewFixture.h"

#include <QGuiApplication>

#include <functional>

namespace lq {
namespace {

/// Boost is chosen, Flat plays, and Dip, which cuts 1 kHz by 6 dB, follows Boost in the list: whatever ends a hold,
/// Flat is heard again.
class HoldToHear : public PreviewFixture {
protected:
    HoldToHear() {
        // With autoGainComp off and no preamp, the sixth band alone sets the level at 1 kHz, so
        // the tests can expect −6 dB.
        dip_.autoGainComp = false;
        dip_.preampDb = 0;
        dip_.bands = BuiltInPresets::graphicBands(std::vector<float>{0, 0, 0, 0, 0, -6, 0, 0, 0, 0});
        storeState(stateWith({boost(), dip_}));
        openPage();
        choose(boost().id);
    }

    // Works as a toggle: one call starts a hold and the next ends it, unless the choice has moved
    // on in between.
    void activate() {
        accessible("presetPreview/holdToHear").actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        settle();
    }

    // Leaves the pointer down, so the caller decides when to call release(). Flat must be heard
    // beforehand, as the step from 0 to 6 dB is what proves the hold. A failed ASSERT returns from
    // this helper only, not from the test that called it.
    void hold() {
        ASSERT_NEAR(heard(), 0, 0.1);
        press(at("presetPreview/holdToHear"));
        ASSERT_NEAR(heard(), 6, 0.1);
        ASSERT_EQ(audio().curve().heldPreset()->id, boost().id);
    }

    void expectFlatAgain() {
        EXPECT_FALSE(audio().curve().heldPreset());
        EXPECT_NEAR(heard(), 0, 0.1);
    }

    /// What a window system tells when the user turns to another application.
    static void setApplicationActive(bool isActive) {
        // Only listeners to the signal learn of this; the state that QGuiApplication itself
        // reports does not change.
        Q_EMIT qGuiApp->applicationStateChanged(isActive ? Qt::ApplicationActive : Qt::ApplicationInactive);
    }

    EqualizerPreset dip_ = graphicPreset(2, "Dip");
};

TEST_F(HoldToHear, ItIsHeardForAsLongAsTheButtonIsHeld) {
    hold();
    EXPECT_EQ(text("previewStatusText"), "Hearing it now. Let go to return to Flat.");
    EXPECT_EQ(audio().curve().selectedPresetID(), BuiltInPresets::flatPresetID) << "holding is not choosing";
    release();
    expectFlatAgain();
    EXPECT_EQ(text("previewStatusText"), "Saved");
}

TEST_F(HoldToHear, SpaceHoldsTheFocusedButtonThroughItsRepeatsUntilItOrTheKeyboardGoes) {
    item("presetPreview/holdToHear").forceActiveFocus();
    keyDown(Qt::Key_Space);
    // Repeats of a key that is held must neither end the hold nor toggle it.
    keyRepeat(Qt::Key_Space);
    keyRepeat(Qt::Key_Space);
    EXPECT_NEAR(heard(), 6, 0.1);
    keyUp(Qt::Key_Space);
    expectFlatAgain();

    keyDown(Qt::Key_Space);
    EXPECT_NEAR(heard(), 6, 0.1);
    // Space is still down here, so only the change of window can end this hold.
    activateAnotherWindow();
    expectFlatAgain();
}

TEST_F(HoldToHear, TheButtonsHoldEndsWhenTheChoiceMovesOnAndTheNextPressHearsTheNewChoice) {
    // The pointer leaves the keyboard with the list, where the arrows still move the choice.
    hold();
    key(Qt::Key_Down);
    EXPECT_EQ(text("previewTitle"), "Dip");
    EXPECT_EQ(text("previewStatusText"), "Saved");
    expectFlatAgain();
    // The pointer is let go of after its hold has already ended, which must change nothing.
    release();
    expectFlatAgain();
    press(at("presetPreview/holdToHear"));
    EXPECT_NEAR(heard(), -6, 0.1);
    release();
    expectFlatAgain();
}

TEST_F(HoldToHear, AScreenReadersHoldEndsWhenTheChoiceMovesOnAndTheNextActivationHearsTheNewChoice) {
    activate();
    ASSERT_NEAR(heard(), 6, 0.1);
    key(Qt::Key_Down);
    expectFlatAgain();
    EXPECT_TRUE(accessible("presetPreview/holdToHear")
                    .text(QAccessible::Description)
                    .endsWith("Activate to hear it, then activate again to go back."));
    // The move to Dip has to reset the toggle. Otherwise this activation would count as the second
    // half of the first one and Dip would not be heard: the levels run 6, 0, −6, 0.
    activate();
    EXPECT_EQ(audio().curve().heldPreset()->id, dip_.id);
    EXPECT_NEAR(heard(), -6, 0.1);
    activate();
    expectFlatAgain();
}

TEST_F(HoldToHear, SpaceOnTheListAndTheButtonEachHoldUntilBothAreLetGo) {
    keyDown(Qt::Key_Space);
    ASSERT_NEAR(heard(), 6, 0.1);
    // A whole click, press and release, inside the Space hold: letting go of the button must not
    // take Space's hold with it.
    click(at("presetPreview/holdToHear"));
    EXPECT_NEAR(heard(), 6, 0.1) << "Space is still down";
    keyUp(Qt::Key_Space);
    expectFlatAgain();

    // The same overlap begun the other way round, with the button first and Space joining it.
    hold();
    keyDown(Qt::Key_Space);
    release();
    EXPECT_NEAR(heard(), 6, 0.1) << "Space is still down";
    keyUp(Qt::Key_Space);
    expectFlatAgain();
}

TEST_F(HoldToHear, SpaceStopsHearingOnWhatPlaysAndHearsAgainOffIt) {
    // Changes what plays without moving the choice in the list, so Boost stays chosen while Dip
    // sounds.
    audio().curve().selectPreset(dip_.id);
    settle();
    ASSERT_EQ(text("previewTitle"), "Boost");
    ASSERT_NEAR(heard(), -6, 0.1);
    // Space stays down until the end and follows the choice, unlike the button's hold, which ends
    // when the choice moves. On Dip nothing is held because Dip already plays, so the levels run
    // −6, 6, −6, 6, −6.
    keyDown(Qt::Key_Space);
    EXPECT_NEAR(heard(), 6, 0.1);
    key(Qt::Key_Down);
    EXPECT_EQ(text("previewTitle"), "Dip");
    EXPECT_FALSE(audio().curve().heldPreset());
    EXPECT_NEAR(heard(), -6, 0.1);
    key(Qt::Key_Up);
    EXPECT_EQ(audio().curve().heldPreset()->id, boost().id);
    EXPECT_NEAR(heard(), 6, 0.1);
    keyUp(Qt::Key_Space);
    EXPECT_NEAR(heard(), -6, 0.1);
}

/// Space refused: once what was missing is back, with Space still down, what plays is heard and not the choice.
TEST_F(HoldToHear, SpaceHearsNothingWithoutAnOutputOrWithTheEqualizerOff) {
    struct Case {
        const char* why;
        std::function<void()> takeAway;
        std::function<void()> giveBack;
    };
    // Both outputs are taken away but only the speakers return, so the second case runs with the
    // speakers alone.
    const Case cases[] = {
        {"no output", [&] { speakers.unplug(), headphones.unplug(); }, [&] { speakers.plugIn(); }},
        {"equalizer off", [&] { audio().curve().setEnabled(false); }, [&] { audio().curve().setEnabled(true); }},
    };
    for (const auto& [why, takeAway, giveBack] : cases) {
        takeAway();
        advance(10s);
        keyDown(Qt::Key_Space);
        EXPECT_FALSE(audio().curve().heldPreset()) << why;
        giveBack();
        advance(10s);
        EXPECT_NEAR(heard(), 0, 0.1) << why;
        EXPECT_FALSE(audio().curve().heldPreset()) << why;
        // Space goes up and the choice is still Boost, so the next case starts from the same
        // place.
        keyUp(Qt::Key_Space);
        ASSERT_EQ(text("previewTitle"), "Boost") << why;
    }
}

TEST_F(HoldToHear, SpaceIsLetGoOfWhenTheApplicationIsLeft) {
    keyDown(Qt::Key_Space);
    ASSERT_NEAR(heard(), 6, 0.1);
    setApplicationActive(false);
    settle();
    expectFlatAgain();
    setApplicationActive(true);
    // The key goes up only after the return, when its hold is long over; Flat must stay.
    keyUp(Qt::Key_Space);
    expectFlatAgain();
}

TEST_F(HoldToHear, AScreenReaderTogglesIt) {
    // The first press starts the hold and the second ends it. Nothing settles between the action
    // and the first check, so the held preset must change by the time the action returns.
    for (const bool isHeard : {true, false}) {
        accessible("presetPreview/holdToHear").actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_EQ(audio().curve().heldPreset().has_value(), isHeard);
        EXPECT_NEAR(heard(), isHeard ? 6 : 0, 0.1);
        EXPECT_EQ(
            accessible("presetPreview/holdToHear").text(QAccessible::Description).endsWith("Activate to go back."),
            isHeard);
    }
}

/// The ways for a hold to end other than by letting go.
enum class Ending {
    anotherWindowIsActive,
    theApplicationIsLeft,
    theEqualizerGoesOff,
    // Reached by moving the choice to Flat, which already plays, while the button is down.
    theSubjectBeginsToPlay,
    thePageGoes,
    theWindowCloses
};

// Each value gets a fixture of its own, so no ending inherits the state another one left.
class HoldEnds : public HoldToHear, public testing::WithParamInterface<Ending> {};

TEST_P(HoldEnds, AsTheGestureDoes) {
    hold();
    switch (GetParam()) {
    case Ending::anotherWindowIsActive: activateAnotherWindow(); break;
    case Ending::theApplicationIsLeft: setApplicationActive(false); break;
    // The button goes off while it is pressed; a fresh press after turning it back on is heard.
    case Ending::theEqualizerGoesOff: audio().curve().setEnabled(false); break;
    // Its button gives way to Compare while it is still pressed.
    case Ending::theSubjectBeginsToPlay: choose(BuiltInPresets::flatPresetID); break;
    case Ending::thePageGoes: navigation().requestPage(StudioPage::equalizer); break;
    case Ending::theWindowCloses: studio().close(); break;
    }
    settle();
    expectFlatAgain();
    // A closed window has no button left to release.
    if (GetParam() == Ending::theWindowCloses)
        return;
    release();
    expectFlatAgain();
    if (GetParam() == Ending::theApplicationIsLeft)
        setApplicationActive(true);
    if (GetParam() == Ending::theEqualizerGoesOff) {
        EXPECT_EQ(text("previewStatusText"), "Saved");
        audio().curve().setEnabled(true);
        settle();
        // hold() first asserts that Flat is heard, which also shows that turning the equalizer on
        // did not revive the old press.
        hold();
        release();
        expectFlatAgain();
    }
}

// The values are listed by hand: a new Ending needs a case in the switch and an entry here, or it
// is not run.
INSTANTIATE_TEST_SUITE_P(EveryOtherEnd, HoldEnds,
                         testing::Values(Ending::anotherWindowIsActive, Ending::theApplicationIsLeft,
                                         Ending::theEqualizerGoesOff, Ending::theSubjectBeginsToPlay,
                                         Ending::thePageGoes, Ending::theWindowCloses));

TEST_F(HoldToHear, TheActivePresetIsComparedWithTheOriginalInstead) {
    audio().curve().selectPreset(boost().id);
    settle();
    ASSERT_NEAR(heard(), 6, 0.1);
    // Boost is both chosen and playing, so the comparison runs the other way: pressing drops the
    // level from 6 to 0 dB and letting go restores it.
    press(at("presetPreview/compare"));
    EXPECT_NEAR(heard(), 0, 0.1);
    EXPECT_EQ(text("previewStatusText"), "Hearing the original. Let go to return to Boost.");
    release();
    EXPECT_NEAR(heard(), 6, 0.1);
    EXPECT_EQ(text("previewStatusText"), "Playing on Speakers");
}

}  // namespace
}  // namespace lq
