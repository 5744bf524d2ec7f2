/*
 * Drives a Qt Quick window with synthetic input and finds items by object name or text. Nearly
 * every action sends its events to the window and then calls `settle`, which delivers pending
 * events and forces frames until nothing is still being made. Lookups settle first too, so they
 * see the current scene. The pointer position and the held button and modifiers are kept between
 * calls, so that `release` matches the last `press`.
 */
#include "support/Window/WindowDriver.h"

#include <QDir>
#include <QStyleHints>
#include <QTest>

#include <algorithm>
#include <ostream>
#include <stdexcept>

// These overloads stand outside `lq` because GoogleTest finds PrintTo through the argument's
// namespace, and Qt's types live in the global one.
void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

// The alpha is printed as well, so two colours that differ only in opacity do not look the same in
// a failure.
void PrintTo(const QColor& color, std::ostream* out) {
    *out << color.name(QColor::HexArgb).toStdString();
}

void PrintTo(const QVariant& value, std::ostream* out) {
    *out << QDebug::toString(value).toStdString();
}

namespace lq {
namespace {

/// Only a failing test waits this long.
constexpr int patienceMs = 20'000;

/// The visible items below `root`, parents before their children.
QList<QQuickItem*> visibleItemsIn(const QQuickItem& root) {
    // Goes depth first in the order of childItems. A hidden child is skipped with everything
    // inside it; `root` itself is neither tested nor listed.
    QList<QQuickItem*> items;
    for (QQuickItem* child : root.childItems()) {
        if (child->isVisible())
            items << child << visibleItemsIn(*child);
    }
    return items;
}

// An item without an `isComing` property yields an invalid QVariant, which converts to false.
bool isAnythingComing(const QQuickWindow& window) {
    return std::ranges::any_of(visibleItemsIn(*window.contentItem()),
                               [](const QQuickItem* item) { return item->property("isComing").toBool(); });
}

// Tries every match of the first name, not just the first one: for "row/mute", a "row" that holds
// no "mute" is passed over and the search goes on to the next "row". The names need not be direct
// parent and child.
QQuickItem* findIn(const QQuickItem& root, const QStringList& names) {
    for (QQuickItem* item : visibleItemsIn(root)) {
        if (item->objectName() != names.first())
            continue;
        if (QQuickItem* found = names.size() == 1 ? item : findIn(*item, names.mid(1)))
            return found;
    }
    return nullptr;
}

QQuickItem& required(QQuickItem* item, const QString& description) {
    if (!item)
        throw std::runtime_error{"The window shows no \"" + description.toStdString() + '"'};
    return *item;
}

}  // namespace

// The pointer is stored before the waits, since `settle` works on `window_`. Each of the two waits
// has its own time limit.
void WindowDriver::drive(QQuickWindow& window) {
    window_ = &window;
    window.requestActivate();
    if (!QTest::qWaitForWindowExposed(&window, patienceMs) || !QTest::qWaitForWindowActive(&window, patienceMs))
        throw std::runtime_error{"The window did not appear"};
    settle();
}

QQuickItem* WindowDriver::find(const QString& path) const {
    settle();
    return findIn(*window_->contentItem(), path.split('/'));
}

QQuickItem& WindowDriver::item(const QString& path) const {
    return required(find(path), path);
}

// Keeps the last match rather than the first, because at equal z a later sibling is painted over
// an earlier one. The text must match as a whole.
QQuickItem* WindowDriver::findText(const QString& text) const {
    settle();
    QQuickItem* topmost = nullptr;
    for (QQuickItem* item : visibleItemsIn(*window_->contentItem())) {
        if (item->inherits("QQuickText") && item->property("text") == text)
            topmost = item;
    }
    return topmost;
}

QPointF WindowDriver::at(const QString& path, double across, double down) const {
    const QQuickItem& found = item(path);
    // For an item of 200 by 40, the fractions 0.5 and 0.5 give (100, 20) in its own coordinates,
    // which are then mapped to the window's.
    return found.mapToScene({found.width() * across, found.height() * down});
}

QPointF WindowDriver::atText(const QString& text) const {
    const QQuickItem& label = required(findText(text), text);
    return label.mapToScene(label.boundingRect().center());
}

void WindowDriver::moveTo(QPointF point) {
    // Rounded to whole pixels and remembered, so that the press, release or double click that
    // follows happens at the same spot as the move.
    pointer_ = point.toPoint();
    QTest::mouseMove(window_, pointer_);
    settle();
}

void WindowDriver::press(QPointF point, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
    // The pointer arrives first, so that hover handling has run before the button goes down.
    moveTo(point);
    heldButton_ = button;
    heldModifiers_ = modifiers;
    QTest::mousePress(window_, button, modifiers, pointer_);
    settle();
}

void WindowDriver::release() {
    QTest::mouseRelease(window_, heldButton_, heldModifiers_, pointer_);
    settle();
}

void WindowDriver::click(QPointF point, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
    press(point, button, modifiers);
    release();
}

void WindowDriver::doubleClick(QPointF point) {
    moveTo(point);
    QTest::mouseDClick(window_, Qt::LeftButton, {}, pointer_);
    settle();
}

void WindowDriver::drag(QPointF from, QPointF to) {
    constexpr int steps = 8;
    press(from);
    // From (0, 0) to (80, 0) the pointer stops at 10, 20 and so on up to 80. Each stop settles, so
    // a handler sees the distance grow and may lay things out in between.
    for (int step = 1; step <= steps; ++step)
        moveTo(from + (to - from) * step / steps);
    release();
}

void WindowDriver::scroll(QPointF point, int notches) {
    moveTo(point);
    // Qt counts 120 units to a notch, and a negative angle scrolls down: two notches become -240.
    // The pixel delta stays empty and there is no scroll phase, as with a plain mouse wheel.
    const QPoint turn{0, -notches * QWheelEvent::DefaultDeltasPerStep};
    QWheelEvent wheel{point, window_->mapToGlobal(point), {}, turn, Qt::NoButton, {}, Qt::NoScrollPhase, false};
    QCoreApplication::sendEvent(window_, &wheel);
    settle();
}

void WindowDriver::keyDown(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyPress(window_, key, modifiers);
    settle();
}

void WindowDriver::keyRepeat(Qt::Key key) {
    constexpr bool isRepeat = true;
    // False is the release and true the press; both carry the auto-repeat flag, by which a handler
    // can tell them from the user letting go.
    for (const bool isPress : {false, true})
        QTest::simulateEvent(window_.data(), isPress, key, {}, {}, isRepeat);
    settle();
}

void WindowDriver::keyUp(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyRelease(window_, key, modifiers);
    settle();
}

void WindowDriver::key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(window_, key, modifiers);
    settle();
}

