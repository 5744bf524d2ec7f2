#pragma once

#include "Platform/Runtime/Task.h"
#include "Platform/Runtime/Timer.h"

#include <memory>

namespace lq {

/// A running task with all the tasks that it awaits. Whatever a task waits for wakes it through `resume`.
class JobState : public std::enable_shared_from_this<JobState> {
public:
    explicit JobState(Task<> root);

    void start() { resume(root_.handle_); }
    void resume(std::coroutine_handle<> waiting);
    void cancel();

    [[nodiscard]] bool isCancelled() const { return isCancelled_; }
    [[nodiscard]] bool isActive() const { return !isCancelled_ && root_.handle_; }

private:
    Task<> root_;
    bool isExecuting_ = false;
    bool isCancelled_ = false;
};

/// Owns a running task. Cancelling, dropping or replacing the job ends the task where it waits: its locals are
/// destroyed and the code after that `co_await` never runs, so a task needs no check for cancellation.
///
/// A task that is cancelled while it executes (by itself, or by a callback that drops its owner) runs on to its next
/// wait. If it would touch its owner on the way, it does `co_await StopIfCancelled()` first.
///
/// An exception that leaves a job's task is a programming error and ends the process.
class [[nodiscard]] Job {
public:
    Job() = default;
    Job(Job&&) noexcept = default;
    Job& operator=(Job other) noexcept;
    ~Job() { cancel(); }

    void cancel();

    /// Neither finished nor cancelled.
    [[nodiscard]] bool isActive() const { return state_ && state_->isActive(); }

private:
    friend class Scheduler;

    std::shared_ptr<JobState> state_;
    Timer start_;
};

/// Awaiting it ends a cancelled task here, and lets any other go straight on.
struct StopIfCancelled : std::suspend_always {
    template <typename Promise>
    bool await_suspend(std::coroutine_handle<Promise> task) noexcept {
        return task.promise().job->isCancelled();
    }
};

}  // namespace lq
