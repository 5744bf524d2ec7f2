#include "Lumaquintrel/Studio/Shell/Permission/PermissionPresenter.h"

#include "CaptureCore/Pipeline/CapturePipeline.h"
#include "Lumaquintrel/Audio/AudioController.h"
#include "Lumaquintrel/Studio/Shell/StudioHost.h"

namespace lq {

void PermissionPresenter::appear() {
    follow(audio().statusChanged);
}

bool PermissionPresenter::isReleaseStuck() const {
    return audio().pipeline().releaseIsIncomplete();
}

QString PermissionPresenter::reason() const {
    return toQt(audio().permissionReleaseReason());
}

void PermissionPresenter::quit() {
    audio().shutdown();
    services().host.quitRequested();
}

void PermissionPresenter::openSystemAudioSettings() {
    services().host.systemAudioSettingsRequested();
}

void PermissionPresenter::checkAgain() {
    audio().checkAgain();
}

}  // namespace lq
