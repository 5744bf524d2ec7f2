#pragma once

#include "AppState/Rules/Meters/MenuBarWaveBand.h"
#include "AppState/Rules/Status/MenuBarMark.h"
#include "Platform/Runtime/Clocks.h"
#include "Platform/Runtime/Signal.h"
#include "Platform/Runtime/Timer.h"

#include <optional>
#include <vector>

namespace lq {

struct AudioControllerSignals;
class CapturePipeline;
class Scheduler;
class SoundMeters;
class SoundStatus;
class StudioHost;
class StudioWindowControl;
class Tray;
class UpdateController;
class WelcomeCoordinator;

/// What the status item shows and what its menu does. All of it outlives the controller.
struct StatusItemServices {
    Scheduler& scheduler;
    Tray& tray;
    SoundMeters& meters;
    SoundStatus& status;
    const CapturePipeline& pipeline;  ///< Tells whether the sound runs, for the mark.
    const AudioControllerSignals& signals;
    WelcomeCoordinator& welcome;
    UpdateController& updates;
    StudioWindowControl& studio;
    StudioHost& host;  ///< Tells of Reduce Motion, and carries Quit and the notice's actions out.
};

/// The application's icon in the system tray: its mark, its wave and its menu. The wave costs nothing while there is no
/// tray, while it may not move, and while nothing has sounded for its hold time. Main thread.
class StatusItemController {
public:
    /// As often as the wave is drawn. A tray is sent a new picture each time, which most cannot take at the screen's
    /// rate; this still moves smoothly enough for a shape of 32 columns.
    static constexpr Duration waveFrameInterval = 66ms;

    explicit StatusItemController(const StatusItemServices& services);
    ~StatusItemController();
    StatusItemController(const StatusItemController&) = delete;
    StatusItemController& operator=(const StatusItemController&) = delete;

    [[nodiscard]] MenuBarMark mark() const;
    /// The wave may be shown: a tray is there, and the user's choices permit it.
    [[nodiscard]] bool isWaveActive() const { return isWaveActive_; }
    /// The wave's hold time has not run out.
    [[nodiscard]] bool isWaveMoving() const { return isWaveMoving_; }
    /// The pictures of it that were sent to the tray.
    [[nodiscard]] int waveFramesDrawn() const { return waveFramesDrawn_; }

private:
    void refresh();
    void refreshMenu();
    void refreshIcon();
    void followWave();
    void scheduleWaveFrame();
    void drawWaveFrame();
    void actOnNotice();
    [[nodiscard]] double uptimeSeconds() const;

    StatusItemServices services_;
    std::vector<Subscription> subscriptions_;
    std::optional<MenuBarMark> shownMark_;  ///< None while the tray shows no picture of ours.
    bool isWaveActive_ = false;
    MenuBarWaveBand band_;
    Timer waveTimer_;
    bool isWaveMoving_ = false;
    bool isShowingPlainMark_ = false;
    int waveFramesDrawn_ = 0;
};

}  // namespace lq
