#pragma once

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
#include "Lumaquintrel/Studio/Shell/StudioWindowController.h"
#include "Lumaquintrel/Updates/UpdateController.h"
#include "support/Controller/ControllerRig.h"
#include "support/Desktop/FakeHotkeyService.h"
#include "support/Desktop/FakeLoginItem.h"
#include "support/Update/FakeUpdater.h"

namespace lq {

/// The real Studio over the real audio controller, on the simulated audio system and the virtual clock.
class StudioRig : public ControllerRig {
public:
    StudioRig() {
        desktop.describeApp = [this](const std::string& key) { return appDirectory.describe(key); };
    }

    StudioHost host;
    /// The free area of the screen. After changing it under an open window, call `screenParametersChanged`.
    QRect screenArea{0, 0, 1920, 1080};

    const std::shared_ptr<FakeLoginItem> loginItem = std::make_shared<FakeLoginItem>();
    FakeHotkeyService hotkeys;
    std::vector<DesktopEntry> installedApps;

    /// These two read in the background from `show` on, so `scheduler.advance` brings their answers. The catalog is
    /// missing unless the test has written "Resources/AutoEqCatalog.json" into `home`.
    LaunchAtLoginController launchAtLogin{scheduler, loginItem};
    AutoEqCatalogController autoEqCatalog{scheduler, home / "Resources"};
    AppDirectory appDirectory{[this] { return installedApps; }};
    AppIcons appIcons{appDirectory};
    std::function<DockIconController::Artwork()> dockArtwork = DockIconController::builtInArtwork;
    /// Counts nothing until the test gives it an answer.
    UsageController usage{scheduler, preferences, {}};
    /// Not started: `updates.start()` makes `updater`, which runs until the test ends.
    UpdateController updates{true, [this](UpdaterDelegate&) {
                                 auto made = std::make_unique<FakeUpdater>(updaterState);
                                 updater = made.get();
                                 return made;
                             }};
    FakeUpdaterState updaterState;
    FakeUpdater* updater = nullptr;
    /// A program that cannot be removed, as one run from the build tree, until the test says otherwise.
    UninstallCoordinator::Options uninstallOptions{.isRemovable = [] { return false; }, .program = {}};

    /// Made on first use, from the preferences as they are then. The first run begins only with `welcome().launch()`.
    [[nodiscard]] GlobalHotkeyController& globalHotkey();
    [[nodiscard]] DockIconController& dockIcon();
    [[nodiscard]] WelcomeCoordinator& welcome();
    [[nodiscard]] UninstallCoordinator& uninstall();

    /// Made on first use, with the audio controller, and not shown.
    [[nodiscard]] StudioWindowController& studio();

private:
    std::optional<GlobalHotkeyController> globalHotkey_;
    std::optional<DockIconController> dockIcon_;
    std::optional<WelcomeCoordinator> welcome_;
    std::optional<UninstallCoordinator> uninstall_;
    std::optional<StudioWindowController> studio_;
};

}  // namespace lq
