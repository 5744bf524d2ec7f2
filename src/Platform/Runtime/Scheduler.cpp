/*
 * Runs one call per turn, taking posted calls first, then rung doorbells, then due timers. Posted
 * calls may come from other threads and sit behind a mutex; the rest belongs to the main thread. A
 * derived loop runs turns until none is left and sleeps until `nextTurn`, while the virtual hooks
 * tell it when that wait has to change.
 */
#include "Platform/Runtime/Scheduler.h"

#include <algorithm>
#include <cassert>

namespace lq {

Timer Scheduler::after(Duration delay, std::function<void()> call) {
    assert(isMainThread());
    const Instant start = now();
    // A negative delay counts as zero, and a huge one is cut so that the sum cannot overflow.
    const Instant deadline = start + std::clamp(delay, Duration::zero(), Instant::max() - start);
    Timer timer = timers_.add(deadline, std::move(call));
    if (timers_.nextDeadline() == deadline)
        firstDeadlineChanged();
    return timer;
}

void Scheduler::post(std::function<void()> call) {
    {
        const std::scoped_lock lock(postedMutex_);
        posted_.push_back(std::move(call));
    }
    // Outside the lock: `EventLoop` holds its alarm mutex while `nextTurn` takes this one, so
    // waking under it could deadlock.
    wake();
}

Job Scheduler::spawn(Task<> task) {
    Job job;
    job.state_ = std::make_shared<JobState>(std::move(task));
    // The raw pointer holds because `Job::cancel` cancels this timer before it lets the state go.
    job.start_ = soon([state = job.state_.get()] { state->start(); });
    return job;
}

Subscription Scheduler::listen(std::shared_ptr<Doorbell> bell, std::function<void()> call) {
    assert(isMainThread());
    const int descriptor = bell->descriptor();
    const std::uint64_t key = nextListening_++;
    listenings_->emplace(key, Listening{std::move(bell), std::move(call)});
    watchDescriptor(descriptor, true);
    return Subscription([this, listenings = std::weak_ptr(listenings_), key, descriptor] {
        // The scheduler lives exactly as long as its listenings.
        if (const auto alive = listenings.lock(); alive && alive->erase(key) > 0)
            watchDescriptor(descriptor, false);
    });
}

bool Scheduler::runNextTurn(Instant now) {
    assert(isMainThread());
    if (const auto call = takePosted()) {
        call();
        return true;
    }
    if (const auto call = takeRung()) {
        call();
        return true;
    }
    return timers_.runNext(now);
}

std::optional<Instant> Scheduler::nextTurn() const {
    if (std::ranges::any_of(*listenings_, [](const auto& entry) { return entry.second.bell->isRinging(); }))
        return now();
    const std::scoped_lock lock(postedMutex_);
    return posted_.empty() ? timers_.nextDeadline() : now();
}

std::function<void()> Scheduler::takeRung() {
    for (auto& [key, listening] : *listenings_) {
        // Returns a copy, so the call survives dropping its own subscription while it runs.
        if (listening.bell->answer())
            return listening.call;
    }
    return nullptr;
}

std::function<void()> Scheduler::takePosted() {
    const std::scoped_lock lock(postedMutex_);
    if (posted_.empty())
        return nullptr;
    auto call = std::move(posted_.front());
    posted_.pop_front();
    return call;
}

}  // namespace lq
