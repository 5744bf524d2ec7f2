#pragma once

#include "CaptureCore/Recovery/Listener/ReleaseListenerHost.h"
#include "CaptureCore/Recovery/Listener/ReleaseListenerLeftovers.h"
#include "CaptureCore/Recovery/Listener/ReleaseListenerMonitor.h"
#include "Platform/Runtime/Scheduler.h"

namespace lq {

/// Waits for the first sound of any app while the audio path is released, and changes nothing that the user hears.
/// It follows the default output, and gives up when it cannot keep a session. Main thread.
///
/// It has stopped by the time it calls `onSoundHeard` or `onEnded`. Either may let go of it, but it must live until the
/// call has returned.
class ReleaseListener {
public:
    /// The product's is `HALReleaseListenerSession::build`.
    using SessionBuilder = std::function<ReleaseListenerBuildResult(const ReleaseListenerHost&)>;

    ReleaseListener(Scheduler& scheduler, ReleaseListenerHost host, SessionBuilder buildSession,
                    std::function<void()> onSoundHeard, std::function<void()> onEnded);
    ReleaseListener(const ReleaseListener&) = delete;
    ReleaseListener& operator=(const ReleaseListener&) = delete;
    ~ReleaseListener();

    /// False when it was refused, or listens already. Devices come back slowly after sleep, so then a failure that may
    /// pass is no refusal: the session is built later.
    [[nodiscard]] bool start(bool resumingAfterSleep);

    /// Calls neither callback. The reason is for the log.
    void stop(std::string_view reason);

    [[nodiscard]] bool isListening() const { return isListening_; }

private:
    void schedulePoll();
    void poll(Duration slept);
    void tick();
    [[nodiscard]] ReleaseListenerMonitor::Observation observe();

    /// Answers the kind of failure, when it failed.
    std::optional<ReleaseListenerFailureKind> buildSession();
    void rebuildSession();
    void dropSession();

    void reportSound();
    void giveUp(std::string_view reason);

    Scheduler& scheduler_;
    ReleaseListenerHost host_;
    SessionBuilder buildSession_;
    std::function<void()> onSoundHeard_;
    std::function<void()> onEnded_;

    std::unique_ptr<ReleaseListenerSession> session_;
    ReleaseListenerMonitor monitor_;
    Timer monitorTask_;
    Duration sinceTick_{};
    std::uint64_t lastCallbacks_ = 0;
    bool ioAdvancing_ = false;
    bool isListening_ = false;
};

}  // namespace lq
