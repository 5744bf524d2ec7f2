/*
 * Keeps the tray's menu, tooltip and icon in step with the application's signals. A change of
 * state rebuilds the menu and, while the wave rests, the plain icon; `followWave()` decides
 * whether the wave runs. While it moves, a timer draws each frame with the current mark, so the
 * plain icon is left alone until the wave stops. `shownMark_` links the two ways of drawing: it
 * holds the mark last sent, and clearing it forces the next plain icon out.
 */
#include "Lumaquintrel/App/StatusItem/StatusItemController.h"

#include "AppState/Rules/Updates/UpdateWords.h"
#include "CaptureCore/Pipeline/CapturePipeline.h"
#include "Lumaquintrel/App/StatusItem/StatusIcon.h"
#include "Lumaquintrel/Audio/AudioControllerSignals.h"
#include "Lumaquintrel/Audio/Meters/SoundMeters.h"
#include "Lumaquintrel/Audio/Status/SoundStatus.h"
#include "Lumaquintrel/Onboarding/WelcomeCoordinator.h"
#include "Lumaquintrel/Studio/Shell/StudioHost.h"
#include "Lumaquintrel/Studio/Shell/StudioWindowControl.h"
#include "Lumaquintrel/Updates/UpdateController.h"
#include "Platform/Desktop/Qt/Tray.h"
#include "Platform/Runtime/ApplicationIdentity.h"
#include "Platform/Runtime/Scheduler.h"

#include <fmt/core.h>

