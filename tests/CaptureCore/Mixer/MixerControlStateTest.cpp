/*
 * Checks the stored mixer gains without any audio objects. The setters return a refusal instead of
 * throwing, and throwIfRefused turns that refusal into an exception. Accepted app gains also move
 * their key to the front of recencyOrder, and that order decides which apps fit under the bus
 * ceiling and whether a new bus is needed.
 */
#include "CaptureCore/Mixer/MixerControlState.h"
#include "support/CaptureFailure.h"

#include <gmock/gmock.h>

#include <cmath>

namespace lq {
namespace {

using testing::ElementsAre;
using Keys = std::vector<std::string>;

TEST(MixerControlState, ARefusedGainChangesNothing) {
    MixerControlState state;
    // The first value rounds to the next float above 1. NaN is here because it compares false with
    // both bounds, so a test for "below 0 or above 1" would let it through.
    for (const float gain : {1.0000001F, -0.0001F, std::nanf(""), HUGE_VALF}) {
        SCOPED_TRACE(gain);
        EXPECT_EQ(state.setAppGain("a", false, gain), MixerGainRefusal::outOfRange);
        EXPECT_EQ(state.setAppGain("", false, gain), MixerGainRefusal::missingKey);
        EXPECT_EQ(state.setEverythingElseGain(gain), MixerGainRefusal::outOfRange);
        // The valid "a" precedes the bad "b", so a setter that stored entries while checking them
        // would fail the comparison with a default state below.
        EXPECT_EQ(state.replaceGains({{"a", 0.5F}, {"b", gain}}, {}, 0.5F), MixerGainRefusal::outOfRange);
        EXPECT_EQ(state.replaceGains({{"a", 0.5F}}, {}, gain), MixerGainRefusal::outOfRange);
    }
    EXPECT_EQ(state, MixerControlState{});
    EXPECT_EQ(captureFailureOf([&] { throwIfRefused(state.setAppGain("", true, 1)); }),
              CapturePipelineError(CaptureStage::mixerTopology, "an app gain needs a grouping key"));

    for (const float gain : {0.0F, -0.0F, 1.0F}) {
        EXPECT_EQ(state.setAppGain("a", true, gain), std::nullopt);
    }
}

TEST(MixerControlState, KeepsAppsInTheOrderOfTheirLastAdjustment) {
    MixerControlState state;
    // "x" has no gain and is dropped, the second "c" is ignored, and the unlisted "a" and "b"
    // follow in key order.
    throwIfRefused(state.replaceGains({{"b", 0.5F}, {"a", 0.2F}, {"c", 1}}, Keys{"c", "x", "c"}, 1));
    EXPECT_THAT(state.recencyOrder, ElementsAre("c", "a", "b"));

    // The key passed in is itself an element of the list that the call reorders.
    throwIfRefused(state.setAppGain(state.recencyOrder[1], true, 0.3F));
    EXPECT_THAT(state.recencyOrder, ElementsAre("a", "c", "b"));

    state.appGains.erase("c");
    EXPECT_THAT(state.adjustedKeysByRecency(), ElementsAre("a", "b"));
}

TEST(MixerControlState, NeedsANewBusOnlyForAnAppThatCouldHaveOne) {
    MixerControlState state;
    for (int app = 0; app < 16; ++app) {
        throwIfRefused(state.setAppGain(std::to_string(app), true, 0.5F));
    }
    const auto [built, evicted] = splitAtBusCeiling(state.adjustedKeysByRecency());
    EXPECT_THAT(evicted, ElementsAre("0"));
    EXPECT_FALSE(state.needsNewBus(built));

    // A fresh adjustment puts "0" back among the newest 15, but it needs a bus only once the flag
    // says that it runs.
    throwIfRefused(state.setAppGain("0", false, 0.5F));
    EXPECT_FALSE(state.needsNewBus(built)) << "it does not run";
    throwIfRefused(state.setAppGain("0", true, 0.5F));
    EXPECT_TRUE(state.needsNewBus(built));
    state.multiBusIsSuppressed = true;
    EXPECT_FALSE(state.needsNewBus(built));
}

TEST(MixerControlState, ABusWithoutAGainOfItsOwnFollowsEverythingElse) {
    // The gain under the empty key must not reach a bus that has no key, or bus zero would get 0
    // instead of 0.75.
    const MixerControlState state{.everythingElseGain = 0.75F, .appGains = {{"a", 0.25F}, {"", 0}}};

    EXPECT_THAT(state.busGains({}), ElementsAre(0.75F));
    EXPECT_THAT(state.busGains(std::vector<MixerBusBinding>{{}, {"forgotten"}, {"a"}}),
                ElementsAre(0.75F, 0.75F, 0.25F));
}

}  // namespace
}  // namespace lq
