/*
 * Turns presses, drags and arrow keys into edited requests. A press sets isPressed_, moves ask for
 * further gains, and endGesture, reached by a release or a lost grab, closes the gesture. Only the
 * arrow keys start from value_; the pointer asks for the gain at its own position.
 */
#include "Lumaquintrel/Studio/Equalizer/Bands/VerticalFaderInput.h"

#include "Lumaquintrel/DivuduvoControls/Look/StudioMetrics.h"
#include "Lumaquintrel/Studio/Equalizer/Bands/VerticalFaderTravel.h"

namespace lq {

VerticalFaderInput::VerticalFaderInput(QQuickItem* parent) : QQuickItem(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
    setActiveFocusOnTab(true);
    setKeepMouseGrab(true);  // A drag that strays sideways must not start scrolling the page.
}

double VerticalFaderInput::knobHeight() {
    return VerticalFaderTravel::knobHeight;
}

double VerticalFaderInput::centreY(double gainDB, double height) const {
    return VerticalFaderTravel::centreY(gainDB, height);
}

void VerticalFaderInput::stepBy(double delta) {
    if (isEnabled())
        Q_EMIT edited(VerticalFaderTravel::step(value_, delta));
}

void VerticalFaderInput::requestValueAt(double y) {
    if (isEnabled())
        Q_EMIT edited(VerticalFaderTravel::valueAtY(y, height()));
}

void VerticalFaderInput::endGesture() {
    // A release and the loss of the grab can both arrive for one press. The flag is cleared before
    // any signal goes out, so the second call returns here and gestureEnded is emitted once.
    if (!std::exchange(isPressed_, false))
        return;
    Q_EMIT gestureEnded();
    if (std::exchange(isSecondClick_, false))
        Q_EMIT doubleClicked();
}

void VerticalFaderInput::mousePressEvent(QMouseEvent* event) {
    isPressed_ = true;
    isSecondClick_ = false;
    forceActiveFocus(Qt::MouseFocusReason);
    requestValueAt(event->position().y());
}

void VerticalFaderInput::mouseMoveEvent(QMouseEvent* event) {
    requestValueAt(event->position().y());
}

void VerticalFaderInput::mouseDoubleClickEvent(QMouseEvent* event) {
    isPressed_ = true;
    // Only noted here: doubleClicked waits for the release, so a reset made in answer to it comes
    // after the last request of this gesture and is not overwritten.
    isSecondClick_ = true;
    requestValueAt(event->position().y());
}

void VerticalFaderInput::mouseReleaseEvent(QMouseEvent*) {
    endGesture();
}

void VerticalFaderInput::mouseUngrabEvent() {
    // A double click cut short must not count as one, so this is cleared before the gesture ends.
    isSecondClick_ = false;
    endGesture();
}

void VerticalFaderInput::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Up: return stepBy(StudioMetrics::gainStep);
    case Qt::Key_Down: return stepBy(-StudioMetrics::gainStep);
    // The base class leaves other keys unaccepted, so they can travel on to the parent items.
    default: return QQuickItem::keyPressEvent(event);
    }
}

}  // namespace lq
