#pragma once

#include <cstddef>

namespace lq {

/// Counts the heap allocations that the calling thread makes from now on: `new`, `malloc` and their relatives, from
/// whichever library, with or without a sanitizer. Make it and read it on the same thread; counters may nest.
///
///     const AllocationCounter allocations;
///     render();
///     EXPECT_EQ(allocations.count(), 0U);
class AllocationCounter {
public:
    AllocationCounter();

    [[nodiscard]] std::size_t count() const;

private:
    std::size_t countAtStart_;
};

}  // namespace lq
