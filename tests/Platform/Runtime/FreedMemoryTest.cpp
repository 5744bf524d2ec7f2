#include "Platform/Runtime/FreedMemory.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <barrier>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <thread>
#include <vector>

namespace lq {
namespace {

// NOLINTBEGIN(cppcoreguidelines-no-malloc): what is tested is the C library's allocator, asked as the libraries ask it

/// Blocks that have pages of their own.
std::size_t blocksApart() {
    return mallinfo2().hblks;
}

/// The allocator's heaps, as it describes them.
std::size_t heaps() {
    char* text = nullptr;
    std::size_t length = 0;
    FILE* const stream = open_memstream(&text, &length);
    malloc_info(0, stream);
    std::fclose(stream);
    std::size_t count = 0;
    const std::string_view description{text, length};
    for (auto at = description.find("<heap nr="); at != std::string_view::npos;
         at = description.find("<heap nr=", at + 1))
        ++count;
    std::free(text);
    return count;
}

TEST(FreedMemory, ThreadsThatRunAtOnceShareTwoHeaps) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "The sanitizer's allocator stands in for the system's, whose bound this sets";
#endif
    shareTwoHeaps();
    // Heaps that earlier threads made stay; the bound keeps any more from being made.
    const std::size_t most = std::max<std::size_t>(heaps(), 2);
    constexpr int threadCount = 8;
    // Each allocates while all the others are alive, so none can take over the heap of one that has ended.
    std::barrier allAlive{threadCount};
    std::vector<std::jthread> threads;
    threads.reserve(threadCount);
    for (int index = 0; index < threadCount; ++index) {
        threads.emplace_back([&allAlive] {
            allAlive.arrive_and_wait();
            void* const block = std::malloc(1000);
            allAlive.arrive_and_wait();
            std::free(block);
        });
    }
    threads.clear();
    EXPECT_LE(heaps(), most);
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

// NOLINTEND(cppcoreguidelines-no-malloc)

}  // namespace
}  // namespace lq
