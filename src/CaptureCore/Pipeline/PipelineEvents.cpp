/*
 * Passes events to the owner's handler and holds back an unsupported-output notice that would
 * repeat the latest news.
 */
#include "CaptureCore/Pipeline/PipelineEvents.h"

namespace lq {

PipelineEvents::PipelineEvents(std::function<void(const CapturePipelineEvent&)> handler,
                               std::function<CaptureSnapshot()> snapshot)
    : handler_(std::move(handler)), snapshot_(std::move(snapshot)) {}

void PipelineEvents::send(const CapturePipelineEvent& event) {
    // Cleared before the handler runs, because an announcement made from inside it must stay
    // remembered.
    forgetAnnouncement();
    if (handler_)
        handler_(event);
}

void PipelineEvents::announceUnsupported(const std::string& deviceUID, const UnsupportedOutput& reason) {
    const UnsupportedAnnouncement announcement{deviceUID, reason};
    if (lastAnnouncement_ == announcement)
        return;
    // Stored first, so a handler that calls back with the same device and reason is not told
    // twice.
    lastAnnouncement_ = announcement;
    if (handler_)
        handler_(CaptureEvent::OutputUnsupported{reason, snapshot()});
}

}  // namespace lq
