#pragma once

#include "Lumaquintrel/Services/Usage/CrashCollector.h"
#include "Lumaquintrel/Updates/UpdateController.h"

#include <functional>
#include <memory>

namespace lq {

class AppLifecycle;
class AudioSystem;
class DesktopSettings;
class HotkeyService;
class LoginItem;
class Preferences;
class Scheduler;
class SleepMonitor;
class StudioWindowControl;
struct StudioServices;
class Tray;
class Workspace;

/// What the application asks of the system. `main` chooses each of them, and they outlive the application.
struct SystemServices {
    Scheduler& scheduler;
    AppLifecycle& lifecycle;
    Preferences& preferences;
    AudioSystem& audio;
    SleepMonitor& sleep;
    DesktopSettings& desktopSettings;
    Workspace& workspace;
    HotkeyService& hotkeys;
    Tray& tray;
    std::shared_ptr<LoginItem> loginItem;  ///< Shared with the workers that ask it.
    /// The Studio, closed.
    std::function<std::unique_ptr<StudioWindowControl>(const StudioServices&)> makeStudio;
    /// Empty where this build has nowhere to look for updates, or no key to trust them by.
    UpdateController::MakeUpdater makeUpdater;
    /// Where this run's crashes leave their reports, and where its hangs are told.
    CrashSources crashSources;
    /// The login item opened it, rather than the user.
    bool isStartedAtLogin = false;
};

}  // namespace lq
