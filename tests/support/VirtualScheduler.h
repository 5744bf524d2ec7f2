#pragma once

#include "Platform/Runtime/Scheduler.h"

#include <stdexcept>

namespace lq {

/// A scheduler whose time moves only when the test says so.
class VirtualScheduler final : public Scheduler {
public:
    [[nodiscard]] Instant now() const override { return now_; }
    [[nodiscard]] SuspendingInstant uptime() const override;
    [[nodiscard]] WallTime wallTime() const override { return bootTime_ + now_.time_since_epoch(); }

    /// Time passes for the hardware alone.
    void blockFor(Duration duration) override;

    /// The work is one more turn of the test's thread.
    void runOnWorker(std::function<void()> work) override { post(std::move(work)); }

    /// Runs every turn that is due within `duration`, each at its own instant.
    void advance(Duration duration);

    /// Runs the turns that are due now, and those that they cause.
    void runPending() { advance(Duration::zero()); }

    /// Advances turn by turn until `isDone` holds (true) or `limit` has passed (false).
    bool advanceUntil(const std::function<bool()>& isDone, Duration limit = 60s);

    /// Spawns the task and advances until it has ended. Answers its result or throws what it threw.
    template <typename Result>
    Result run(Task<Result> task, Duration limit = 600s) {
        detail::TaskResult<Result> result;
        std::exception_ptr failure;
        const Job job = spawn(collect(std::move(task), &result, &failure));
        if (!advanceUntil([&] { return !job.isActive(); }, limit))
            throw std::runtime_error("the task did not end");
        if (failure)
            std::rethrow_exception(failure);
        return result.take();
    }

    /// The main-thread turns run so far: each would have woken a real program's main thread.
    [[nodiscard]] std::uint64_t turnCount() const { return turnCount_; }

    /// The machine sleeps: nothing runs, and the suspending clock stands still.
    void suspendMachine(Duration duration);

    void setWallTime(WallTime time) { bootTime_ = time - now_.time_since_epoch(); }

    /// A timer for simulated hardware, which unlike a turn also fires while the main thread is blocked.
    Timer hardwareAfter(Duration delay, std::function<void()> call) {
        return hardware_.add(now_ + delay, std::move(call));
    }

private:
    template <typename Result>
    static Task<> collect(Task<Result> task, detail::TaskResult<Result>* result, std::exception_ptr* failure) {
        try {
            if constexpr (std::is_void_v<Result>)
                co_await task;
            else
                result->return_value(co_await task);
        } catch (...) {
            *failure = std::current_exception();
        }
    }

    bool step(Instant end);

    Instant now_{1000s};
    Duration slept_{};
    WallTime bootTime_ = std::chrono::sys_days(std::chrono::year(2025) / 6 / 15) + 12h - now_.time_since_epoch();
    TimerQueue hardware_;
    std::uint64_t turnCount_ = 0;
};

}  // namespace lq
