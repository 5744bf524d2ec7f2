#include "Lumaquintrel/Studio/Shell/StudioWindowController.h"

#include "Lumaquintrel/Audio/AudioController.h"
#include "Lumaquintrel/DivuduvoControls/Glyphs/Artwork.h"
#include "Lumaquintrel/DivuduvoControls/Look/StudioFont.h"
#include "Lumaquintrel/DivuduvoControls/Painting/ShapeStyle.h"
#include "Lumaquintrel/Onboarding/WelcomeCoordinator.h"
#include "Lumaquintrel/Services/AutoEqCatalogController.h"
#include "Lumaquintrel/Services/GlobalHotkeyController.h"
#include "Lumaquintrel/Services/Icons/DockIconController.h"
#include "Lumaquintrel/Services/LaunchAtLoginController.h"
#include "Lumaquintrel/Services/Usage/UsageController.h"
#include "Lumaquintrel/Studio/Shell/Window/OpenStudio.h"
#include "Platform/Runtime/CodePages.h"
#include "Platform/Runtime/FreedMemory.h"
#include "Platform/Runtime/Log.h"
#include "Platform/Runtime/Scheduler.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QThreadPool>

#include <algorithm>
#include <utility>

namespace lq {
namespace {

/// A window that is gone for less than this, as during a switch of desktops, keeps its meters running.
constexpr Duration hideDelay = 250ms;

/// The toolkit fills and scales a large image in bands on its shared pool. Only a window paints such images, so once it
/// has gone the pool's threads would idle for half a minute each, every one with a heap of its own; they end now, and a
/// later painting starts them again. While one is at work, none is ended here.
void endIdlePainters() {
    QThreadPool::globalInstance()->waitForDone(0);
}

/// The heap's freed pages, and the pages of the code that only windows ran, unless another window (the updater's) is
/// still shown.
void returnWindowMemory() {
    returnFreedMemory();
    const QWindowList windows = QGuiApplication::topLevelWindows();
    if (std::ranges::any_of(windows, &QWindow::isVisible))
        return;
    if (const std::size_t returned = returnLaterCode())
        Logger("studio").info("studio: gave back {:.1f} MB of the windows' code", static_cast<double>(returned) / 1e6);
}

}  // namespace

StudioWindowController::StudioWindowController(const StudioServices& services, VisibleArea visibleArea)
    : services_(services), visibleArea_(std::move(visibleArea)) {
    followShortcut();
    tallyPages();
}

StudioWindowController::~StudioWindowController() {
    close();
    delete closedStudio_;
}

void StudioWindowController::show() {
    QElapsedTimer sinceRequest = std::exchange(nextRequest_, {});
    if (!sinceRequest.isValid())
        sinceRequest.start();
    willShow();
    services_.dockIcon.applySelection();
    services_.launchAtLogin.refreshStatus();
    services_.autoEqCatalog.loadIfNeeded();
    if (!studio_) {
        open();
        logFirstFrame(sinceRequest);
    }
    setStudioVisible(true);
    window()->showNormal();
    window()->raise();
    window()->requestActivate();
}

void StudioWindowController::show(StudioPage page) {
    navigation_.requestPage(page);
    show();
}

void StudioWindowController::close() {
    if (studio_)
        window()->close();
}

StudioNativeWindow* StudioWindowController::window() const {
    return studio_ ? &studio_->window() : nullptr;
}

bool StudioWindowController::isFreeForSheet() const {
    return studio_ && window()->isExposed() && !window()->hasSheet();
}

void StudioWindowController::screenParametersChanged() {
    if (studio_)
        window()->fitToScreen();
}

void StudioWindowController::followShortcut() {
    // The keys that are the shortcut now must reach the window while a new one is recorded.
    GlobalHotkeyController& hotkey = services_.globalHotkey;
    shortcutEvents_.push_back(navigation_.changed.connect([this, &hotkey] {
        if (navigation_.shortcutRecording() && !hotkey.isSuspended())
            hotkey.suspend();
    }));
    shortcutEvents_.push_back(navigation_.shortcutRecordingEnded.connect(
        [&hotkey](const auto& chosen) { chosen ? hotkey.apply(*chosen) : hotkey.resume(); }));
}

void StudioWindowController::tallyPages() {
    pageTally_ = navigation_.pageShown.connect([&usage = services_.usage](StudioPage page) {
        using enum StudioPage;
        switch (page) {
        case equalizer: return usage.countPage(UsagePage::equalizer);
        case mixer: return usage.countPage(UsagePage::mixer);
        case presets: return usage.countPage(UsagePage::presets);
        case devices: return usage.countPage(UsagePage::devices);
        case settings: return usage.countPage(UsagePage::settings);
        }
    });
}

void StudioWindowController::open() {
    // Its views switch the meters off as they go, which must not happen after the new ones have switched them on.
    delete closedStudio_;
    StudioFont::prepareFigures();
    studio_ = std::make_unique<OpenStudio>(services_, navigation_, visibleArea_);

    StudioNativeWindow& opened = studio_->window();
    windowEvents_.push_back(opened.closed.connect([this] { windowClosed(); }));
    windowEvents_.push_back(opened.exposureChanged.connect([this](bool isExposed) { setStudioVisible(isExposed); }));
    connect(&opened, &QWindow::activeChanged, this, [this, &opened] {
        if (opened.isActive())
            services_.welcome.windowBecameKey();
        else
            windowResignedKey();
    });
    connect(&opened, &QWindow::screenChanged, this, [this] {
        followScreen();
        screenParametersChanged();
    });
    followScreen();
}

void StudioWindowController::logFirstFrame(QElapsedTimer sinceRequest) {
    // Heard on the render thread where there is one, as the frame is swapped.
    auto drawn = std::make_shared<QMetaObject::Connection>();
    *drawn = connect(
        window(), &QQuickWindow::frameSwapped, this,
        [drawn, sinceRequest] {
            if (disconnect(*drawn))
                Logger("studio").info("studio: first frame {} ms after the request", sinceRequest.elapsed());
        },
        Qt::DirectConnection);
}

void StudioWindowController::followScreen() {
    disconnect(screenParametersObserver_);
    if (const QScreen* screen = window()->screen()) {
        screenParametersObserver_ =
            connect(screen, &QScreen::availableGeometryChanged, this, [this] { screenParametersChanged(); });
    }
}

void StudioWindowController::setStudioVisible(bool isVisible) {
    AudioController& audio = services_.audio;
    occlusionDebounce_.cancel();
    if (isVisible)
        audio.meters().setStudioVisible(true);
    else
        occlusionDebounce_ = audio.scheduler().after(hideDelay, [&audio] { audio.meters().setStudioVisible(false); });
}

void StudioWindowController::windowResignedKey() {
    navigation_.endShortcutRecording();
    services_.audio.curve().endBypassAudition();
}

void StudioWindowController::windowClosed() {
    windowEvents_.clear();
    window()->disconnect(this);
    disconnect(screenParametersObserver_);
    closedStudio_ = studio_.release();
    // What only a window needs goes with it, and the memory that it all took goes back to the system.
    connect(closedStudio_, &QObject::destroyed, this, [this] {
        forgetCachedShadows();
        forgetCachedSymbols();
        StudioFont::forgetFigures();
        services_.dockIcon.forgetArtwork();
        endIdlePainters();
        // After what the window's destruction handed on to the loop.
        windowRelease_ = services_.audio.scheduler().soon(returnWindowMemory);
    });
    closedStudio_->deleteLater();

    windowResignedKey();
    services_.audio.meters().setSpectrumVisible(false);
    services_.audio.meters().setMetersActive(false);
    // That is its value at rest: only an open Studio can be hidden.
    setStudioVisible(true);
}

}  // namespace lq
