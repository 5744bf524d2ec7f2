#pragma once

#include "CaptureEvents/CapturePipelineEvent.h"

#include <functional>

namespace lq {

/// The way from the pipeline's duties to its owner.
///
/// The handler runs inside `send` and may call back into the pipeline, so a duty sends when its state is whole, and
/// takes nothing for granted afterwards.
class PipelineEvents {
public:
    PipelineEvents(std::function<void(const CapturePipelineEvent&)> handler, std::function<CaptureSnapshot()> snapshot);

    /// What an event that is sent now should carry.
    [[nodiscard]] CaptureSnapshot snapshot() const { return snapshot_(); }

    /// The owner's latest news is then no longer an unsupported output, so the next one is announced again.
    void send(const CapturePipelineEvent& event);

    /// Sends `OutputUnsupported`, unless the owner's latest news is this very device and reason.
    void announceUnsupported(const std::string& deviceUID, const UnsupportedOutput& reason);
    void forgetAnnouncement() { lastAnnouncement_.reset(); }

private:
    struct UnsupportedAnnouncement {
        std::string deviceUID;
        UnsupportedOutput reason;

        bool operator==(const UnsupportedAnnouncement&) const = default;
    };

    std::function<void(const CapturePipelineEvent&)> handler_;
    std::function<CaptureSnapshot()> snapshot_;
    std::optional<UnsupportedAnnouncement> lastAnnouncement_;
};

}  // namespace lq
