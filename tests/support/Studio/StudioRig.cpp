/*
 * Makes each controller when it is first asked for and returns the same one afterwards. Asking for
 * the Studio also makes the hotkey, Dock icon, welcome and uninstall controllers, so a test that
 * wants them arranged differently does so beforehand.
 */
#include "support/Studio/StudioRig.h"

namespace lq {

GlobalHotkeyController& StudioRig::globalHotkey() {
    return globalHotkey_ ? *globalHotkey_ : globalHotkey_.emplace(hotkeys, preferences);
}

DockIconController& StudioRig::dockIcon() {
    return dockIcon_ ? *dockIcon_ : dockIcon_.emplace(preferences, dockArtwork);
}

WelcomeCoordinator& StudioRig::welcome() {
    return welcome_ ? *welcome_
                    : welcome_.emplace(controller().status(), controller().pipeline(), controller().preview(),
                                       controller().desktop(), system, preferences);
}

UninstallCoordinator& StudioRig::uninstall() {
    return uninstall_ ? *uninstall_ : uninstall_.emplace(scheduler, launchAtLogin, uninstallOptions);
}

StudioWindowController& StudioRig::studio() {
    // `studio_` is declared after the other optionals and is therefore destroyed first, before the
    // controllers it was given.
    if (!studio_) {
        const StudioServices services{.audio = controller(),
                                      .preferences = preferences,
                                      .host = host,
                                      .launchAtLogin = launchAtLogin,
                                      .globalHotkey = globalHotkey(),
                                      .autoEqCatalog = autoEqCatalog,
                                      .dockIcon = dockIcon(),
                                      .appIcons = appIcons,
                                      .welcome = welcome(),
                                      .usage = usage,
                                      .updates = updates,
                                      .uninstall = uninstall()};
        // The area is read at every call, so a later change of `screenArea` is seen the next time
        // the window asks.
        studio_.emplace(services, [this](const QWindow&) { return screenArea; });
    }
    return *studio_;
}

}  // namespace lq
