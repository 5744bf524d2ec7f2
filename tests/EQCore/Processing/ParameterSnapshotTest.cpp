/*
 * Publishes settings and reads them back on a single thread, to pin down which of them count as
 * new.
 */
#include "EQCore/GraphicEQError.h"
#include "EQCore/Processing/ParameterSnapshot.h"

#include <gtest/gtest.h>

#include <vector>

namespace lq {
namespace {

TEST(ParameterSnapshot, EachSettingIsReadOnceAndOnlyInItsOwnSize) {
    ParameterSnapshot snapshot{std::vector{1.0, 2.0}, true};
    ParameterSnapshot::Reading reading;
    ASSERT_TRUE(snapshot.readIfNewer(reading));
    EXPECT_EQ(reading.generation, 2U);
    EXPECT_TRUE(reading.isBypassed);

    // One value does not fit a snapshot made for two, so nothing is published and the reading
    // keeps its old values.
    EXPECT_FALSE(snapshot.publish(std::vector{3.0}, false));
    EXPECT_FALSE(snapshot.readIfNewer(reading));
    EXPECT_EQ(reading.values[1], 2);

    EXPECT_THROW(ParameterSnapshot({}, false), GraphicEQError);
    EXPECT_THROW(ParameterSnapshot(std::vector<double>(104), false), GraphicEQError);
}

}  // namespace
}  // namespace lq
