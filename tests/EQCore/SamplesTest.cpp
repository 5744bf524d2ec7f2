#include "EQCore/Samples.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace lq {
namespace {

// Four samples are looked at together, and what is left over one by one: every length up to three blocks and a bit,
// with the quietest and the loudest sample at every pair of places.
TEST(Samples, PeakAndExtremesFindTheirSamplesWhereverTheyLie) {
    for (std::size_t length = 2; length <= 13; ++length) {
        for (std::size_t low = 0; low < length; ++low) {
            for (std::size_t high = 0; high < length; ++high) {
                if (low == high)
                    continue;
                std::vector<float> samples(length, 0.25F);
                samples[low] = -0.75F;
                samples[high] = 0.5F;
                EXPECT_EQ(extremesOf(samples), std::pair(-0.75F, 0.5F)) << length << ": " << low << ", " << high;
                EXPECT_EQ(peakOf(samples), 0.75F) << length << ": " << low << ", " << high;
                // A sample that is not a number counts for nothing, in a block of four or among the rest.
                samples.insert(samples.begin() + static_cast<std::ptrdiff_t>(high), NAN);
                EXPECT_EQ(peakOf(samples), 0.75F) << length << ": " << low << ", " << high;
            }
        }
    }
    EXPECT_EQ(extremesOf(std::vector{-0.5F}), std::pair(-0.5F, -0.5F));
    EXPECT_EQ(peakOf({}), 0);
}

}  // namespace
}  // namespace lq
