#include "Platform/Runtime/EventLoop.h"

#include <poll.h>
#include <sys/epoll.h>
#include <sys/timerfd.h>

#include <system_error>

namespace lq {
namespace {

constexpr int conditionPollMilliseconds = 5;

Duration read(clockid_t clock) {
    timespec time{};
    ::clock_gettime(clock, &time);
    return std::chrono::seconds(time.tv_sec) + Duration(time.tv_nsec);
}

/// Setting a timer also forgets that it has rung. Zero switches it off.
void ringAt(const FileDescriptor& alarm, Duration sinceBoot) {
    const itimerspec setting{.it_value{.tv_sec = sinceBoot / 1s, .tv_nsec = (sinceBoot % 1s).count()}};
    ::timerfd_settime(alarm.get(), TFD_TIMER_ABSTIME, &setting, nullptr);
}

}  // namespace

EventLoop::EventLoop()
    : alarm_(::timerfd_create(CLOCK_BOOTTIME, TFD_CLOEXEC | TFD_NONBLOCK)), watched_(::epoll_create1(EPOLL_CLOEXEC)) {
    if (!alarm_)
        throw std::system_error(errno, std::generic_category(), "timerfd_create");
    if (!watched_)
        throw std::system_error(errno, std::generic_category(), "epoll_create1");
    watchDescriptor(alarm_.get(), true);
}

EventLoop::~EventLoop() {
    for (const auto& worker : workers_)
        worker.wait();
}

Instant EventLoop::now() const {
    return Instant(read(CLOCK_BOOTTIME));
}

SuspendingInstant EventLoop::uptime() const {
    return SuspendingInstant(read(CLOCK_MONOTONIC));
}

WallTime EventLoop::wallTime() const {
    return std::chrono::system_clock::now();
}

void EventLoop::blockFor(Duration duration) {
    std::this_thread::sleep_for(duration);
}

void EventLoop::runOnWorker(std::function<void()> work) {
    std::erase_if(workers_, [](const auto& worker) { return worker.wait_for(0s) == std::future_status::ready; });
    // The future would keep the work, and what it holds, until the next work comes: it is let go once it has run.
    workers_.push_back(std::async(std::launch::async, [work = std::move(work)]() mutable {
        work();
        work = nullptr;
    }));
}

void EventLoop::dispatch() {
    // A timer set by one of these turns waits for the next dispatch, so the toolkit's own events get their share.
    const Instant start = now();
    while (runNextTurn(start)) {
    }
    setAlarm();
}

bool EventLoop::runUntil(const std::function<bool()>& isDone, Duration limit) {
    const Instant start = now();
    while (!isDone()) {
        if (now() - start >= limit)
            return false;
        pollfd watched{.fd = watched_.get(), .events = POLLIN};
        ::poll(&watched, 1, conditionPollMilliseconds);
        dispatch();
    }
    return true;
}

void EventLoop::wake() {
    const std::scoped_lock lock(alarmMutex_);
    ringAt(alarm_, 1ns);
}

void EventLoop::watchDescriptor(int descriptor, bool isWatched) {
    epoll_event event{.events = EPOLLIN, .data{.fd = descriptor}};
    if (::epoll_ctl(watched_.get(), isWatched ? EPOLL_CTL_ADD : EPOLL_CTL_DEL, descriptor, &event) != 0 && isWatched)
        throw std::system_error(errno, std::generic_category(), "epoll_ctl");
}

void EventLoop::setAlarm() {
    // Under the lock, so that a `wake` cannot fall between looking at the queues and setting the timer.
    const std::scoped_lock lock(alarmMutex_);
    ringAt(alarm_, nextTurn().value_or(Instant()).time_since_epoch());
}

}  // namespace lq
