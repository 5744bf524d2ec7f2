#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

namespace lq {

class JobState;

template <typename Result>
class Task;

namespace detail {

struct TaskPromiseBase {
    struct ReturnToCaller : std::suspend_always {
        template <typename Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> finished) noexcept {
            return finished.promise().caller;
        }
    };

    std::suspend_always initial_suspend() noexcept { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void unhandled_exception() { failure = std::current_exception(); }

    JobState* job = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr failure;
};

template <typename Result>
struct TaskResult {
    void return_value(Result value) { result = std::move(value); }
    Result take() { return std::move(*result); }

    std::optional<Result> result;
};

template <>
struct TaskResult<void> {
    void return_void() {}
    void take() {}
};

}  // namespace detail

/// A coroutine on the main thread. It does nothing until another task awaits it or `Scheduler::spawn` makes a job of
/// it.
///
/// It starts later than it is called, so its parameters are values; and a lambda that is a task captures nothing.
template <typename Result = void>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::TaskPromiseBase, detail::TaskResult<Result> {
        Task get_return_object() { return Task(Handle::from_promise(*this)); }
    };

    Task() = default;
    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    Task& operator=(Task other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~Task() {
        if (handle_)
            handle_.destroy();
    }

    [[nodiscard]] bool await_ready() const noexcept { return false; }

    template <typename Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) noexcept {
        handle_.promise().job = caller.promise().job;
        handle_.promise().caller = caller;
        return handle_;
    }

    Result await_resume() {
        if (handle_.promise().failure)
            std::rethrow_exception(handle_.promise().failure);
        return handle_.promise().take();
    }

private:
    friend class JobState;
    using Handle = std::coroutine_handle<promise_type>;

    explicit Task(Handle handle) : handle_(handle) {}

    Handle handle_;
};

}  // namespace lq
