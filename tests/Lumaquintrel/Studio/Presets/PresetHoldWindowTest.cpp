#include "Lumaquintrel/Studio/Presets/PreviewFixture.h"

namespace lq {
namespace {

/// Boost is chosen, Flat plays: whatever ends a hold, Flat is heard again.
class HoldToHear : public PreviewFixture {
protected:
    HoldToHear() {
        openPage();
        choose(boost().id);
    }

    void hold() {
        ASSERT_NEAR(heard(), 0, 0.1);
        press(at("presetPreview/holdToHear"));
        ASSERT_NEAR(heard(), 6, 0.1);
        ASSERT_EQ(audio().heldPreset()->id, boost().id);
    }

    void expectFlatAgain() {
        EXPECT_FALSE(audio().heldPreset());
        EXPECT_NEAR(heard(), 0, 0.1);
    }
};

TEST_F(HoldToHear, ItIsHeardForAsLongAsTheButtonIsHeld) {
    hold();
    EXPECT_EQ(text("previewStatusText"), "Hearing it now. Let go to return to Flat.");
    EXPECT_EQ(audio().selectedPresetID(), BuiltInPresets::flatPresetID) << "holding is not choosing";
    release();
    expectFlatAgain();
    EXPECT_EQ(text("previewStatusText"), "Saved");
}

TEST_F(HoldToHear, SpaceHoldsTheFocusedButtonThroughItsRepeatsUntilItOrTheKeyboardGoes) {
    item("presetPreview/holdToHear").forceActiveFocus();
    keyDown(Qt::Key_Space);
    keyRepeat(Qt::Key_Space);
    keyRepeat(Qt::Key_Space);
    EXPECT_NEAR(heard(), 6, 0.1);
    keyUp(Qt::Key_Space);
    expectFlatAgain();

    keyDown(Qt::Key_Space);
    EXPECT_NEAR(heard(), 6, 0.1);
    activateAnotherWindow();
    expectFlatAgain();
}

TEST_F(HoldToHear, AScreenReaderTogglesIt) {
    for (const bool isHeard : {true, false}) {
        accessible("presetPreview/holdToHear").actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_EQ(audio().heldPreset().has_value(), isHeard);
        EXPECT_NEAR(heard(), isHeard ? 6 : 0, 0.1);
        EXPECT_EQ(
            accessible("presetPreview/holdToHear").text(QAccessible::Description).endsWith("Activate to go back."),
            isHeard);
    }
}

/// The ways for a hold to end other than by letting go.
enum class Ending { anotherWindowIsActive, theSubjectBeginsToPlay, thePageGoes, theWindowCloses };

class HoldEnds : public HoldToHear, public testing::WithParamInterface<Ending> {};

TEST_P(HoldEnds, AsTheGestureDoes) {
    hold();
    switch (GetParam()) {
    case Ending::anotherWindowIsActive: activateAnotherWindow(); break;
    // Its button gives way to Compare while it is still pressed.
    case Ending::theSubjectBeginsToPlay: choose(BuiltInPresets::flatPresetID); break;
    case Ending::thePageGoes: navigation().requestPage(StudioPage::equalizer); break;
    case Ending::theWindowCloses: studio().close(); break;
    }
    settle();
    expectFlatAgain();
    if (GetParam() != Ending::theWindowCloses) {
        release();
        expectFlatAgain();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryOtherEnd, HoldEnds,
                         testing::Values(Ending::anotherWindowIsActive, Ending::theSubjectBeginsToPlay,
                                         Ending::thePageGoes, Ending::theWindowCloses));

TEST_F(HoldToHear, TheActivePresetIsComparedWithTheOriginalInstead) {
    audio().selectPreset(boost().id);
    settle();
    ASSERT_NEAR(heard(), 6, 0.1);
    press(at("presetPreview/compare"));
    EXPECT_NEAR(heard(), 0, 0.1);
    EXPECT_EQ(text("previewStatusText"), "Hearing the original. Let go to return to Boost.");
    release();
    EXPECT_NEAR(heard(), 6, 0.1);
    EXPECT_EQ(text("previewStatusText"), "Playing on Speakers");
}

}  // namespace
}  // namespace lq
