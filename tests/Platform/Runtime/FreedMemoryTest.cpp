#include "Platform/Runtime/FreedMemory.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdlib>

namespace lq {
namespace {

/// Blocks that have pages of their own.
std::size_t blocksApart() {
    return mallinfo2().hblks;
}

TEST(FreedMemory, ALargeBlockHasPagesOfItsOwnAlsoAfterOneWasFreed) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "The sanitizer's allocator stands in for the system's, whose bound this sets";
#endif
    keepLargeBlocksApart();
    for (const std::size_t size : {largeBlockSize, 4 * largeBlockSize, largeBlockSize}) {
        // The allocator would raise its bound past the first of them that is freed.
        for (int round = 0; round < 2; ++round) {
            const std::size_t before = blocksApart();
            void* const block = std::malloc(size);
            ASSERT_NE(block, nullptr);
            EXPECT_EQ(blocksApart(), before + 1) << size << " bytes, round " << round;
            std::free(block);
            EXPECT_EQ(blocksApart(), before) << "its pages went back as it was freed";
        }
    }
    const std::size_t before = blocksApart();
    void* const small = std::malloc(largeBlockSize / 2);
    EXPECT_EQ(blocksApart(), before) << "a smaller block comes from the heap";
    std::free(small);
}

}  // namespace
}  // namespace lq
