/*
 * Resumes and ends a job's root coroutine, putting off the destruction of its frame while it
 * executes.
 */
#include "Platform/Runtime/Job.h"

namespace lq {

JobState::JobState(Task<> root) : root_(std::move(root)) {
    root_.handle_.promise().job = this;
}

void JobState::resume(std::coroutine_handle<> waiting) {
    // The resumed code may drop the last `Job`, which would otherwise destroy this state under the
    // running coroutine.
    const auto keepAlive = shared_from_this();
    isExecuting_ = true;
    waiting.resume();
    isExecuting_ = false;

    if (root_.handle_.done())
        [this]() noexcept { root_.await_resume(); }();
    if (root_.handle_.done() || isCancelled_)
        root_ = {};
}

void JobState::cancel() {
    isCancelled_ = true;
    if (!isExecuting_)
        root_ = {};
}

Job& Job::operator=(Job other) noexcept {
    std::swap(state_, other.state_);
    std::swap(start_, other.start_);
    return *this;
}

void Job::cancel() {
    start_.cancel();
    if (const auto state = std::exchange(state_, nullptr))
        state->cancel();
}

}  // namespace lq
