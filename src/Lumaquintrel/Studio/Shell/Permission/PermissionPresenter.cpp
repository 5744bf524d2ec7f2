/*
 * Words the permission hint and passes the view's requests on to the sound status or the host. The
 * reason and the stuck state are read afresh at each call, so the presenter keeps no copy that
 * could go stale.
 */
#include "Lumaquintrel/Studio/Shell/Permission/PermissionPresenter.h"

#include "CaptureCore/Pipeline/CapturePipeline.h"
#include "Lumaquintrel/Audio/AudioController.h"
#include "Lumaquintrel/Studio/Shell/StudioHost.h"

#include <fmt/format.h>

namespace lq {

// Both forms are built from the same two pieces, so what is read aloud cannot drift from what is
// shown; only the styled one carries markup.
std::string PermissionPresenter::accessHintText(bool isStyled) {
    constexpr std::string_view where = "It may be lower down, in the list for audio-only recording.";
    constexpr std::string_view button = "Check Again";
    return isStyled ? fmt::format("{}<br>If access is already on, play something and choose <b>{}</b>.", where, button)
                    : fmt::format("{} If access is already on, play something and choose {}.", where, button);
}

QString PermissionPresenter::accessHint() {
    return toQt(accessHintText(true));
}

QString PermissionPresenter::spokenAccessHint() {
    return toQt(accessHintText(false));
}

void PermissionPresenter::appear() {
    follow(audio().statusChanged);
}

bool PermissionPresenter::isReleaseStuck() const {
    return audio().pipeline().releaseIsIncomplete();
}

QString PermissionPresenter::reason() const {
    return toQt(soundStatus().permissionReleaseReason());
}

void PermissionPresenter::quit() {
    // The sound is shut down before the host is asked to quit.
    soundStatus().shutdown();
    services().host.quitRequested();
}

void PermissionPresenter::openSystemAudioSettings() {
    services().host.systemAudioSettingsRequested();
}

void PermissionPresenter::checkAgain() {
    soundStatus().checkAgain();
}

}  // namespace lq
