/*
 * Checks that a read overlapped by writes is tried again a limited number of times and then given
 * up.
 */
#include "Platform/Runtime/SequenceLock.h"

#include <gtest/gtest.h>

namespace lq {
namespace {

TEST(SequenceLock, TheReaderRetriesAnOverlappedReadButNeverWaits) {
    SequenceLock lock;
    lock.write([&] { EXPECT_EQ(lock.readIfNewer(0, [] { ADD_FAILURE() << "read during a write"; }), std::nullopt); });

    const auto readOverlappedBy = [&](int writeCount) {
        return lock.readIfNewer(0, [&] {
            if (writeCount-- > 0) {
                lock.write([] {});
            }
        });
    };
    // Two tries are spoiled and the third succeeds; with the write above that makes three writes,
    // each adding 2, hence 6.
    EXPECT_EQ(readOverlappedBy(2), 6U);
    EXPECT_EQ(readOverlappedBy(3), std::nullopt);
}

}  // namespace
}  // namespace lq
