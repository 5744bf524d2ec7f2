#pragma once

#include "CaptureCore/Pipeline/Path/AudioPath.h"
#include "CaptureCore/Pipeline/PipelineMode.h"
#include "CaptureCore/Recovery/Holds/HeldTaps.h"
#include "Platform/Runtime/Scheduler.h"

namespace lq {

enum class SleepHoldEnd {
    firstCallback,
    deadline,
    stop,
    park,
    terminalFailure,
    release,
    serviceRestart,
    prepareFailed,
    notFollowing,
};

/// Keeps the path's taps across system sleep, until the path built after the wake has called back.
///
/// Its deadlines count only time awake, and see to it that the machine is never left muted: by a sleep that is
/// announced and does not come, by a wake that is not announced, or by a path that does not start.
class SleepHold {
public:
    SleepHold(Scheduler& scheduler, const PipelineMode& mode, AudioPath& path);

    /// Takes over the path's taps, after those that a rebuild still held.
    void begin(const std::vector<QuarantinedTap>& alreadyHeld);

    void noteWake();

    /// A build has made its taps. The first after a wake is logged.
    void noteTapsMade();

    /// Destroys the held taps. Does nothing while no hold is active.
    void end(SleepHoldEnd why);

private:
    struct Active {
        SuspendingInstant deadline;
        SuspendingInstant lastSuspending;
        Instant lastContinuous;
        std::optional<SuspendingInstant> wokeAt;
        bool loggedBuildTaps = false;
    };

    void check();
    void observeClocks(SuspendingInstant suspendingNow, Instant continuousNow);
    [[nodiscard]] long millisecondsSinceWake() const;

    Scheduler& scheduler_;
    const PipelineMode& mode_;
    AudioPath& path_;
    HeldTaps taps_;
    std::optional<Active> active_;
    Job poll_;
};

}  // namespace lq
