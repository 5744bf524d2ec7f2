/*
 * Feeds the gate from two sides, the watcher's reports and the requests for a rebuild, for as long
 * as the session is settling. After that only a process starting or stopping its output still
 * leaves a trace, in one flag.
 */
#include "CaptureCore/Recovery/Settle/SettleSession.h"

namespace lq {

SettleSession::SettleSession(const Scheduler& scheduler, AudioSystem& audio, Instant breakInstant,
                             CaptureRebuildReason breakReason, bool broke)
    : scheduler_(scheduler), breakReason_(breakReason), broke_(broke), gate_{breakInstant}, hal_(audio),
      watcher_(hal_, scheduler, std::bind_front(&SettleSession::noteSettleNoise, this)) {
    // The members that the watcher's reports touch are declared before it, so they are built first
    // and outlive it.
    watcher_.start(hal_.defaultOutputDevice());
}

void SettleSession::noteSettleRequest() {
    gate_.noteNoise(scheduler_.now());
    watcher_.retargetToDefaultOutput();
}

void SettleSession::noteSettleNoise(Instant instant, SettleNoiseSource source) {
    if (isSettling())
        gate_.noteNoise(instant);
    else if (source.kind == SettleNoiseSource::Kind::processOutput)
        processOutputChangedDuringMake_ = true;
}

}  // namespace lq
