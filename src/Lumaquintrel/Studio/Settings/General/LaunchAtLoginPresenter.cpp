/*
 * Shows the login item's state as a caption and a switch, and passes the user's wishes on. No
 * state is kept here: each getter asks the controller again, so following its one signal is enough
 * and there are no rows to rebuild.
 */
#include "Lumaquintrel/Studio/Settings/General/LaunchAtLoginPresenter.h"

#include "Lumaquintrel/Audio/AudioController.h"
#include "Lumaquintrel/Services/LaunchAtLoginController.h"
#include "Lumaquintrel/Studio/Settings/General/GeneralWords.h"
#include "Platform/Desktop/Workspace.h"

namespace lq {

void LaunchAtLoginPresenter::appear() {
    follow(services().launchAtLogin.changed);
}

QString LaunchAtLoginPresenter::title() {
    return toQt(GeneralWords::loginTitle);
}

QString LaunchAtLoginPresenter::caption() const {
    return toQt(services().launchAtLogin.loginItemState().caption().text);
}

bool LaunchAtLoginPresenter::isCaptionWarning() const {
    return services().launchAtLogin.loginItemState().caption().isError;
}

// Read from the login item's state, not from what `setEnabled` last asked for, so the switch does
// not run ahead of the controller.
bool LaunchAtLoginPresenter::isOn() const {
    return services().launchAtLogin.loginItemState().isToggleOn();
}

bool LaunchAtLoginPresenter::canToggle() const {
    return services().launchAtLogin.canToggle();
}

// Only waiting for approval offers the button; every other kind, whatever its caption says, hides
// it.
bool LaunchAtLoginPresenter::showsOpenSettings() const {
    return services().launchAtLogin.loginItemState().kind == LoginItemState::Kind::waitingForApproval;
}

QString LaunchAtLoginPresenter::openSettingsTitle() {
    return toQt(LoginItemState::openSettingsTitle);
}

void LaunchAtLoginPresenter::setEnabled(bool isOn) {
    // The switch is disabled then, but a click may already be on its way.
    if (canToggle())
        services().launchAtLogin.setEnabled(isOn);
}

void LaunchAtLoginPresenter::openSettings() {
    audio().openLink(Workspace::loginItemsSettingsLink);
}

}  // namespace lq
