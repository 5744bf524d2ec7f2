#pragma once

#include "Lumaquintrel/Studio/Shell/Navigation/StudioNavigationModel.h"
#include "Lumaquintrel/Studio/Shell/StudioServices.h"
#include "Lumaquintrel/Studio/Shell/StudioWindowControl.h"
#include "Lumaquintrel/Studio/Shell/Window/StudioNativeWindow.h"
#include "Platform/Runtime/Timer.h"

#include <QElapsedTimer>
#include <QPointer>

#include <vector>

namespace lq {

class OpenStudio;

/// Opens and closes the one Studio window, and tells the audio controller whether it can be seen. It costs nothing
/// until it is shown, and gives everything back when the window closes. Main thread.
class StudioWindowController : public QObject, public StudioWindowControl {
public:
    explicit StudioWindowController(const StudioServices& services, VisibleArea visibleArea = availableGeometryOf);
    ~StudioWindowController() override;

    void show() override;
    void show(StudioPage page) override;
    void close() override;

    /// The next `show` was asked for when `sinceRequest` started, before this was made: its first frame is timed from
    /// then.
    void timeNextShowFrom(QElapsedTimer sinceRequest) { nextRequest_ = sinceRequest; }

    [[nodiscard]] bool isOpen() const override { return studio_ != nullptr; }
    [[nodiscard]] bool isFreeForSheet() const override;
    /// Null while the Studio is closed.
    [[nodiscard]] StudioNativeWindow* window() const;
    [[nodiscard]] StudioNavigationModel& navigation() { return navigation_; }

    /// Fits an open window to its screen. It follows the real screens by itself.
    void screenParametersChanged();

private:
    void followShortcut();
    /// Counts the pages that the user has seen, for those who share their usage.
    void tallyPages();
    void open();
    /// Logs how long the window took from `sinceRequest` to its first frame on screen.
    void logFirstFrame(QElapsedTimer sinceRequest);
    void followScreen();
    void setStudioVisible(bool isVisible);
    void windowResignedKey();
    void windowClosed();

    const StudioServices services_;
    const VisibleArea visibleArea_;
    QElapsedTimer nextRequest_;
    StudioNavigationModel navigation_;
    std::unique_ptr<OpenStudio> studio_;
    /// A window closes from inside its own events, so it is destroyed a little later.
    QPointer<OpenStudio> closedStudio_;
    std::vector<Subscription> windowEvents_;
    QMetaObject::Connection screenParametersObserver_;
    Timer occlusionDebounce_;
    Timer windowRelease_;
    std::vector<Subscription> shortcutEvents_;
    Subscription pageTally_;
};

}  // namespace lq
