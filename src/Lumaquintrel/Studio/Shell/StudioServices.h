#pragma once

namespace lq {

class AppIcons;
class AudioController;
class AutoEqCatalogController;
class DockIconController;
class GlobalHotkeyController;
class LaunchAtLoginController;
class Preferences;
class StudioHost;
class UpdateController;
class UsageController;
class WelcomeCoordinator;

/// Everything outside the window that the Studio reads or acts on. All of it outlives the window controller.
struct StudioServices {
    AudioController& audio;
    Preferences& preferences;
    StudioHost& host;
    LaunchAtLoginController& launchAtLogin;
    GlobalHotkeyController& globalHotkey;
    AutoEqCatalogController& autoEqCatalog;
    DockIconController& dockIcon;
    AppIcons& appIcons;
    WelcomeCoordinator& welcome;
    UsageController& usage;
    UpdateController& updates;
};

}  // namespace lq
