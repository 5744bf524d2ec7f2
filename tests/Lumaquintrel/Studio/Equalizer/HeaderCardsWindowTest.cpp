/*
 * Hovers, clicks and sets the Equalizer page's two header cards, then checks when they open, stay
 * and close. The fixture opens the window and keeps a pointer to the page's popover slot, which
 * holds the open or closed state. The helpers settle the window before they ask that slot, and
 * opening also waits for the card's item to be found. Time moves through advance(), so the closing
 * delay can be tested to within 10 ms.
 */
#include "Lumaquintrel/Studio/Shell/Shared/StudioHeaderPopover.h"
#include "support/Studio/StudioTest.h"

#include <QAccessibleInterface>

#include <stdexcept>

namespace lq {
namespace {

/// The Equalizer page's graph panel, with the display settings in its header.
class HeaderCards : public StudioTest {
protected:
    HeaderCards() {
        open();
        // The graph key's button is there only while the spectrum is visible, so both switches go
        // on before any test looks for it.
        audio().meters().setSpectrumEnabled(true);
        audio().meters().setSpectrumVisible(true);
        advance(2s);
        popover_ = item("equalizerPage").findChild<StudioHeaderPopoverSlot*>();
        // Thrown from the constructor, this stops the test before a helper can use a null
        // popover_.
        if (!popover_)
            throw std::runtime_error{"The Equalizer page holds no header card slot"};
    }

    /// Off both cards and their buttons: the gap between the graph panel and the bands card.
    [[nodiscard]] QPointF away() const {
        // Both rectangles are mapped to the scene, since each item's bounds are in its own
        // coordinates. With the panel ending at y 300 and the bands starting at 320, the point
        // lies at y 310.
        const QRectF panel = item("graphPanel").mapRectToScene(item("graphPanel").boundingRect());
        const QRectF bands = item("bandsCard").mapRectToScene(item("bandsCard").boundingRect());
        return {panel.center().x(), (panel.bottom() + bands.top()) / 2};
    }

    // Any name but "graphKeyCard" is taken to mean the display settings.
    [[nodiscard]] bool popoverSays(const QString& card) {
        settle();
        return card == "graphKeyCard" ? popover_->isGraphKeyOpen() : popover_->isDisplaySettingsOpen();
    }

    /// Open, and on screen once it has faded in.
    [[nodiscard]] bool isOpen(const QString& card) {
        // When the slot says closed, this fails at once without waiting for an item.
        return popoverSays(card) && waitUntil([&] { return find(card) != nullptr; });
    }

    // Asks the slot alone, so a card that is still fading out already counts as closed.
    [[nodiscard]] bool isClosed(const QString& card) { return !popoverSays(card); }

    StudioHeaderPopoverSlot* popover_ = nullptr;
};

TEST_F(HeaderCards, ACardOpensOnHoverStaysWhileThePointerCrossesToItAndClosesAFifthOfASecondAfter) {
    for (const auto& [button, card] :
         {std::pair{"displaySettingsButton", "displaySettingsCard"}, {"graphKeyButton", "graphKeyCard"}}) {
        SCOPED_TRACE(button);
        moveTo(at(button));
        EXPECT_TRUE(isOpen(card));
        // A fifth of the button's height below its edge, so the pointer has left the button but
        // has not reached the card.
        moveTo(at(button, 0.5, 1.2));
        advance(150ms);
        moveTo(at(card, 0.5, 0) + QPointF{0, 20});
        // Longer than the 200 ms delay: had reaching the card not stopped the countdown, the card
        // would be closed by now.
        advance(300ms);
        EXPECT_TRUE(isOpen(card)) << "the pointer reached the card in time";
        moveTo(away());
        // 190 ms is just short of the delay, and the next 20 ms make 210, just past it.
        advance(190ms);
        EXPECT_FALSE(isClosed(card));
        advance(20ms);
        EXPECT_TRUE(isClosed(card));
    }
}

TEST_F(HeaderCards, AClickThatClosesACardKeepsHoverFromReopeningItUntilThePointerLeaves) {
    moveTo(at("displaySettingsButton"));
    ASSERT_TRUE(isOpen("displaySettingsCard"));
    click("displaySettingsButton");
    EXPECT_TRUE(isClosed("displaySettingsCard"));
    // Still within the button, so this move must not count as a new hover.
    moveTo(at("displaySettingsButton", 0.3, 0.5));
    advance(1s);
    EXPECT_TRUE(isClosed("displaySettingsCard"));
    moveTo(away());
    moveTo(at("displaySettingsButton"));
    EXPECT_TRUE(isOpen("displaySettingsCard"));
}

TEST_F(HeaderCards, OneCardAtMostIsOpenAndOnesTimeoutNeverClosesTheOther) {
    moveTo(at("displaySettingsButton"));
    moveTo(at("graphKeyButton"));
    EXPECT_TRUE(isOpen("graphKeyCard"));
    EXPECT_TRUE(isClosed("displaySettingsCard"));
    // Outlasts the first card's closing delay, which began when the pointer went to the other
    // button.
    advance(1s);
    EXPECT_TRUE(isOpen("graphKeyCard"));
    ASSERT_TRUE(waitUntil([&] { return item("graphKeyCard").opacity() == 1; }));
    screenshot("graph-key");
    EXPECT_EQ(accessible("graphKeyButton").text(QAccessible::Description),
              "EQ curve: What you set. Input: What your apps play. Output: What you hear.");

    audio().meters().setSpectrumVisible(false);
    settle();
    EXPECT_TRUE(isClosed("graphKeyCard")) << "the key's button went, and its card with it";
    EXPECT_FALSE(find("graphKeyButton"));
}

TEST_F(HeaderCards, WithReducedMotionACardComesAndGoesAtOnce) {
    audio().meters().setAnimationsLevel(AnimationsLevel::fewer);
    advance(1s);
    StudioHeaderPopoverSlot& slot = *popover_;
    // Setting the slot directly leaves the pointer out, and settle() is used instead of a wait
    // that would hide a fade or a change of scale.
    slot.setValue(StudioHeaderPopover::graphKey);
    settle();
    EXPECT_EQ(item("graphKeyCard").opacity(), 1);
    EXPECT_EQ(item("graphKeyCard").childItems().front()->scale(), 1);
    slot.setValue(StudioHeaderPopover::displaySettings);
    settle();
    EXPECT_FALSE(find("graphKeyCard"));
    EXPECT_EQ(item("displaySettingsCard").opacity(), 1);
}

TEST_F(HeaderCards, TheSpectrumOptionTurnsTheSpectrumOnAndOffAndShowsIt) {
    moveTo(at("displaySettingsButton"));
    ASSERT_TRUE(isOpen("displaySettingsCard"));
    EXPECT_TRUE(findText("Input and output, drawn behind the curve"));
    ASSERT_TRUE(waitUntil([&] { return item("displaySettingsCard").opacity() == 1; }));
    screenshot("display-settings");
    // The fixture left the spectrum on, so the first click turns it off and the second turns it on
    // again.
    for (const bool isOn : {false, true}) {
        click("spectrumOption");
        EXPECT_EQ(audio().meters().isSpectrumEnabled(), isOn);
        EXPECT_EQ(audio().meters().isSpectrumVisible(), isOn);
        EXPECT_EQ(accessible("spectrumOption").text(QAccessible::Description).startsWith(isOn ? "On" : "Off"), true);
        EXPECT_TRUE(isOpen("displaySettingsCard")) << "the card stays open";
    }
}

}  // namespace
}  // namespace lq
