#pragma once

#include "Platform/Runtime/Job.h"
#include "Platform/Runtime/Scheduler.h"

#include <functional>
#include <memory>
#include <optional>

namespace lq {

/// Lets a task wait for an answer that comes through a callback, such as a button in a window. The callback may be
/// called at any time, also before the task waits, and does nothing once the task is gone or was answered.
///
///     AwaitedReply<bool> answer(scheduler);
///     window.ask(answer.replier());
///     const bool yes = co_await answer;
template <typename Value>
class AwaitedReply : public std::suspend_always {
public:
    explicit AwaitedReply(Scheduler& scheduler) : scheduler_(scheduler) {}

    /// Main thread. The task resumes in a later turn.
    [[nodiscard]] std::function<void(Value)> replier() {
        return [&scheduler = scheduler_, weak = std::weak_ptr(state_)](Value value) {
            const auto state = weak.lock();
            if (!state || state->value)
                return;
            state->value = std::move(value);
            scheduler.post([weak] {
                if (const auto waiting = weak.lock(); waiting && waiting->task)
                    waiting->job->resume(std::exchange(waiting->task, {}));
            });
        };
    }

    template <typename Promise>
    void await_suspend(std::coroutine_handle<Promise> task) {
        state_->task = task;
        state_->job = task.promise().job;
    }

    Value await_resume() { return std::move(*state_->value); }

private:
    struct State {
        std::optional<Value> value;
        std::coroutine_handle<> task;
        JobState* job = nullptr;
    };

    Scheduler& scheduler_;
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace lq
