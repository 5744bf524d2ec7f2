#pragma once

#include "Lumaquintrel/Studio/Shell/Presenting/Presenter.h"
#include "Lumaquintrel/Studio/Shell/Shared/StudioHeaderPopover.h"

#include <QPointer>

namespace lq {

/// A floating card of the graph's header and its button. It opens while the pointer rests on the button or the card
/// and closes 0.2 s after the pointer has left both; a click toggles it, and a click that closes it keeps hovering
/// from opening it again until the pointer has left the button. Which card is open is the page's `headerPopover`.
class HeaderCardPresenter : public lq::Presenter {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(lq::StudioHeaderPopoverSlot* headerPopover READ headerPopover WRITE setHeaderPopover NOTIFY
                   headerPopoverChanged)
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY changed)
    /// The button shows itself lit.
    Q_PROPERTY(bool isHighlighted READ isHighlighted NOTIFY changed)

public:
    [[nodiscard]] StudioHeaderPopoverSlot* headerPopover() const { return headerPopover_; }
    void setHeaderPopover(StudioHeaderPopoverSlot* slot);
    [[nodiscard]] bool isOpen() const;
    [[nodiscard]] bool isHighlighted() const { return isHoveringButton_ || isOpen(); }

    Q_INVOKABLE void toggle();
    Q_INVOKABLE void setButtonHovered(bool isInside);
    Q_INVOKABLE void setCardHovered(bool isInside);
    /// The button has left the screen: a card it opened goes with it.
    Q_INVOKABLE void buttonGone();

Q_SIGNALS:
    void headerPopoverChanged();

protected:
    explicit HeaderCardPresenter(StudioHeaderPopover card) : card_(card) {}
    void appear() override {}

private:
    void setOpen(bool isOpen);
    void hoverChanged();

    const StudioHeaderPopover card_;
    QPointer<StudioHeaderPopoverSlot> headerPopover_;
    QMetaObject::Connection slotChanges_;
    bool isHoveringButton_ = false;
    bool isHoveringCard_ = false;
    bool hoverIsSuppressed_ = false;
    Timer closeTask_;
};

}  // namespace lq
