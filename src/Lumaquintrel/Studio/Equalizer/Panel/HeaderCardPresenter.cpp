/*
 * Opens and closes a card by writing to a slot that holds one value, so opening a card takes the
 * place of another that was open. A click writes to the slot at once; hovering goes through
 * `hoverChanged`, which opens at once but closes by a delayed task.
 */
#include "Lumaquintrel/Studio/Equalizer/Panel/HeaderCardPresenter.h"

#include "Platform/Runtime/Scheduler.h"

namespace lq {
namespace {

constexpr Duration closeDelay = 200ms;

}  // namespace

void HeaderCardPresenter::setHeaderPopover(StudioHeaderPopoverSlot* slot) {
    if (headerPopover_ == slot)
        return;
    disconnect(slotChanges_);
    headerPopover_ = slot;
    if (slot)
        slotChanges_ = connect(slot, &StudioHeaderPopoverSlot::changed, this, &HeaderCardPresenter::changed);
    Q_EMIT headerPopoverChanged();
    Q_EMIT changed();
}

bool HeaderCardPresenter::isOpen() const {
    return headerPopover_ != nullptr && headerPopover_->value() == card_;
}

void HeaderCardPresenter::setOpen(bool isOpen) {
    if (!headerPopover_)
        return;
    // Closing clears the slot only while it holds this card, so a delayed close cannot shut
    // another card opened since.
    if (isOpen)
        headerPopover_->setValue(card_);
    else if (this->isOpen())
        headerPopover_->setValue(std::nullopt);
}

void HeaderCardPresenter::toggle() {
    if (isOpen()) {
        setOpen(false);
        hoverIsSuppressed_ = true;
    } else {
        hoverIsSuppressed_ = false;
        setOpen(true);
    }
    Q_EMIT changed();
}

void HeaderCardPresenter::setButtonHovered(bool isInside) {
    isHoveringButton_ = isInside;
    if (!isInside)
        hoverIsSuppressed_ = false;
    hoverChanged();
}

void HeaderCardPresenter::setCardHovered(bool isInside) {
    isHoveringCard_ = isInside;
    hoverChanged();
}

void HeaderCardPresenter::buttonGone() {
    closeTask_.cancel();
    setOpen(false);
}

void HeaderCardPresenter::hoverChanged() {
    // Each hover change first drops the pending close: a pointer that goes from button to card
    // within 200 ms finds the card still open.
    closeTask_.cancel();
    if ((isHoveringButton_ && !hoverIsSuppressed_) || isHoveringCard_) {
        if (!isOpen())
            setOpen(true);
    } else if (isOpen()) {
        closeTask_ = scheduler().after(closeDelay, [this] { setOpen(false); });
    }
    // NOLINTNEXTLINE(readability-misleading-indentation): Q_EMIT is empty, so the call seems to start further in
    Q_EMIT changed();
}

}  // namespace lq
