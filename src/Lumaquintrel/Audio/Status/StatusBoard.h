#pragma once

#include "AppState/Rules/Status/PowerControl.h"
#include "AppState/Rules/Status/RestartAudioMenuItem.h"
#include "Lumaquintrel/Audio/Status/SystemAudioPermissionState.h"

namespace lq {

class AudioAccess;
class CapturePipeline;
class EqualizerProcessor;
class SettingsKeeper;
struct AudioControllerSignals;
struct Auditions;
struct CaptureSnapshot;
struct DiagnosticsRecord;
struct PathTroubles;

/// Sums the state of the path and the curve up for the user, and tells observers only when the sum has changed.
class StatusBoard {
public:
    /// What it reads. All must outlive it.
    struct Sources {
        const SettingsKeeper& settings;
        const Auditions& auditions;
        const EqualizerProcessor& processor;
        const CapturePipeline& pipeline;
        const CaptureSnapshot& path;  ///< As it was last read.
        const PathTroubles& troubles;
        const AudioAccess& access;
        const DiagnosticsRecord& diagnostics;
    };

    StatusBoard(Sources sources, AudioControllerSignals& signals) : sources_(sources), signals_(signals) {}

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

    Sources sources_;
    AudioControllerSignals& signals_;
    Summary published_;
};

}  // namespace lq
