#pragma once

#include "Platform/Crash/DiagnosticSource.h"
#include "Platform/Crash/MainImage.h"
#include "Platform/Runtime/Scheduler.h"

#include <memory>

namespace lq {

/// Tells where the main thread was when it had not come back to its event loop for a while, once it has.
///
/// It has no thread and never polls. A timer runs while the main thread works, and interrupts it with a signal that
/// notes the stack. So it costs nothing at rest, and nothing at all without a subscriber.
class HangWatchdog final : public DiagnosticSource {
public:
    static constexpr Duration defaultThreshold = 2s;

    HangWatchdog(Scheduler& scheduler, MainImage image, Duration threshold = defaultThreshold);
    ~HangWatchdog() override;

    Subscription subscribe(Subscriber subscriber) override;

    // For the event loop. Either may be called again before the other.
    void workBegan();
    void workEnded();

private:
    class Alarm;

    Scheduler& scheduler_;
    const MainImage image_;
    const Duration threshold_;
    Subscriber subscriber_;
    std::unique_ptr<Alarm> alarm_;
    std::optional<WallTime> workingSince_;
    Timer delivery_;
};

}  // namespace lq
