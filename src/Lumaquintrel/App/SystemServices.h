#pragma once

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
};

}  // namespace lq
