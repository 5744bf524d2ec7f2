/*
 * Keeps the calls in a map that the queue owns; each timer holds a weak pointer to it and its own
 * key.
 */
#include "Platform/Runtime/Timer.h"

#include <utility>

namespace lq {

// The old call leaves in `other` and is cancelled as that is destroyed.
Timer& Timer::operator=(Timer other) noexcept {
    std::swap(calls_, other.calls_);
    std::swap(key_, other.key_);
    return *this;
}

void Timer::cancel() {
    // Taken out before it is destroyed: what the call captured may own other timers.
    if (const auto calls = std::exchange(calls_, {}).lock())
        calls->extract(key_);
}

bool Timer::isPending() const {
    const auto calls = calls_.lock();
    return calls && calls->contains(key_);
}

Timer TimerQueue::add(Instant deadline, std::function<void()> call) {
    // The arrival number makes each key unique, so calls with equal deadlines are all kept.
    const Timer::Key key{deadline, ++arrivals_};
    calls_->emplace(key, std::move(call));
    return {calls_, key};
}

std::optional<Instant> TimerQueue::nextDeadline() const {
    if (calls_->empty())
        return std::nullopt;
    return calls_->begin()->first.first;
}

bool TimerQueue::runNext(Instant now) {
    const auto deadline = nextDeadline();
    if (!deadline || *deadline > now)
        return false;
    // The extracted node keeps the function alive while it runs.
    const auto entry = calls_->extract(calls_->begin());
    entry.mapped()();
    return true;
}

}  // namespace lq
