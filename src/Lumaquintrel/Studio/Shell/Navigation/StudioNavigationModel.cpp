/*
 * Holds a page request apart from the page on show, and tells listeners of selection, confirmation
 * and recording only when the value really differs.
 */
#include "Lumaquintrel/Studio/Shell/Navigation/StudioNavigationModel.h"

namespace lq {

void StudioNavigationModel::requestPage(StudioPage page) {
    // Stored before the signal, so a listener can take the request from within its handler.
    requestedPage_ = page;
    pageRequested();
}

std::optional<StudioPage> StudioNavigationModel::takeRequestedPage() {
    return std::exchange(requestedPage_, std::nullopt);
}

void StudioNavigationModel::setCurrentPage(StudioPage page) {
    currentPage_ = page;
    pageShown(page);
}

void StudioNavigationModel::setSelectedBand(std::optional<int> band) {
    if (std::exchange(selectedBand_, band) != band)
        changed();
}

void StudioNavigationModel::setConfirmingMixerReset(bool isConfirming) {
    if (std::exchange(isConfirmingMixerReset_, isConfirming) != isConfirming)
        changed();
}

void StudioNavigationModel::setShortcutRecording(const HotkeyRecording& recording) {
    if (std::exchange(shortcutRecording_, recording) != recording)
        changed();
}

void StudioNavigationModel::endShortcutRecording(std::optional<GlobalHotkeyConfiguration> chosen) {
    // Cleared before anything is told, so listeners find no recording under way, and a second
    // call, even from one of them, returns here.
    if (!std::exchange(shortcutRecording_, std::nullopt))
        return;
    if (chosen)
        chosen->isEnabled = true;
    shortcutRecordingEnded(chosen);
    changed();
}

}  // namespace lq
