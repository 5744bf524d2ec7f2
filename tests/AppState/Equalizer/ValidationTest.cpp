/*
 * Checks what EqualizerState::validated() repairs and what it refuses. It returns a corrected copy
 * when the list is out of its normal form or a reference points to a missing draft, and throws
 * when a preset, band or device profile breaks a rule. The tests damage the fixture's state and
 * compare the returned copy or the text of the refusal.
 */
#include "AppState/Equalizer/StateFixture.h"

#include <cmath>

namespace lq {
namespace {

using testing::ElementsAre;
using Validation = StateFixture;

TEST_F(Validation, RebuildsTheListInItsNormalForm) {
    EqualizerPreset tampered = BuiltInPresets::recommended();
    tampered.preampDb = 99;
    // Flat is absent and Recommended is out of place. The result has the built-in presets first,
    // then the draft, then the others in their given order, so id 2 stays ahead of id 1. The draft
    // may share the name "Bass" with a user's preset.
    state.presets = {graphicPreset(2, "Bass "), tampered, graphicPreset(1, "Bass"), tampered.copy(draftID, "Bass")};
    // The copy took the preamp of 99 along; a legal value here leaves the built-in preset as the
    // one that is out of range.
    state.presets.back().preampDb = 0;
    state.removedBuiltInPresetIds = {flatID, "nothing"};

    const EqualizerState normal = state.validated();
    EXPECT_THAT(namesOf(normal.presets), ElementsAre("Flat", "Recommended", "Bass", "Bass ", "Bass"));
    EXPECT_THAT(normal.presets[1].bandGains(), ElementsAre(6, 4, 2, 0, -2, -3, 0, 2, 3, 2));
    EXPECT_EQ(normal.presets[1].preampDb, 0);
    EXPECT_TRUE(normal.presets[2].isDraft());
    EXPECT_FALSE(normal.hasRemovedBuiltInPresets());
    EXPECT_EQ(normal.validated(), normal);
}

TEST_F(Validation, ReferencesToAMissingDraftFallBackToFlat) {
    state.activePresetId = draftID;
    state.deviceProfiles = {{"dac", "DAC", draftID, {}}};
    // The source preset exists, but without a draft the reference to it is cleared as well.
    state.draftSourcePresetId = bassID;

    const EqualizerState normal = state.validated();
    EXPECT_EQ(normal.activePresetId, flatID);
    EXPECT_EQ(normal.deviceProfiles[0].presetId, flatID);
    EXPECT_EQ(normal.draftSourcePresetId, std::nullopt);
}

TEST_F(Validation, NamesTheRuleThatIsBroken) {
    // The two built-in presets come first, so the user's presets start at index 2.
    EqualizerPreset& bass = state.presets[2];
    EqualizerPreset& studio = state.presets[3];
    const EqualizerState valid = state;
    // Band -1 in an error stands for the preamp; real bands count from 0.
    const std::vector<std::pair<Error, std::function<void()>>> cases{
        {Error::unsupportedSchemaVersion(5), [&] { state.schemaVersion = 5; }},
        {Error::duplicatePresetID(bassID), [&] { studio.id = bassID; }},
        {Error::invalidBuiltInPreset(bassID), [&] { bass.builtIn = true; }},
        {Error::duplicatePresetID(flatID), [&] { state.presets[0].builtIn = false; }},
        {Error::invalidPresetID("bass"), [&] { bass.id = "bass"; }},
        {Error::emptyPresetName(bassID), [&] { bass.name = " \n"; }},
        {Error::duplicatePresetName("FLÂT"), [&] { bass.name = "FLÂT"; }},
        {Error::invalidBandCount(bassID, 9), [&] { bass.bands.pop_back(); }},
        {Error::invalidBand(bassID, -1), [&] { bass.preampDb = -20; }},
        {Error::invalidBand(studioID, -1), [&] { studio.preampDb = NAN; }},
        {Error::invalidBand(bassID, 0), [&] { bass.bands[0].q = 1.4; }},
        {Error::invalidBand(bassID, 4), [&] { bass.bands[4].gainDb = 12.5F; }},
        {Error::invalidBand(studioID, 9), [&] { studio.bands[9].freqHz = 20001; }},
        {Error::invalidBand(studioID, 1), [&] { studio.bands[1].type = EqualizerFilterType::lowPass; }},
        {Error::invalidBand(studioID, 0), [&] { studio.autoGainComp = true; }},
        {Error::missingActivePreset(newID), [&] { state.activePresetId = newID; }},
        {Error::invalidDeviceProfile("a"),
         [&] {
             state.deviceProfiles = {{"a", "", flatID, {}}};
         }},
        {Error::invalidDeviceProfile("b"),
         [&] {
             state.deviceProfiles = {{"b", "B", newID, {}}};
         }},
        {Error::invalidDeviceProfile("c"),
         [&] {
             state.deviceProfiles.assign(2, {"c", "C", flatID, {}});
         }},
        {Error::invalidDeviceProfile("\xFF"),
         [&] {
             // The byte 0xFF cannot occur in UTF-8 text.
             state.deviceProfiles = {{"\xFF", "D", flatID, {}}};
         }},
    };
    for (const auto& [error, damage] : cases) {
        // A case may change the presets but not their number, or the restore below could move them
        // and leave bass and studio dangling.
        damage();
        EXPECT_EQ(refusalOf([&] { return state.validated(); }), error.what());
        state = valid;  // Into the same storage, so the two references hold.
    }
}

}  // namespace
}  // namespace lq