namespace lq {

StatusItemController::StatusItemController(const StatusItemServices& services) : services_(services) {
    // Both steps are needed for a tray that comes or goes: the menu and icon must be sent to it,
    // and the wave started or stopped.
    const auto refreshAll = [this] {
        refresh();
        followWave();
    };
    subscriptions_.push_back(services_.signals.statusChanged.connect(refreshAll));
    subscriptions_.push_back(services_.signals.curveChanged.connect(refreshAll));
    subscriptions_.push_back(services_.signals.displayChanged.connect([this] { followWave(); }));
    subscriptions_.push_back(services_.meters.outputScope().waveShownChanged.connect([this] { followWave(); }));
    subscriptions_.push_back(services_.host.accessibilityChanged.connect([this] { followWave(); }));
    subscriptions_.push_back(services_.welcome.changed.connect([this] { refreshMenu(); }));
    subscriptions_.push_back(services_.updates.onChange.connect([this] { refreshMenu(); }));
    subscriptions_.push_back(services_.tray.shownChanged.connect(refreshAll));
    subscriptions_.push_back(services_.tray.clicked.connect([this] { services_.studio.show(); }));
    // The signals tell only of changes, so the state found at the start is applied by hand.
    refresh();
    followWave();
}

StatusItemController::~StatusItemController() {
    // The meters outlive this object and would otherwise keep the wave marked as active with
    // nobody drawing it.
    if (isWaveActive_)
        services_.meters.setMenuBarWaveActive(false);
}

MenuBarMark StatusItemController::mark() const {
    const auto& notice = services_.status.notice();
    return menuBarMark(services_.status.isEqualizerInactive(), notice ? std::optional(notice->kind) : std::nullopt,
                       services_.pipeline.snapshot().isRunning);
}

void StatusItemController::refresh() {
    refreshMenu();
    // A moving wave picks up a new mark with its next frame; a plain icon sent now would interrupt
    // it.
    if (!isWaveMoving_)
        refreshIcon();
}

void StatusItemController::refreshMenu() {
    // The menu is built anew each time, with its entries' enabled state fixed at that moment. An
    // entry that cannot be used now gets no call.
    std::vector<Tray::MenuItem> items;
    std::string toolTip(applicationName);
    if (const auto& notice = services_.status.notice()) {
        const std::string title(notice->title());
        toolTip += ": " + title;
        items.push_back({title, nullptr});
        // The entry holds no copy of the notice: `actOnNotice()` looks it up again when chosen, as
        // it may have changed since.
        if (notice->action)
            items.push_back({std::string(lq::title(*notice->action)), [this] { actOnNotice(); }});
        items.push_back({});
    } else {
        toolTip += fmt::format(": Equalizer {}", services_.status.powerControl().word());
    }

    items.push_back({"Open Studio", [this] { services_.studio.show(); }});
    items.push_back({"Settings…", [this] { services_.studio.show(StudioPage::settings); }});
    items.push_back({});
    const RestartAudioMenuItem restart = services_.status.restartAudioMenuItem();
    items.push_back({std::string(restart.title),
                     restart.isEnabled ? std::function<void()>([this] { services_.status.restartAudio(); }) : nullptr});
    const UpdateController& updates = services_.updates;
    items.push_back({std::string(UpdateWords::menuTitle(updates.availability(), updates.hasWaitingUpdate())),
                     updates.canCheckForUpdates()
                         ? std::function<void()>([this] { services_.updates.checkForUpdates(); })
                         : nullptr});
    items.push_back({});
    items.push_back({fmt::format("Quit {}", applicationName), [this] { services_.host.quitRequested(); }});

    services_.tray.setMenu(std::move(items));
    services_.tray.setToolTip(toolTip);
}

// Only for a tray that is there: drawing the mark brings in the vector drawing and the painter, which a program
// without a tray, its windows closed, would otherwise carry for nothing.
void StatusItemController::refreshIcon() {
    if (!services_.tray.isShown()) {
        // Forgetting the mark makes the icon go out again when a tray returns, even if the mark is
        // the same.
        shownMark_.reset();
        return;
    }
    const MenuBarMark now = mark();
    // An empty `shownMark_` differs from every mark, so the first icon after a reset is sent;
    // after that only a changed mark is.
    if (std::exchange(shownMark_, now) != now)
        services_.tray.setIcon(QIcon(QPixmap::fromImage(statusIconImage(now))));
}

void StatusItemController::followWave() {
    const AnimationsLevel level =
        effective(services_.meters.animationsLevel(), services_.host.accessibility().reducesMotion,
                  services_.meters.isLowPowerActive());
    const bool isActive =
        services_.tray.isShown() && MenuBarWaveRule::permitsWave(level, services_.meters.menuBarWaveMode());
    // The flag is set before the call, so a `followWave()` set off by it would find nothing left
    // to tell the meters.
    if (std::exchange(isWaveActive_, isActive) != isActive)
        services_.meters.setMenuBarWaveActive(isActive);

    const bool moves = isActive && services_.meters.outputScope().waveShown;
    // Repeated signals end here, so a wave in motion keeps its band and its timer.
    if (moves == isWaveMoving_)
        return;
    isWaveMoving_ = moves;
    isShowingPlainMark_ = false;
    band_.reset();
    if (moves) {
        scheduleWaveFrame();
    } else {
        waveTimer_.cancel();
        // The tray still shows the last wave frame, whose mark may equal the present one. Without
        // this reset `refreshIcon()` would see no change and leave that frame standing.
        shownMark_.reset();
        refreshIcon();
    }
}

void StatusItemController::scheduleWaveFrame() {
    // Each timer fires once and arms the next after drawing, so frames cannot pile up: they come
    // 66 ms apart plus the drawing time, at most about 15 a second. The first comes one interval
    // after the start, and cancelling `waveTimer_` ends the chain.
    waveTimer_ = services_.scheduler.after(waveFrameInterval, [this] {
        drawWaveFrame();
        scheduleWaveFrame();
    });
}

void StatusItemController::drawWaveFrame() {
    const double now = uptimeSeconds();
    const OutputScopeModel& model = services_.meters.outputScope();
    using namespace MenuBarWaveCadence;
    MenuBarWaveBandFrame frame;
    if (const auto columns = model.scope.waveColumns(MenuBarWaveCadence::columns, now, window, delay)) {
        frame = band_.frame(columns->lows, columns->highs, now);
    } else {
        // With no columns to show, the band is reset on both sides of the empty frame, so that
        // frame and the next columns each begin afresh.
        band_.reset();
        frame = band_.frame({}, {}, now);
        band_.reset();
    }
    // Between the pluck's end and the wave's hold time, the plain mark is sent once, not at every frame.
    const bool isPlain = frame.highs.empty() && !frame.pluck;
    // The flag is set only when the frame is plain, as `&&` stops before the exchange otherwise.
    // Of three plain frames in a row the first is sent and the others are skipped, but a mark that
    // changes meanwhile still gets through.
    if (isPlain && std::exchange(isShowingPlainMark_, true) && mark() == shownMark_)
        return;
    isShowingPlainMark_ = isPlain;
    shownMark_ = mark();
    services_.tray.setIcon(QIcon(QPixmap::fromImage(statusIconImage(*shownMark_, &frame))));
    ++waveFramesDrawn_;
}

void StatusItemController::actOnNotice() {
    const auto& notice = services_.status.notice();
    // The menu may have been open while the notice went away; then nothing is done.
    if (!notice || !notice->action)
        return;
    switch (*notice->action) {
    case StudioNotice::Action::restartAudio: services_.status.restartAudio(); break;
    case StudioNotice::Action::openSystemAudioSettings: services_.welcome.openSystemAudioSettings(); break;
    case StudioNotice::Action::showSavedSettings:
        // Without a quarantined file there is nothing to reveal, and the choice has no effect.
        if (const auto& file = services_.status.quarantinedStateURL())
            services_.host.revealRequested(*file);
        break;
    }
}

double StatusItemController::uptimeSeconds() const {
    return toSeconds(services_.scheduler.uptime().time_since_epoch());
}

}  // namespace lq
