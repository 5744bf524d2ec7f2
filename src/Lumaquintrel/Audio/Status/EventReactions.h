#pragma once

#include "AppState/Rules/Status/PipelineEventPolicy.h"
#include "CaptureEvents/CapturePipelineEvent.h"
#include "Platform/Runtime/Scheduler.h"

namespace lq {

struct ControllerDuties;

/// Carries out what `PipelineEventPolicy` decides for each event of the audio path.
class EventReactions {
public:
    static constexpr Duration profileIndicatorTime = 3s;
    /// "Playback recovered on its own" is news, and no state: it goes by itself.
    static constexpr Duration recoveredNoticeTime = 10s;

    explicit EventReactions(ControllerDuties& duties) : duties_(duties) {}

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

    ControllerDuties& duties_;
    Timer profileIndicator_;
    Timer faultNoticeEnd_;
    Timer endOfListening_;
    Timer laterNoticeRefresh_;
};

}  // namespace lq
