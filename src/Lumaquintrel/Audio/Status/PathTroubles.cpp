/*
 * Keeps a release message unworded beside its worded copies, so that they can be worded again
 * later.
 */
#include "Lumaquintrel/Audio/Status/PathTroubles.h"

namespace lq {

void PathTroubles::setAudioError(const std::optional<Message>& message) {
    audioError = message ? std::optional(text(*message)) : std::nullopt;
    if (message && isReleaseMessage(*message)) {
        releaseMessage = message;
        releaseStripText = audioError;
    }
}

void PathTroubles::setPermissionReleaseReason(const std::optional<Message>& message) {
    releaseMessage = message;
    permissionReleaseReason = message ? std::optional(text(*message)) : std::nullopt;
}

void PathTroubles::rerenderReleaseMessage() {
    if (!releaseMessage)
        return;
    const std::string worded = text(*releaseMessage);
    if (permissionReleaseReason)
        permissionReleaseReason = worded;
    // A different error may have taken the strip since. Its text no longer matches the last
    // wording of the release, so it stays.
    if (audioError && audioError == releaseStripText)
        audioError = worded;
    releaseStripText = worded;
}

}  // namespace lq
