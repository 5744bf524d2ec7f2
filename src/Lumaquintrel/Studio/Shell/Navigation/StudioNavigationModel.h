#pragma once

#include "AppState/Rules/Shortcut/HotkeyRecording.h"
#include "Lumaquintrel/Studio/Shell/Navigation/StudioPage.h"
#include "Platform/Runtime/Signal.h"

#include <optional>

namespace lq {

/// What the pages, the window's keys and the status item share. It outlives the window. Main thread.
class StudioNavigationModel {
public:
    /// The selected band, the mixer's confirmation or the shortcut recording.
    Signal<> changed;
    Signal<> pageRequested;
    /// For each page that comes up, the first one of a window included.
    Signal<StudioPage> pageShown;
    /// With the shortcut that was chosen, enabled; without one when the recording was given up.
    Signal<std::optional<GlobalHotkeyConfiguration>> shortcutRecordingEnded;

    /// An open Studio turns to the page at once, a closed one when it opens.
    void requestPage(StudioPage page);
    [[nodiscard]] StudioPage currentPage() const { return currentPage_; }
    /// These two are the root view's.
    [[nodiscard]] std::optional<StudioPage> takeRequestedPage();
    void setCurrentPage(StudioPage page);

    [[nodiscard]] std::optional<int> selectedBand() const { return selectedBand_; }
    void setSelectedBand(std::optional<int> band);

    [[nodiscard]] bool isConfirmingMixerReset() const { return isConfirmingMixerReset_; }
    void setConfirmingMixerReset(bool isConfirming);

    /// While there is one, the window feeds it every key.
    [[nodiscard]] const std::optional<HotkeyRecording>& shortcutRecording() const { return shortcutRecording_; }
    void setShortcutRecording(const HotkeyRecording& recording);
    void endShortcutRecording(std::optional<GlobalHotkeyConfiguration> chosen = {});

private:
    std::optional<StudioPage> requestedPage_;
    StudioPage currentPage_ = StudioPage::equalizer;
    std::optional<int> selectedBand_;
    bool isConfirmingMixerReset_ = false;
    std::optional<HotkeyRecording> shortcutRecording_;
};

}  // namespace lq
