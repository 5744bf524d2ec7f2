#pragma once

#include "CaptureEvents/CaptureSnapshot.h"
#include "Platform/Runtime/Signal.h"

namespace lq {

class AudioAccess;
class CapturePipeline;
class EqualizerProcessor;
class Scheduler;
class SoundCurve;
class StatusBoard;
struct AudioControllerSignals;
struct Auditions;
struct DiagnosticsRecord;
struct PreviewRun;
class SoundHealth;

/// Reads the audio path again and sums the status up anew: the steps that whatever changes the path or the notice's
/// sources takes next.
class StatusRefresh {
public:
    /// What it reads and brings up to date. All must outlive it.
    struct Parts {
        Scheduler& scheduler;
        const CapturePipeline& pipeline;
        CaptureSnapshot& path;  ///< What it keeps of the pipeline's state.
        const EqualizerProcessor& processor;
        const PreviewRun& preview;
        AudioAccess& access;
        SoundHealth& health;
        DiagnosticsRecord& diagnostics;
        StatusBoard& board;
        Auditions& auditions;
        SoundCurve& curve;
    };

    StatusRefresh(Parts parts, AudioControllerSignals& signals) : parts_(parts), signals_(signals) {}

    /// Reads the pipeline's state again, and follows it to another output's preset.
    void refreshDevice();
    void refreshSoundHealth();
    void markPermissionNeeded();

    void refreshNotice();
    /// `refreshNotice` waits until the last hold is dropped.
    Subscription holdNotice();

private:
    Parts parts_;
    AudioControllerSignals& signals_;
    int noticeHoldCount_ = 0;
};

}  // namespace lq
