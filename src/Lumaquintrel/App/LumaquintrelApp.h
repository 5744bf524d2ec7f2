#pragma once

#include "Lumaquintrel/App/StatusItem/StatusItemController.h"
#include "Lumaquintrel/App/SystemServices.h"
#include "Lumaquintrel/App/TraylessLaunch.h"
#include "Lumaquintrel/Audio/AudioController.h"
#include "Lumaquintrel/Onboarding/WelcomeCoordinator.h"
#include "Lumaquintrel/Services/AppDirectory.h"
#include "Lumaquintrel/Services/AutoEqCatalogController.h"
#include "Lumaquintrel/Services/GlobalHotkeyController.h"
#include "Lumaquintrel/Services/Icons/AppIcons.h"
#include "Lumaquintrel/Services/Icons/DockIconController.h"
#include "Lumaquintrel/Services/LaunchAtLoginController.h"
#include "Lumaquintrel/Services/Uninstall/UninstallCoordinator.h"
#include "Lumaquintrel/Services/Usage/UsageController.h"
#include "Lumaquintrel/Studio/Shell/StudioHost.h"
#include "Lumaquintrel/Studio/Shell/StudioWindowControl.h"
#include "Lumaquintrel/Updates/UpdateController.h"
#include "Platform/Runtime/Timer.h"

#include <vector>

namespace lq {

/// Owns the controllers for the life of the process, and connects them to one another and to the system. Main thread.
class LumaquintrelApp {
public:
    /// Runs the application, or its performance test, and gives the exit status. It is defined in main.cpp.
    [[nodiscard]] static int main(int argumentCount, char** arguments);

    /// The launch itself follows in the scheduler's first turn.
    explicit LumaquintrelApp(const SystemServices& system);

private:
    /// For as long as the application lives.
    template <typename... Arguments>
    void on(const Signal<Arguments...>& signal, typename Signal<Arguments...>::Observer observer) {
        connections_.push_back(signal.connect(std::move(observer)));
    }

    void connectSystem();
    void connectDesktop();
    void connectShortcut();
    void connectWelcome();
    void connectUpdates();
    void connectUsage();
    void connectStudio();

    void launch();
    void reopen();
    void shutDown();

    SystemServices system_;

    // Each controller may use those above it.
    AppDirectory appDirectory_;
    AudioController audio_;
    LaunchAtLoginController launchAtLogin_;
    GlobalHotkeyController globalHotkey_;
    AutoEqCatalogController autoEqCatalog_;
    WelcomeCoordinator welcome_;
    UpdateController updates_;
    UsageController usage_;
    DockIconController dockIcon_;
    UninstallCoordinator uninstall_;
    AppIcons appIcons_{appDirectory_};
    StudioHost studioHost_;
    std::unique_ptr<StudioWindowControl> studio_;
    StatusItemController statusItem_;

    std::vector<Subscription> connections_;
    Timer launch_;
    std::optional<TraylessLaunch> trayless_;
};

}  // namespace lq
