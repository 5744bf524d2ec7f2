#pragma once

#include "support/EqualizerFixtures.h"
#include "support/Refusal.h"

#include <gmock/gmock.h>

namespace lq {

/// A state with the user's graphic preset "Bass" and parametric preset "Studio".
class StateFixture : public testing::Test {
protected:
    using Error = EqualizerStateError;

    static inline const std::string flatID = BuiltInPresets::flatPresetID;
    static inline const std::string recommendedID = BuiltInPresets::recommendedPresetID;
    static inline const std::string draftID = BuiltInPresets::draftPresetID;
    static inline const std::string bassID = testID(1);
    static inline const std::string studioID = testID(2);
    static inline const std::string newID = testID(3);
    static inline const OutputBinding speakers{"speakers", "Speakers", WallTime{1000s}};
    static inline const OutputBinding dac{"dac", "DAC", WallTime{2000s}};

    /// A refused operation also leaves the state as it was.
    void expectRefusal(const std::exception& expected, const std::function<void()>& operation) {
        const EqualizerState before = state;
        EXPECT_EQ(refusalOf(operation), expected.what());
        EXPECT_EQ(state, before) << expected.what();
    }

    EqualizerState state = stateWith({graphicPreset(1, "Bass"), parametricPreset(2, "Studio")});
};

}  // namespace lq
