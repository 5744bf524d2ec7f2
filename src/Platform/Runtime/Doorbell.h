#pragma once

#include "Platform/Runtime/FileDescriptor.h"

#include <atomic>

namespace lq {

/// Lets another thread, the audio thread too, tell the main thread that something changed, so that the main thread
/// need not look for it on a timer. A scheduler listens to it (`Scheduler::listen`); rings that come before the main
/// thread answers are one ring.
///
/// `ring` takes no lock and allocates nothing: the first ring after an answer writes to an event descriptor, the others
/// only see a flag.
class Doorbell {
public:
    /// Throws `std::system_error` when the system has no descriptor to give.
    Doorbell();

    /// Any thread.
    void ring() noexcept;

    /// Main thread. True when it rang since the last answer, which it forgets.
    bool answer() noexcept;

    /// Any thread.
    [[nodiscard]] bool isRinging() const noexcept { return isRinging_.load(std::memory_order_acquire); }

    /// Readable while it rings.
    [[nodiscard]] int descriptor() const { return event_.get(); }

private:
    FileDescriptor event_;
    std::atomic<bool> isRinging_{false};
};

}  // namespace lq
