#pragma once

#include "Platform/Runtime/Scheduler.h"

#include <future>
#include <type_traits>

namespace lq {

namespace detail {

/// Suspends a task while `work` runs on a worker, and wakes it only if it has not been cancelled by then.
class WorkerRun : public std::suspend_always {
public:
    WorkerRun(Scheduler& scheduler, std::function<void()> work) : scheduler_(scheduler), work_(std::move(work)) {}

    template <typename Promise>
    void await_suspend(std::coroutine_handle<Promise> task) {
        auto wake = [task, waiting = std::weak_ptr(waiting_)] {
            if (!waiting.expired())
                task.promise().job->resume(task);
        };
        scheduler_.runOnWorker([&scheduler = scheduler_, work = std::move(work_), wake] {
            work();
            scheduler.post(wake);
        });
    }

private:
    Scheduler& scheduler_;
    std::function<void()> work_;
    std::shared_ptr<bool> waiting_ = std::make_shared<bool>();
};

}  // namespace detail

/// Runs `work` on a worker and gives its result, or its exception, to the awaiting task. Cancelling that task does not
/// stop the work, so the work owns all that it touches.
template <typename Work, typename Result = std::invoke_result_t<Work&>>
Task<Result> inBackground(Scheduler& scheduler, Work work) {
    const auto packaged = std::make_shared<std::packaged_task<Result()>>(std::move(work));
    auto result = packaged->get_future();
    detail::WorkerRun run(scheduler, [packaged] { (*packaged)(); });
    co_await run;
    co_return result.get();
}

}  // namespace lq
