#pragma once

#include "Platform/Runtime/FileDescriptor.h"
#include "Platform/Runtime/Scheduler.h"

#include <future>
#include <vector>

namespace lq {

/// The scheduler on the real clocks. It runs by itself (`runUntil`), or inside a toolkit's loop that watches
/// `descriptor` and calls `dispatch`. With nothing due it never wakes the processor: one descriptor stands for its
/// alarm and for the doorbells that it listens to.
class EventLoop final : public Scheduler {
public:
    EventLoop();
    ~EventLoop() override;  ///< Waits for the workers.

    [[nodiscard]] Instant now() const override;
    [[nodiscard]] SuspendingInstant uptime() const override;
    [[nodiscard]] WallTime wallTime() const override;
    void blockFor(Duration duration) override;
    void runOnWorker(std::function<void()> work) override;

    /// Readable while there are turns to run.
    [[nodiscard]] int descriptor() const { return watched_.get(); }

    /// Runs the turns that are due, without waiting. A turn may call it again, as a modal dialog does.
    void dispatch();

    /// Runs turns until `isDone` holds (true) or `limit` has passed (false). `isDone` is asked after every dispatch,
    /// and every few milliseconds for the sake of conditions that no turn announces.
    bool runUntil(const std::function<bool()>& isDone, Duration limit);

private:
    void firstDeadlineChanged() override { setAlarm(); }
    void wake() override;
    void watchDescriptor(int descriptor, bool isWatched) override;
    void setAlarm();

    FileDescriptor alarm_;
    FileDescriptor watched_;
    std::mutex alarmMutex_;
    std::vector<std::future<void>> workers_;
};

}  // namespace lq
