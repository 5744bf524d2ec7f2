#pragma once

#include "Lumaquintrel/Studio/Shell/Presenting/StudioContext.h"
#include "Lumaquintrel/Studio/Shell/Window/StudioKeyMonitor.h"
#include "Lumaquintrel/Studio/Shell/Window/StudioNativeWindow.h"

#include <QQuickItem>

#include <memory>

namespace lq {

/// All that exists only while the Studio is open: the window, the engine and the root view.
class OpenStudio : public QObject {
public:
    /// The window is in its place, and not shown yet. Throws if the Studio's QML does not load.
    OpenStudio(const StudioServices& services, StudioNavigationModel& navigation, VisibleArea visibleArea);

    [[nodiscard]] StudioNativeWindow& window() { return window_; }

private:
    void settleSize();

    StudioNativeWindow window_;
    StudioContext context_;
    StudioKeyMonitor keyMonitor_;
    std::unique_ptr<QQuickItem> root_;
    Subscription resizes_;
    Timer resizeEnd_;
};

}  // namespace lq
