#pragma once

#include "Platform/Crash/MainImage.h"

#include <array>
#include <span>

namespace lq {

/// Where in the application's own code a thread was when a signal came. Frames in libraries are left out.
class InterruptedStack {
public:
    /// Call it once before any handler may run: the unwinder's first use is the only one that takes a lock.
    static void prepare();

    /// For a signal handler: it allocates nothing and waits for nothing. On a damaged stack it may fault itself.
    [[nodiscard]] static InterruptedStack capture(const MainImage& image);

    /// Innermost first.
    [[nodiscard]] std::span<const std::uintptr_t> offsets() const { return {offsets_.data(), count_}; }

private:
    static constexpr std::size_t capacity = 16;

    std::array<std::uintptr_t, capacity> offsets_{};
    std::size_t count_ = 0;
};

}  // namespace lq