void WindowDriver::type(const QString& text) {
    for (const QChar character : text) {
        // Qt's key codes for Latin letters equal their upper-case characters, so "a" is sent as
        // Key_A while the event's text remains "a". No Shift is reported for a capital.
        const auto key = static_cast<Qt::Key>(character.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Click, window_.data(), key, QString{character}, {});
    }
    settle();
}

QAccessibleInterface& WindowDriver::accessible(const QString& path) const {
    QQuickItem& outermost = item(path);
    // The item itself comes first, then its visible descendants, parents before children.
    for (QQuickItem* candidate : QList{&outermost} + visibleItemsIn(outermost)) {
        if (QAccessibleInterface* found = QAccessible::queryAccessibleInterface(candidate))
            return *found;
    }
    throw std::runtime_error{"A screen reader finds nothing at \"" + path.toStdString() + '"'};
}

void WindowDriver::settle() const {
    // A part that is made over a few frames, as an item that says it `isComing` is, comes whole first.
    constexpr int mostFrames = 100;
    for (int frames = 0; frames < mostFrames; ++frames) {
        QCoreApplication::processEvents();
        // processEvents does not by itself deliver every deleteLater request, so these are asked
        // for by type; otherwise discarded items could still be found.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Layouts are worked out as part of a frame.
        if (!window_ || !window_->isExposed())
            return;
        // Sending the update request directly makes the window lay out and paint now, without
        // waiting for the platform to schedule a frame.
        QEvent frame{QEvent::UpdateRequest};
        QCoreApplication::sendEvent(window_, &frame);
        if (!isAnythingComing(*window_)) {
            // What the frame let go of goes, as it would with the next turn of the event loop: a part that came in
            // it, or before it, takes the place of one that the frame's end lets go.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return;
        }
    }
    throw std::runtime_error{"A part of the window did not come"};
}

// Events are processed while it polls. It answers false when the time is up instead of throwing,
// so the caller has to check.
bool WindowDriver::waitUntil(const std::function<bool()>& condition) const {
    return QTest::qWaitFor(condition, patienceMs);
}

QColor WindowDriver::colorAt(QPointF point) const {
    // The grabbed image is in device pixels: at a ratio of 2, the point (10, 5) reads pixel (20,
    // 10).
    return window_->grabWindow().pixelColor((point * window_->effectiveDevicePixelRatio()).toPoint());
}

void WindowDriver::screenshot(const QString& name) const {
    const QString folder = qEnvironmentVariable("LUMAQUINTREL_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    if (!QDir{}.mkpath(folder) || !window_->grabWindow().save(folder + '/' + name + ".png"))
        throw std::runtime_error{"Cannot save a screenshot in " + folder.toStdString()};
}

}  // namespace lq
