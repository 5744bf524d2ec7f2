/*
 * Turns presses, drags and arrow keys into `edited` signals without touching `shownValue_`, so the
 * shown position moves only when the owner sets a new value. Pointer positions pass through
 * requestValueAt and arrow keys through stepBy; both end in request, which keeps the result within
 * the range.
 */
#include "Lumaquintrel/DivuduvoControls/Sliders/SliderInput.h"

#include <QGuiApplication>
#include <QStyleHints>

#include <algorithm>
#include <cmath>

namespace lq {

SliderInput::SliderInput(QQuickItem* parent) : QQuickItem(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
    setActiveFocusOnTab(true);
    setKeepMouseGrab(true);  // A drag that strays up or down must not start scrolling the page.
    connect(this, &SliderInput::shownValueChanged, this, &SliderInput::positionsChanged);
    connect(this, &SliderInput::travelChanged, this, &SliderInput::positionsChanged);
    connect(this, &SliderInput::widthChanged, this, &SliderInput::positionsChanged);
}

double SliderInput::travel() const {
    return std::max(width() - knob_, 1.0);
}

double SliderInput::fractionOf(double value) const {
    const double span = maximumValue_ - minimumValue_;
    // An empty or reversed range counts as fraction 0, which also avoids a division by zero.
    return span > 0 ? std::clamp((value - minimumValue_) / span, 0.0, 1.0) : 0;
}

double SliderInput::positionOf(double value) const {
    return knob_ / 2 + travel() * fractionOf(value);
}

void SliderInput::request(double value) {
    // Unlike std::clamp, this order stays defined when the minimum exceeds the maximum: the
    // maximum wins.
    if (isEnabled() && !std::isnan(value))
        Q_EMIT edited(std::min(maximumValue_, std::max(minimumValue_, value)));
}

void SliderInput::requestValueAt(double x) {
    const double along = std::clamp((x - knob_ / 2) / travel(), 0.0, 1.0);
    const double value = minimumValue_ + (maximumValue_ - minimumValue_) * along;
    // From 0 to 1 with step 0.25, a point at 0.4 gives 1.6 steps, rounded to 2, so 0.5. The grid
    // counts from 0, not from the minimum. A step of 0 yields NaN, which request drops.
    request(snaps_ ? std::round(value / stepSize_) * stepSize_ : value);
}

void SliderInput::stepBy(int steps) {
    request(shownValue_ + steps * stepSize_);
}

void SliderInput::mousePressEvent(QMouseEvent* event) {
    isSecondClick_ = false;
    pressX_ = event->position().x();
    forceActiveFocus(Qt::MouseFocusReason);
    requestValueAt(pressX_);
}

void SliderInput::mouseMoveEvent(QMouseEvent* event) {
    // A click followed quickly by a drag is a drag.
    if (std::abs(event->position().x() - pressX_) > QGuiApplication::styleHints()->mouseDoubleClickDistance())
        isSecondClick_ = false;
    requestValueAt(event->position().x());
}

void SliderInput::mouseDoubleClickEvent(QMouseEvent*) {
    // Only noted here: the signal waits for the release, so that a drag in between can still
    // cancel it.
    isSecondClick_ = true;
}

void SliderInput::mouseReleaseEvent(QMouseEvent*) {
    if (std::exchange(isSecondClick_, false))
        Q_EMIT doubleClicked();
}

void SliderInput::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Left: return stepBy(-1);
    case Qt::Key_Right: return stepBy(1);
    default: return QQuickItem::keyPressEvent(event);
    }
}

}  // namespace lq
