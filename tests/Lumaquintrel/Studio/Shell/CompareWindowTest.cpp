/*
 * Checks how comparing with the original sound begins and ends, mostly by the level at the
 * speakers rather than by the curve's own flags. The fixture plays a tone, turns the preamp down
 * by 9 dB and lays a compare button over the window. The tests begin the comparison, usually
 * through hold(), and then end it by a release, a change of page or window, a deletion or a change
 * of the equalizer's state.
 */
#include "support/Studio/StudioTest.h"

namespace lq {
namespace {

class Compare : public StudioTest {
protected:
    Compare() {
        player.play(tone);
        open();
        audio().curve().setPreamp(-9);
        key_ = &layOver("StudioCompareButton { objectName: 'key'; x: 300; y: 16 }");
    }

    // The unchanged tone reads 0 dB, and the preamp of −9 dB moves it far beyond this tolerance.
    bool hearsTheOriginal() { return std::abs(heardDB(speakers)) < 0.01; }

    // A failed ASSERT leaves only this helper; the calling test goes on.
    void hold() {
        ASSERT_FALSE(hearsTheOriginal());
        press(at("key"));
        ASSERT_TRUE(hearsTheOriginal());
    }

    QQuickItem* key_ = nullptr;
};

TEST_F(Compare, TheOriginalIsHeardWhileThePointerOrSpaceHoldsTheKey) {
    hold();
    EXPECT_TRUE(findText("Original"));
    release();
    EXPECT_FALSE(hearsTheOriginal());

    key_->forceActiveFocus();
    keyDown(Qt::Key_Space);
    // A held key repeats, and the repeat must not end the comparison.
    keyRepeat(Qt::Key_Space);
    EXPECT_TRUE(hearsTheOriginal());
    keyUp(Qt::Key_Space);
    EXPECT_FALSE(hearsTheOriginal());
}

TEST_F(Compare, AScreenReaderTogglesIt) {
    for (const bool isOriginal : {true, false}) {
        accessible("key").actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_EQ(hearsTheOriginal(), isOriginal);
        EXPECT_EQ(accessible("key").text(QAccessible::Description).startsWith("Bypassed."), isOriginal);
    }
}

TEST_F(Compare, LeavingThePageEndsIt) {
    hold();
    navigation().requestPage(StudioPage::mixer);
    EXPECT_FALSE(hearsTheOriginal());
}

TEST_F(Compare, AnotherWindowEndsIt) {
    // Begun without a press, which would be cancelled anyway.
    audio().curve().toggleBypassAudition();
    activateAnotherWindow();
    EXPECT_FALSE(hearsTheOriginal());
}

TEST_F(Compare, ClosingTheWindowEndsIt) {
    hold();
    studio().close();
    EXPECT_FALSE(hearsTheOriginal());
}

TEST_F(Compare, RemovingTheKeyEndsIt) {
    hold();
    // The pointer is still down, so no release has ended it. From here on key_ dangles.
    delete key_;
    EXPECT_FALSE(hearsTheOriginal());
}

TEST_F(Compare, SwitchingOffEndsItAndLeavesNothingToCompare) {
    hold();
    audio().curve().setEnabled(false);
    EXPECT_FALSE(audio().curve().isAuditioningBypass());
    release();

    press(at("key"));
    EXPECT_FALSE(audio().curve().isAuditioningBypass());
    EXPECT_EQ(key_->property("help"), "The equalizer is off, so there is nothing to compare.");
}

TEST_F(Compare, APausedOutputEndsItAndLeavesNothingToCompare) {
    hold();
    system.plugIn(sampleDevices::receiver);
    audio().devices().switchDefaultDevice(SystemDeviceRole::output, "receiver");
    advance(4s);
    EXPECT_FALSE(audio().curve().isAuditioningBypass() || key_->isEnabled());
    EXPECT_EQ(key_->property("help"), "The equalizer is paused for this output, so there is nothing to compare.");
}

}  // namespace
}  // namespace lq
