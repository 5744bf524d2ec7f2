#pragma once

#include "AppState/Rules/Appearance/StudioWindowSizing.h"
#include "Platform/Runtime/Signal.h"

#include <QPointer>
#include <QQuickWindow>

#include <functional>
#include <optional>

namespace lq {

/// The part of its screen that a window may use, or nothing while it is on none.
using VisibleArea = std::function<std::optional<QRect>(const QWindow&)>;
[[nodiscard]] std::optional<QRect> availableGeometryOf(const QWindow& window);

/// The Studio's window as the desktop sees it: without a title bar, with round corners, of one aspect ratio, and
/// shrunk as a whole on a screen that is too small for it.
class StudioNativeWindow : public QQuickWindow {
public:
    explicit StudioNativeWindow(VisibleArea visibleArea);

    /// The window must outlive the call.
    Signal<> closed;
    Signal<bool> exposureChanged;
    Signal<> resized;
    /// At each key and each press of a pointer's button, before anything in the window hears of it.
    Signal<> inputBegan;
    /// A press beside the text that is being typed is about to end the typing.
    Signal<> pressEndsTyping;
    /// Sees each key before the items do, and answers whether it has used it up.
    std::function<bool(const QKeyEvent&)> consumeKey;

    /// Keeps the item, which it does not own, as large as the window, or scaled down to it.
    void setScaledRoot(QQuickItem& root);

    /// Gives a window that is not shown yet the size that goes with a width, in the middle of its screen.
    void place(double width);
    void fitToScreen();
    /// To the standard size, or back from it.
    void zoom();
    /// Follows a drag that has moved `edges` of `start` by `distance`.
    void resizeFrom(const QRect& start, Qt::Edges edges, QPoint distance);
    /// For after the window manager has resized it, which knows nothing of the aspect ratio.
    void restoreAspectRatio();
    [[nodiscard]] const std::optional<StudioWindowSizing::ShortScreenFit>& shortFit() const { return shortFit_; }

    [[nodiscard]] bool isEditingText() const;
    /// A sheet or a menu has the keyboard.
    [[nodiscard]] bool hasSheet() const;
    /// Takes the keyboard from whatever item has it; inside a sheet or a menu, the sheet or menu itself keeps it.
    void clearFirstResponder();
    /// 2 during the second click of a double click, else 1.
    [[nodiscard]] int clickCount() const { return clickCount_; }

protected:
    bool event(QEvent* event) override;

private:
    using Size = StudioWindowSizing::Size;

    [[nodiscard]] std::optional<Size> visibleSize() const;
    /// A popup's own item: a sheet, a menu or a tool tip, in the window's overlay rather than in the root view.
    [[nodiscard]] bool isLaidOverTheWindow(const QQuickItem& item) const;
    [[nodiscard]] Size fittedSize() const;
    void setFrameSize(Size size);
    void layOut();
    /// A click beside the text being typed ends the typing, which applies it, before the click does anything else.
    void endTypingOutside(QPointF point);

    VisibleArea visibleArea_;
    QPointer<QQuickItem> root_;
    std::optional<StudioWindowSizing::ShortScreenFit> shortFit_;
    std::optional<Size> sizeBeforeZoom_;
    QSize lastCorrectedSize_;
    bool isFitting_ = false;
    int clickCount_ = 1;
};

}  // namespace lq
