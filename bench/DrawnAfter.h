#pragma once

#include <QQuickWindow>
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <functional>
#include <utility>

namespace lq {

/// This thread's processor time, which does not count the time that others took the processor away.
inline double threadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// From the action to the window drawn: milliseconds of the clock, and of this thread's processor time.
inline std::pair<double, double> drawnAfter(QQuickWindow& window, const std::function<void()>& action) {
    const auto began = std::chrono::steady_clock::now();
    const double beganWorking = threadMilliseconds();
    action();
    benchmark::DoNotOptimize(window.grabWindow());
    return {std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count(),
            threadMilliseconds() - beganWorking};
}

}  // namespace lq
