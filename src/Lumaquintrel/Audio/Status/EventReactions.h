#pragma once

#include "AppState/Rules/Status/PipelineEventPolicy.h"
#include "CaptureEvents/CapturePipelineEvent.h"
#include "Platform/Runtime/Scheduler.h"

namespace lq {

class AppRoutes;
class AudioAccess;
class CapturePipeline;
class CurveEditor;
class DeviceDirectory;
class PathLifecycle;
class SoundCurve;
class StatusRefresh;
struct AudioControllerSignals;
struct CaptureSnapshot;
struct DiagnosticsRecord;
struct PathTroubles;
struct PreviewRun;

/// Carries out what `PipelineEventPolicy` decides for each event of the audio path.
class EventReactions {
public:
    static constexpr Duration profileIndicatorTime = 3s;
    /// "Playback recovered on its own" is news, and no state: it goes by itself.
    static constexpr Duration recoveredNoticeTime = 10s;

    /// What its actions reach. All must outlive it.
    struct Parts {
        Scheduler& scheduler;
        CapturePipeline& pipeline;
        const CaptureSnapshot& path;  ///< As it was last read.
        AudioAccess& access;
        PathTroubles& troubles;
        DiagnosticsRecord& diagnostics;
        PreviewRun& preview;
        StatusRefresh& refresh;
        PathLifecycle& lifecycle;
        const CurveEditor& editor;
        SoundCurve& curve;
        DeviceDirectory& devices;
        AppRoutes& routes;
    };

    EventReactions(Parts parts, AudioControllerSignals& signals) : parts_(parts), signals_(signals) {}

    void handle(const CapturePipelineEvent& event);
    void react(const CapturePipelineEvent& event);

    [[nodiscard]] bool isShowingProfileAppliedIndicator() const { return profileIndicator_.isPending(); }

private:
    void perform(const PipelineEventPolicy::SetFaultNotice& action);
    void perform(const PipelineEventPolicy::SetAudioError& action);
    void perform(const PipelineEventPolicy::SetWatchdogStopped& action);
    void perform(const PipelineEventPolicy::SetPermissionReleaseReason& action);
    void perform(PipelineEventPolicy::Step step);

    void showProfileIndicator();
    void listenForSound();
    void startWithProvenGrant();

    Parts parts_;
    AudioControllerSignals& signals_;
    Timer profileIndicator_;
    Timer faultNoticeEnd_;
    Timer endOfListening_;
    Timer laterNoticeRefresh_;
};

}  // namespace lq
