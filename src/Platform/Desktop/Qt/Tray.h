#pragma once

#include "Platform/Runtime/Signal.h"

#include <QIcon>

#include <string>
#include <vector>

namespace lq {

/// The application's icon in the system tray, with its menu. What is set is kept for a tray that comes later. All texts
/// are plain. Main thread.
class Tray {
public:
    struct MenuItem {
        std::string title;             ///< Without one it is a separator.
        std::function<void()> action;  ///< Without one it cannot be chosen.
    };

    virtual ~Tray() = default;

    /// Whether the desktop has a tray now.
    [[nodiscard]] virtual bool isShown() const = 0;
    /// Whether the desktop has said if it has one. Until then `isShown` is false.
    [[nodiscard]] virtual bool hasAnswered() const = 0;
    /// Also when the desktop first answers.
    Signal<> shownChanged;
    Signal<> clicked;

    virtual void setIcon(const QIcon& icon) = 0;
    virtual void setToolTip(const std::string& text) = 0;
    virtual void setMenu(std::vector<MenuItem> items) = 0;
};

}  // namespace lq
