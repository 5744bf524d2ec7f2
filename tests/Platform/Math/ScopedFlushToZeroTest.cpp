/*
 * Checks that halving the smallest normal float gives zero bits while a ScopedFlushToZero lives,
 * also after a nested one has ended, and not afterwards.
 */
#include "Platform/Math/ScopedFlushToZero.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>

namespace lq {
namespace {

TEST(ScopedFlushToZero, DenormalsVanishOnlyWithinTheScope) {
    const auto bitsOfADenormal = [] {
        // Volatile keeps the halving at run time; folded beforehand, it would ignore the
        // processor's mode.
        const volatile float smallestNormal = std::numeric_limits<float>::min();
        return std::bit_cast<std::uint32_t>(smallestNormal / 2);
    };
    {
        const ScopedFlushToZero outer;
        { const ScopedFlushToZero inner; }
        EXPECT_EQ(bitsOfADenormal(), 0U);
    }
    EXPECT_NE(bitsOfADenormal(), 0U);
}

}  // namespace
}  // namespace lq
