#pragma once

#include "Platform/Runtime/Clocks.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace lq {

/// One call that is due later. Dropping or replacing the timer cancels the call, so a member `Timer` may capture `this`
/// and assigning to it is a debounce. Main thread; it may outlive its scheduler.
class [[nodiscard]] Timer {
public:
    Timer() = default;
    Timer(Timer&&) noexcept = default;
    Timer& operator=(Timer other) noexcept;
    ~Timer() { cancel(); }

    void cancel();

    /// False from the moment the call begins.
    [[nodiscard]] bool isPending() const;

private:
    friend class TimerQueue;
    using Key = std::pair<Instant, std::uint64_t>;
    using Calls = std::map<Key, std::function<void()>>;

    Timer(std::weak_ptr<Calls> calls, Key key) : calls_(std::move(calls)), key_(std::move(key)) {}

    std::weak_ptr<Calls> calls_;
    Key key_;
};

/// Calls in the order of their deadlines, and of their arrival where those are equal.
class TimerQueue {
public:
    Timer add(Instant deadline, std::function<void()> call);

    [[nodiscard]] std::optional<Instant> nextDeadline() const;

    /// Makes the first call, if it is due by `now`. That call may add and cancel others.
    bool runNext(Instant now);

private:
    std::shared_ptr<Timer::Calls> calls_ = std::make_shared<Timer::Calls>();
    std::uint64_t arrivals_ = 0;
};

}  // namespace lq
