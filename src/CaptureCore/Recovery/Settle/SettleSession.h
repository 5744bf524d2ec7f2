#pragma once

#include "CaptureCore/Recovery/Settle/SystemSettleHAL.h"
#include "CaptureCore/Recovery/Settle/TransitionSettleGate.h"
#include "CaptureCore/Recovery/Settle/TransitionSettleWatcher.h"
#include "CaptureEvents/CaptureRebuildReason.h"

namespace lq {

/// One transition of the output. First it is settling: noise in the audio system pushes its deadline back, up to a cap.
/// Then comes the make window, in which the path is built and it only notes whether an app started or stopped playing.
class SettleSession {
public:
    /// `broke` says that a running path was taken down for it.
    SettleSession(const Scheduler& scheduler, AudioSystem& audio, Instant breakInstant,
                  CaptureRebuildReason breakReason, bool broke);

    /// A request for a rebuild is noise too, and may mean that the default output has moved again.
    void noteSettleRequest();
    void beginMakeWindow() { watcher_.narrowToProcesses(); }

    [[nodiscard]] bool isSettling() const { return watcher_.phase() == TransitionSettleWatcher::Phase::watching; }
    [[nodiscard]] Instant deadline() const { return std::min(gate_.quietDeadline(), cap()); }
    [[nodiscard]] bool endsAtCap() const { return gate_.quietDeadline() > cap(); }

    [[nodiscard]] Instant breakInstant() const { return gate_.breakInstant; }
    [[nodiscard]] CaptureRebuildReason breakReason() const { return breakReason_; }
    [[nodiscard]] bool broke() const { return broke_; }
    [[nodiscard]] bool processOutputChangedDuringMake() const { return processOutputChangedDuringMake_; }

private:
    static constexpr Duration longestWait = 2500ms;

    void noteSettleNoise(Instant instant, SettleNoiseSource source);
    [[nodiscard]] Instant cap() const { return gate_.breakInstant + longestWait; }

    const Scheduler& scheduler_;
    const CaptureRebuildReason breakReason_;
    const bool broke_;
    bool processOutputChangedDuringMake_ = false;
    TransitionSettleGate gate_;
    SystemSettleHAL hal_;
    TransitionSettleWatcher watcher_;
};

}  // namespace lq
