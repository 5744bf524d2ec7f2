#include "Platform/Runtime/Doorbell.h"

#include <sys/eventfd.h>

#include <cstdint>
#include <system_error>

namespace lq {

Doorbell::Doorbell() : event_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    if (!event_)
        throw std::system_error(errno, std::generic_category(), "eventfd");
}

void Doorbell::ring() noexcept {
    if (isRinging_.exchange(true, std::memory_order_acq_rel))
        return;
    const std::uint64_t one = 1;
    // It cannot fail but for an overflow of the count, which the flag rules out.
    [[maybe_unused]] const auto written = ::write(event_.get(), &one, sizeof one);
}

bool Doorbell::answer() noexcept {
    if (!isRinging())
        return false;
    // Emptied before the flag is cleared: a ring in between finds the flag still set, and is answered by this answer.
    std::uint64_t count = 0;
    [[maybe_unused]] const auto read = ::read(event_.get(), &count, sizeof count);
    return isRinging_.exchange(false, std::memory_order_acq_rel);
}

}  // namespace lq
