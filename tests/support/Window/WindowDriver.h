#pragma once

#include <QAccessible>
#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

#include <functional>
#include <iosfwd>

/// Lets a failed expectation show these.
void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QColor& color, std::ostream* out);
void PrintTo(const QVariant& value, std::ostream* out);

namespace lq {

/// Works a window as a user does: events enter at the window and have to find their own way to an item.
/// Every action returns after the window has been laid out again.
class WindowDriver {
public:
    WindowDriver() = default;
    virtual ~WindowDriver() = default;

    /// Waits until the shown window is on screen and has the keyboard. It is not owned.
    void drive(QQuickWindow& window);
    [[nodiscard]] QQuickWindow& window() const { return *window_; }

    /// The first visible item of that objectName, or null. "row/mute" is the "mute" somewhere inside "row".
    [[nodiscard]] QQuickItem* find(const QString& path) const;
    /// The same; its absence ends the test.
    [[nodiscard]] QQuickItem& item(const QString& path) const;
    /// The topmost visible label that reads `text`, or null. It finds a menu's items too.
    [[nodiscard]] QQuickItem* findText(const QString& text) const;

    /// The point of the window at fractions of an item's width and height.
    [[nodiscard]] QPointF at(const QString& path, double across = 0.5, double down = 0.5) const;
    [[nodiscard]] QPointF atText(const QString& text) const;

    void moveTo(QPointF point);
    void press(QPointF point, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers modifiers = {});
    /// Lets go where the pointer is.
    void release();
    void click(QPointF point, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers modifiers = {});
    void click(const QString& path) { click(at(path)); }
    void doubleClick(QPointF point);
    void drag(QPointF from, QPointF to);
    /// Turns the wheel; positive notches move on to what lies below.
    void scroll(QPointF point, int notches);

    void keyDown(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    /// One automatic repeat of a held key: a release and a press.
    void keyRepeat(Qt::Key key);
    void keyUp(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    void type(const QString& text);

    /// What a screen reader finds at an item, or at the first thing inside it that it can see.
    [[nodiscard]] QAccessibleInterface& accessible(const QString& path) const;

    /// Delivers pending events and lays the window out. Animations keep their own time: wait for those.
    void settle() const;
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition) const;

    [[nodiscard]] QColor colorAt(QPointF point) const;
    /// Saves the window as `name`.png in the folder that LUMAQUINTREL_SCREENSHOTS names, if it is set.
    void screenshot(const QString& name) const;

private:
    QPointer<QQuickWindow> window_;
    QPoint pointer_;
    Qt::MouseButton heldButton_ = Qt::NoButton;
    Qt::KeyboardModifiers heldModifiers_;
};

}  // namespace lq
