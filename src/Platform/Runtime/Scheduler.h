#pragma once

#include "Platform/Runtime/Clocks.h"
#include "Platform/Runtime/Doorbell.h"
#include "Platform/Runtime/Job.h"
#include "Platform/Runtime/Subscription.h"

#include <deque>
#include <map>
#include <mutex>
#include <thread>

namespace lq {

/// The main thread's clocks and its turns. Everything but `post` belongs to the thread that made the scheduler, and
/// nothing handed to it is ever called from inside the call that handed it over.
class Scheduler {
public:
    /// What `sleep` gives a task to await.
    class [[nodiscard]] Sleep : public std::suspend_always {
    public:
        Sleep(Scheduler& scheduler, Duration delay) : scheduler_(scheduler), delay_(delay) {}

        template <typename Promise>
        void await_suspend(std::coroutine_handle<Promise> task) {
            timer_ = scheduler_.after(delay_, [task] { task.promise().job->resume(task); });
        }

    private:
        Scheduler& scheduler_;
        Duration delay_;
        Timer timer_;
    };

    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    virtual ~Scheduler() = default;

    [[nodiscard]] virtual Instant now() const = 0;
    [[nodiscard]] virtual SuspendingInstant uptime() const = 0;
    [[nodiscard]] virtual WallTime wallTime() const = 0;

    /// Makes the call when `delay` has passed on the continuous clock.
    Timer after(Duration delay, std::function<void()> call);

    /// Makes the call in a later turn.
    Timer soon(std::function<void()> call) { return after(Duration::zero(), std::move(call)); }

    /// Makes the call in a later turn, for any thread but the audio thread. It cannot be cancelled, so it holds what it
    /// needs weakly.
    void post(std::function<void()> call);

    /// Starts the task in a later turn.
    Job spawn(Task<> task);

    /// Makes the call in a later turn whenever `bell` has rung, from whichever thread; rings that come before the turn
    /// make one call. Main thread.
    Subscription listen(std::shared_ptr<Doorbell> bell, std::function<void()> call);

    /// `co_await scheduler.sleep(20ms)`, on the continuous clock.
    Sleep sleep(Duration delay) { return {*this, delay}; }

    /// Holds the main thread: no turn runs meanwhile, while the audio thread goes on.
    virtual void blockFor(Duration duration) = 0;

    /// Runs `work` away from the main thread. Tasks use `inBackground`, which brings the result back.
    virtual void runOnWorker(std::function<void()> work) = 0;

    [[nodiscard]] bool isMainThread() const { return std::this_thread::get_id() == mainThread_; }

protected:
    /// Runs one posted call, or else one timer that is due by `now`. False when there was none.
    bool runNextTurn(Instant now);

    /// When there is next something to do.
    [[nodiscard]] std::optional<Instant> nextTurn() const;

    /// A timer was added ahead of all others. Main thread.
    virtual void firstDeadlineChanged() {}

    /// A call was posted. Any thread.
    virtual void wake() {}

    /// A doorbell's descriptor is to be watched, or no longer. Main thread.
    virtual void watchDescriptor(int /*descriptor*/, bool /*isWatched*/) {}

private:
    struct Listening {
        std::shared_ptr<Doorbell> bell;
        std::function<void()> call;
    };
    using Listenings = std::map<std::uint64_t, Listening>;

    std::function<void()> takePosted();
    /// The call of a bell that rang, which is answered; null when none did.
    std::function<void()> takeRung();

    const std::thread::id mainThread_ = std::this_thread::get_id();
    TimerQueue timers_;
    mutable std::mutex postedMutex_;
    std::deque<std::function<void()>> posted_;
    std::shared_ptr<Listenings> listenings_ = std::make_shared<Listenings>();
    std::uint64_t nextListening_ = 0;
};

}  // namespace lq
