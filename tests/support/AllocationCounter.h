#pragma once

#include <cstddef>

namespace lq {

/// Counts the heap allocations that the calling thread makes from now on: `new`, `malloc` and their relatives, from
/// whichever library, with or without a sanitizer; and the blocks that it gives back, by `delete` or `free`. Make it
/// and read it on the same thread; counters may nest.
///
///     const AllocationCounter allocations;
///     render();
///     EXPECT_EQ(allocations.count(), 0U);
class AllocationCounter {
public:
    AllocationCounter();

    [[nodiscard]] std::size_t count() const;
    [[nodiscard]] std::size_t freedCount() const;

private:
    std::size_t countAtStart_;
    std::size_t freedCountAtStart_;
};

}  // namespace lq
