#pragma once

#include "AppState/Rules/Status/PowerControl.h"
#include "AppState/Rules/Status/RestartAudioMenuItem.h"
#include "Lumaquintrel/Audio/Status/SystemAudioPermissionState.h"

namespace lq {

struct ControllerDuties;

/// Sums the duties' state up for the user, and tells observers only when the sum has changed.
class StatusBoard {
public:
    explicit StatusBoard(ControllerDuties& duties) : duties_(duties) {}

    /// As of the last `refresh`.
    [[nodiscard]] const std::optional<StudioNotice>& notice() const { return published_.notice; }
    [[nodiscard]] std::optional<StudioNotice::Kind> noticeKind() const;
    /// The notice says that the equalizer is paused.
    [[nodiscard]] bool isEqualizerPaused() const;

    [[nodiscard]] bool isWaitingForSound() const;
    [[nodiscard]] PowerControl powerControl() const;
    [[nodiscard]] RestartAudioMenuItem restartAudioMenuItem() const;

    void refresh();

private:
    /// What `statusChanged` stands for, but for health, diagnostics and the limiter, which tell of themselves.
    struct Summary {
        std::optional<StudioNotice> notice;
        PowerControl powerControl;
        RestartAudioMenuItem restartItem;
        SystemAudioPermissionState permission{};
        std::optional<std::string> permissionReleaseReason;
        bool isAwaitingLicense = false;
        bool isAwaitingFirstAsk = false;
        bool isEnabled = false;
        bool isAuditioningBypass = false;
        bool isRunning = false;

        bool operator==(const Summary&) const = default;
    };

    [[nodiscard]] std::optional<StudioNotice> chooseNotice() const;
    [[nodiscard]] Summary summary() const;

    ControllerDuties& duties_;
    Summary published_;
};

}  // namespace lq
