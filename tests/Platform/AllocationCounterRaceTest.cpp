#include "support/AllocationCounter.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>

namespace lq {
namespace {

// Every "allocates nothing" test rests on these two.

TEST(AllocationCounter, SeesEveryKindOfAllocation) {
    struct alignas(64) Wide {};
    const AllocationCounter allocations;
    const auto plain = std::make_unique<int>();
    const auto aligned = std::make_unique<Wide>();
    // NOLINTBEGIN(cppcoreguidelines-no-malloc): the C library's allocations are what is counted here
    void* volatile grown = std::calloc(1, 8);
    grown = std::realloc(grown, 4096);
    char* volatile fromTheCLibrary = strdup("text");
    const std::size_t count = allocations.count();
    std::free(grown);
    std::free(fromTheCLibrary);
    // NOLINTEND(cppcoreguidelines-no-malloc)
    EXPECT_EQ(count, 5U);
}

TEST(AllocationCounter, SeesEveryBlockGivenBackAndNoNullOne) {
    auto plain = std::make_unique<int>();
    // NOLINTBEGIN(cppcoreguidelines-no-malloc): the C library's releases are what is counted here
    void* const fromTheCLibrary = std::malloc(8);
    const AllocationCounter allocations;
    plain.reset();
    std::free(fromTheCLibrary);
    std::free(nullptr);
    // NOLINTEND(cppcoreguidelines-no-malloc)
    EXPECT_EQ(allocations.freedCount(), 2U);
    EXPECT_EQ(allocations.count(), 0U);
}

TEST(AllocationCounter, IgnoresOtherThreads) {
    std::atomic<bool> mayAllocate = false;
    std::unique_ptr<int> made;
    std::thread other{[&] {
        mayAllocate.wait(false);
        made = std::make_unique<int>();
    }};
    const AllocationCounter allocations;
    mayAllocate = true;
    mayAllocate.notify_one();
    other.join();
    EXPECT_EQ(allocations.count(), 0U);
}

}  // namespace
}  // namespace lq
