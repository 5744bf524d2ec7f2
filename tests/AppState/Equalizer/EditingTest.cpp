/*
 * Checks how presets are edited, mostly through the single draft that holds changes to a built-in
 * preset. An edit of a built-in one creates the draft or replaces it, while a user's own preset
 * changes in place; saving or discarding then ends the draft. The tests follow which preset is
 * active and which one each output plays, because both must move on when the draft goes. The last
 * two cover the notice about a replaced draft and the hold that plays another preset.
 */
#include "AppState/Equalizer/Editing/DraftReplacedNotice.h"
#include "AppState/Equalizer/Editing/HoldToHear.h"
#include "AppState/Equalizer/Editing/SavedPresetEdit.h"
#include "AppState/Equalizer/StateFixture.h"

#include <cmath>

namespace lq {
namespace {

using testing::ElementsAre;

class Editing : public StateFixture {
protected:
    // Band 0 goes to 9 dB, a value the saving test looks for later. Without an output the edit
    // applies to the active preset; with one, to what that output plays.
    AppliedEdit raiseBass(const std::string& selectedID, const std::optional<OutputBinding>& output = {}) {
        return state.applyEdit(selectedID, output, [](EqualizerState& edited) { edited.setActiveBandGain(0, 9); });
    }
};

TEST_F(Editing, ABuiltInPresetsEditsGoToTheDraft) {
    // The first edit creates the draft and makes it active, so the next two land in the same
    // draft. Gains go to half-decibel steps and stop at 12 dB: 4.3 becomes 4.5, 20 becomes 12 and
    // −0.25 becomes −0.5.
    state.setActiveBandGain(3, 4.3F);
    state.setActiveBandGain(4, 20);
    state.setActiveBandGain(5, -0.25F);

    EXPECT_THAT(namesOf(state.presets), ElementsAre("Flat", "Recommended", "Flat, edited", "Bass", "Studio"));
    EXPECT_EQ(state.activePresetId, draftID);
    EXPECT_EQ(state.draftSourceName(), "Flat");
    EXPECT_THAT(state.draftPreset()->bandGains(), ElementsAre(0, 0, 0, 4.5, 12, -0.5, 0, 0, 0, 0));
    EXPECT_TRUE(BuiltInPresets::isDraftCopy(flatID, draftID, state.draftSourcePresetId));
}

TEST_F(Editing, TheUsersOwnAreEditedInPlaceInTheStepsOfTheirMode) {
    // Bass is graphic and rounds 3.14 to half decibels, 3.0; Studio is parametric and rounds to
    // tenths, 3.1.
    for (const auto& [id, preampDb] : {std::pair{bassID, 3.0F}, {studioID, 3.1F}}) {
        state.setActivePresetID(id);
        const EqualizerPreset snapshot = *state.activePreset();
        EXPECT_FALSE(SavedPresetEdit::isEdited(snapshot, id, state.presets));
        state.setActivePreamp(3.14F);
        EXPECT_EQ(state.activePreset()->preampDb, preampDb);
        EXPECT_TRUE(SavedPresetEdit::isEdited(snapshot, id, state.presets));
        // An edit counts only while the preset it belongs to is the one selected.
        EXPECT_FALSE(SavedPresetEdit::isEdited(snapshot, flatID, state.presets));
    }
    EXPECT_EQ(state.draftPreset(), nullptr);
}

TEST_F(Editing, ARefusedEditMakesNoDraft) {
    using enum EqualizerPresetMode;
    // These are the bands of Studio, a parametric preset, while Flat is active: valid in
    // themselves, but refused for a graphic preset.
    std::vector<EqualizerBand> bands = state.presets.back().bands;
    // The ten bands have the indexes 0 to 9.
    expectRefusal(Error::invalidGain(), [&] { state.setActiveBandGain(10, 1); });
    expectRefusal(Error::invalidGain(), [&] { state.setActiveBandGain(0, NAN); });
    expectRefusal(Error::invalidGain(), [&] { state.setActivePreamp(-20); });
    expectRefusal(Error::presetModeRequired(parametric), [&] { state.setActiveParametricBands(bands); });
    expectRefusal(Error::invalidDeviceProfile("x"), [&] { raiseBass(flatID, OutputBinding{"x", " ", {}}); });
    expectRefusal(Error::missingActivePreset(newID), [&] { raiseBass(newID); });

    state.setActivePresetID(studioID);
    // Band 2 gets a Q out of range, and the refusal further down names that index.
    bands[2].q = 11;
    expectRefusal(Error::presetModeRequired(graphic), [&] { state.setActiveBandGain(0, 1); });
    expectRefusal(Error::presetModeRequired(graphic), [&] { state.setActiveAutoGain(true); });
    expectRefusal(Error::invalidBandCount(studioID, 0), [&] { state.setActiveParametricBands({}); });
    expectRefusal(Error::invalidBand(studioID, 2), [&] { state.setActiveParametricBands(bands); });
}

TEST_F(Editing, ConversionToParametricKeepsTheSoundAndTheOriginal) {
    // One band at +12 dB peaks 6 dB above automatic gain's headroom.
    const std::array<float, 10> gains{0, 0, 0, 0, 0, 12};
    state.presets[2].bands = BuiltInPresets::graphicBands(gains);
    state.presets[2].preampDb = -1;
    const EqualizerPreset bass = state.presets[2];
    state.setActivePresetID(bassID);
    state.convertActivePresetToParametric();

    const EqualizerPreset& draft = *state.activePreset();
    EXPECT_EQ(draft.name, "Bass, edited");
    EXPECT_EQ(draft.mode, EqualizerPresetMode::parametric);
    // A parametric preset has no automatic gain, so what it took off moves into the preamp: −1 − 6
    // = −7 dB.
    EXPECT_NEAR(draft.preampDb, -7, 0.05);
    // With the filters equal and the level carried over, the draft sounds like the original, which
    // stays untouched in the list.
    EXPECT_EQ(draft.configuration(false).filters(), bass.configuration(false).filters());
    EXPECT_EQ(*findPreset(state.presets, bassID), bass);
}

TEST_F(Editing, AnEditBoundToAnOutputLeavesTheOthersAlone) {
    const AppliedEdit edit = raiseBass(recommendedID, dac);
    EXPECT_EQ(edit.editedPresetID, draftID);
    EXPECT_EQ(edit.replacement, std::nullopt);
    EXPECT_EQ(state.presetIDForDevice("dac"), draftID);
    EXPECT_EQ(state.presetIDForDevice("speakers"), flatID);
    // Editing the draft itself goes on with it and replaces nothing.
    EXPECT_EQ(raiseBass(draftID, dac).replacement, std::nullopt);
}

TEST_F(Editing, WhatPlayedAReplacedDraftGoesBackToItsSource) {
    raiseBass(recommendedID);
    // The draft of Recommended now plays on the DAC and is active as well, so both must fall back
    // when the next edit takes its place.
    state.saveDeviceProfile(draftID, dac);

    // There is room for one draft, so editing Flat drops the earlier one; the result names its
    // source for the notice. Just the edited output, the speakers, gets the new draft.
    EXPECT_EQ(raiseBass(flatID, speakers).replacement, (DraftReplacement{recommendedID, "Recommended"}));
    EXPECT_EQ(state.draftPreset()->name, "Flat, edited");
    EXPECT_EQ(state.presetIDForDevice("speakers"), draftID);
    EXPECT_EQ(state.presetIDForDevice("dac"), recommendedID);
    EXPECT_EQ(state.activePresetId, recommendedID);
}

TEST_F(Editing, ADraftWhoseSourceIsGoneGivesWayToFlat) {
    raiseBass(recommendedID, dac);
    state.deletePreset(recommendedID);
    // Discarding works on a copy, so `state` still holds the draft for the next line.
    EXPECT_EQ(EqualizerState{state}.discardDraft(), flatID);
    // An empty `DraftReplacement` differs from `nullopt`: a draft was replaced, but its source can
    // no longer be named.
    EXPECT_EQ(raiseBass(flatID).replacement, DraftReplacement{});
    EXPECT_EQ(state.presetIDForDevice("dac"), flatID);
}

TEST_F(Editing, SavingUsesUpTheDraft) {
    raiseBass(flatID);
    state.saveDeviceProfile(draftID, dac);
    // Names are compared after trimming, without regard to case or accents, so " FLÂT " collides
    // with Flat.
    expectRefusal(Error::duplicatePresetName("FLÂT"), [&] { state.saveActiveAsPreset(" FLÂT ", newID, draftID, {}); });
    expectRefusal(Error::invalidPresetName(), [&] { state.saveActiveAsPreset("  ", newID, draftID, {}); });

    // The draft's own name is free to use, because the draft disappears in the same step. Every
    // place that played it follows to the new ID, here the DAC and the active preset.
    EXPECT_EQ(state.saveActiveAsPreset(" Flat, edited ", newID, draftID, speakers), newID);
    EXPECT_THAT(namesOf(state.savedPresets()), ElementsAre("Bass", "Studio", "Flat, edited"));
    EXPECT_EQ(state.draftPreset(), nullptr);
    EXPECT_EQ(state.activePreset()->bands[0].gainDb, 9);
    EXPECT_EQ(state.presetIDForDevice("dac"), newID);

    // Saving a copy of Bass for the DAC rebinds that output alone; the active preset is not Bass
    // and stays.
    state.saveActiveAsPreset("Copy", testID(4), bassID, dac);
    EXPECT_EQ(state.presetIDForDevice("dac"), testID(4));
    EXPECT_EQ(state.activePresetId, newID);
}

TEST_F(Editing, DiscardingReturnsToTheSource) {
    // Without a draft there is nothing to discard, which is refused rather than ignored.
    expectRefusal(Error::missingActivePreset(draftID), [&] { state.discardDraft(); });
    raiseBass(recommendedID, dac);
    EXPECT_EQ(state.discardDraft(), recommendedID);
    EXPECT_EQ(state.draftPreset(), nullptr);
    EXPECT_EQ(state.presetIDForDevice("dac"), recommendedID);
}

TEST(DraftReplacedNotice, AClickThatRaisedItDoesNotAlsoAct) {
    const DraftReplacedNotice notice{"Bass", 4};
    EXPECT_EQ(notice.message(), "Your Bass edits were replaced.");
    EXPECT_TRUE(DraftReplacedNotice::hasSettled(notice, {}, 1, {}));
    EXPECT_FALSE(DraftReplacedNotice::hasSettled({}, notice, 1, {}));
    // The text is the same, but the numbers 3 and 4 make them two notices, so the later one has
    // not settled.
    EXPECT_FALSE(DraftReplacedNotice::hasSettled(DraftReplacedNotice{"Bass", 3}, notice, 1, {}));
    // With a count of 2 the last argument decides: the same notice there blocks the action, an
    // empty one lets it through. A count of 1 passes either way.
    EXPECT_FALSE(DraftReplacedNotice::hasSettled(notice, notice, 2, notice));
    EXPECT_TRUE(DraftReplacedNotice::hasSettled(notice, notice, 2, {}));
    EXPECT_TRUE(DraftReplacedNotice::hasSettled(notice, notice, 1, notice));
}

TEST(HoldToHear, OnlyAnotherPresetCanBeHeld) {
    HoldToHear hold;
    EXPECT_FALSE(hold.begin("a", "b", false));
    EXPECT_TRUE(hold.begin("a", "b", true));
    EXPECT_TRUE(hold.end());
    EXPECT_TRUE(hold.begin("a", "b", true));
    // The refused start also ends the hold on "a", so the `end` that follows finds nothing to end.
    EXPECT_FALSE(hold.begin("b", "b", true));
    EXPECT_FALSE(hold.end());
}

}  // namespace
}  // namespace lq
