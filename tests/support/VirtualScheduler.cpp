/*
 * Simulates time for tests: the clock jumps from deadline to deadline instead of waiting.
 * `advance` and `advanceUntil` repeat `step`, which runs one hardware timer or one turn, while
 * `blockFor` lets only the hardware timers fire.
 */
#include "support/VirtualScheduler.h"

#include <algorithm>

namespace lq {

SuspendingInstant VirtualScheduler::uptime() const {
    return SuspendingInstant(now_.time_since_epoch() - slept_);
}

void VirtualScheduler::blockFor(Duration duration) {
    const Instant end = now_ + duration;
    // The deadline is asked for anew each time, because a timer's call may add another that also
    // falls before the end.
    for (auto next = hardware_.nextDeadline(); next && *next <= end; next = hardware_.nextDeadline()) {
        now_ = std::max(now_, *next);
        hardware_.runNext(now_);
    }
    now_ = end;
}

void VirtualScheduler::advance(Duration duration) {
    advanceUntil([] { return false; }, duration);
}

bool VirtualScheduler::advanceUntil(const std::function<bool()>& isDone, Duration limit) {
    const Instant end = now_ + limit;
    while (!isDone()) {
        if (!step(end)) {
            // The clock never goes back if a blocking turn has already carried it past the end.
            now_ = std::max(now_, end);
            return isDone();
        }
    }
    return true;
}

void VirtualScheduler::suspendMachine(Duration duration) {
    now_ += duration;
    slept_ += duration;
}

bool VirtualScheduler::step(Instant end) {
    const Instant next =
        std::min(nextTurn().value_or(Instant::max()), hardware_.nextDeadline().value_or(Instant::max()));
    // A turn that blocks may have carried the clock past the end; what is due by then still runs.
    if (next > std::max(end, now_))
        return false;
    now_ = std::max(now_, next);
    // At equal instants hardware goes before a turn, and it adds nothing to the turn count.
    if (hardware_.runNext(now_))
        return true;
    if (!runNextTurn(now_))
        return false;
    ++turnCount_;
    return true;
}

}  // namespace lq
