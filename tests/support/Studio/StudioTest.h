#pragma once

#include "support/Studio/StudioRig.h"
#include "support/Window/WindowTest.h"

namespace lq {

/// The base of the Studio's tests. Arrange the rig, `open` the window, work it as a user does, and judge by the
/// controller's state and by what is heard.
///
/// Timers and sound move only with `advance`; QML's animations keep real time.
class StudioTest : public WindowTest, public StudioRig {
protected:
    using WindowDriver::settle;

    /// Starts the sound and opens the Studio.
    void open(StudioPage page = StudioPage::equalizer);
    /// Opens it over a controller that is left as it is.
    void openWithoutStarting(StudioPage page = StudioPage::equalizer);
    /// Lays a few lines of QML over the open Studio, for a shared view that is to be tried without its page.
    QQuickItem& layOver(const QString& qml);

    /// Moves the virtual clock, and lets the window catch up. `advance()` runs what `commitThenAct` has put off.
    void advance(Duration duration = {});
    void resizeTo(QSize size);
    /// Another window takes the keyboard, until the test ends.
    void activateAnotherWindow();

    [[nodiscard]] AudioController& audio() { return controller(); }
    [[nodiscard]] StudioNavigationModel& navigation() { return studio().navigation(); }

private:
    std::unique_ptr<QWindow> otherWindow_;
};

}  // namespace lq
