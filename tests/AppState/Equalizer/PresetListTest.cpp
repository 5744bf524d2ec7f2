/*
 * Drives the preset list and the device profiles through the state's own operations and compares
 * the resulting names, order and bindings. The tests share two rules: names are compared without
 * regard to case or accents, and whatever pointed at a deleted preset must point at Flat
 * afterwards. Profiles are found by device ID and refer to presets by ID, so changes to the list
 * reach them too. Each test starts from the fixture's list of Flat, Recommended, Bass and Studio,
 * with Flat active.
 */
#include "AppState/Equalizer/StateFixture.h"

namespace lq {
namespace {

using testing::ElementsAre;
using PresetList = StateFixture;
using DeviceProfiles = StateFixture;

TEST_F(PresetList, RenamingTakesTheDraftAlong) {
    state.setActivePresetID(bassID);
    // This makes a draft that stands before its source in the list and borrows its name.
    state.convertActivePresetToParametric();
    // "bass" differs from "Bass" only in case, which is no clash because a preset does not compete
    // with its own name. The blanks are trimmed before the draft's name is built from it.
    state.renamePreset(bassID, "  bass  ");
    EXPECT_THAT(namesOf(state.presets), ElementsAre("Flat", "Recommended", "bass, edited", "bass", "Studio"));

    // Flât counts as Flat, yet the message quotes the name as it was typed.
    expectRefusal(Error::duplicatePresetName("Flât"), [&] { state.renamePreset(bassID, "Flât"); });
    expectRefusal(Error::invalidPresetName(), [&] { state.renamePreset(bassID, " "); });
    // A built-in preset, the draft and an ID that is not in the list all give the same refusal.
    for (const std::string& id : {recommendedID, draftID, newID})
        expectRefusal(Error::presetNotEditable(id), [&] { state.renamePreset(id, "Live"); });
}

TEST_F(PresetList, ANameIsCheckedByTheRuleThatTheSaveAndTheRenameApply) {
    state.setActivePresetID(bassID);
    state.convertActivePresetToParametric();  // A draft, "Bass, edited", whose name is free to take.
    // An empty `renamedID` means that `typed` names a new preset; otherwise it is the new name of
    // that preset. Without a `fault` the name must be accepted.
    struct Case {
        const char* typed;
        std::string renamedID;
        std::optional<std::string> fault;
    };
    const std::string empty = Error::invalidPresetName().what();
    for (const auto& [typed, renamedID, fault] : {
             Case{"", "", empty},
             Case{" \n\t ", "", empty},
             Case{"  Bass ", "", Error::duplicatePresetName("Bass").what()},
             Case{"flât", "", Error::duplicatePresetName("flât").what()},
             Case{"recommended", "", Error::duplicatePresetName("recommended").what()},
             Case{"Bass, edited", "", std::nullopt},
             Case{" Warm ", "", std::nullopt},
             Case{"", bassID, empty},
             Case{"BASS", bassID, std::nullopt},
             Case{"studio ", bassID, Error::duplicatePresetName("studio").what()},
             Case{"Bass", studioID, Error::duplicatePresetName("Bass").what()},
         }) {
        // The parentheses make a string of the right half first; two plain character pointers
        // could not be added.
        SCOPED_TRACE(typed + (" for " + renamedID));
        const std::optional<EqualizerStateError> found = state.presetNameFault(typed, renamedID);
        EXPECT_EQ(found ? std::optional<std::string>{found->what()} : std::nullopt, fault);

        // The accepted names really are saved or applied, so this happens on a copy and the next
        // case finds the list unchanged.
        EqualizerState trial = state;
        const std::string refusal = refusalOf([&, &typed = typed, &renamedID = renamedID] {
            if (renamedID.empty())
                (void)trial.saveActiveAsPreset(typed, newID, state.activePresetId, std::nullopt);
            else
                trial.renamePreset(renamedID, typed);
        });
        // "not refused" is what `refusalOf` returns when nothing is thrown. The check made while
        // typing and the operation itself must therefore agree, down to the wording.
        EXPECT_EQ(refusal, fault.value_or("not refused"));
    }
}

TEST_F(PresetList, DuplicatesAreNumberedAndFollowTheirSource) {
    state.duplicatePreset(bassID, testID(3));
    state.duplicatePreset(bassID, testID(4));
    state.duplicatePreset(recommendedID, testID(5));
    // A copy goes directly behind its source, so the later "Bass Copy 2" stands before "Bass
    // Copy". Recommended is built in and not listed here, but its copy is.
    EXPECT_THAT(namesOf(state.savedPresets()),
                ElementsAre("Recommended Copy", "Bass", "Bass Copy 2", "Bass Copy", "Studio"));
    expectRefusal(Error::presetNotEditable(flatID), [&] { state.duplicatePreset(flatID, testID(6)); });
    expectRefusal(Error::invalidPresetID("6"), [&] { state.duplicatePreset(bassID, "6"); });

    EXPECT_EQ(state.nextNewPresetName(), "New Preset");
    state.renamePreset(bassID, "new preset");
    // "new preset" in small letters is enough to block the suggested name.
    EXPECT_EQ(state.nextNewPresetName(), "New Preset 2");
}

TEST_F(PresetList, WhatUsedADeletedPresetFallsBackToFlat) {
    for (const std::string& id : {recommendedID, bassID}) {
        // Selecting with a device also binds the preset to it, so the deletion has two references
        // to repair: the active preset and the profile.
        state.selectPreset(id, dac);
        state.deletePreset(id);
        EXPECT_EQ(state.activePresetId, flatID);
        EXPECT_EQ(state.deviceProfile("dac")->presetId, flatID);
    }
    EXPECT_THAT(namesOf(state.presets), ElementsAre("Flat", "Studio"));
    // Deleting a preset a second time is refused in the same way as deleting Flat.
    for (const std::string& id : {recommendedID, bassID, flatID})
        expectRefusal(Error::presetNotEditable(id), [&] { state.deletePreset(id); });
}

TEST_F(PresetList, RestoringMakesRoomForABuiltInName) {
    state.deletePreset(recommendedID);
    state.renamePreset(bassID, "Recommended");
    state.restoreBuiltInPresets();
    // The built-in preset takes back its name and its place after Flat; the user's preset gives
    // way and becomes "Recommended 2".
    EXPECT_THAT(namesOf(state.presets), ElementsAre("Flat", "Recommended", "Recommended 2", "Studio"));
    EXPECT_FALSE(state.hasRemovedBuiltInPresets());
}

TEST_F(DeviceProfiles, AreReplacedInPlaceUnderATrimmedName) {
    state.saveDeviceProfile(bassID, speakers);
    state.saveDeviceProfile(bassID, dac);
    state.saveDeviceProfile(studioID, {"speakers", "  Desk\n", WallTime{3000s}});
    // The third save has the ID of the first, so it replaces that entry where it stands instead of
    // adding one at the end.
    EXPECT_THAT(state.deviceProfiles, ElementsAre(DeviceProfile{"speakers", "Desk", studioID, WallTime{3000s}},
                                                  DeviceProfile{"dac", "DAC", bassID, dac.lastSeen}));
    expectRefusal(Error::missingActivePreset(newID), [&] { state.saveDeviceProfile(newID, dac); });

    EXPECT_TRUE(state.removeDeviceProfile("dac"));
    EXPECT_FALSE(state.removeDeviceProfile("dac"));
    // Being seen does not create a profile for a device that has none.
    EXPECT_FALSE(state.markDeviceSeen(dac));
}

TEST_F(DeviceProfiles, AssigningIsNotSeeingAndABlankNameKeepsTheStoredOne) {
    const OutputBinding unnamed{"dac", "", WallTime{9000s}};
    // With no profile stored there is no name to fall back on, so a blank one is refused.
    expectRefusal(Error::invalidDeviceProfile("dac"), [&] { state.assignPresetToDevice(bassID, unnamed); });

    state.assignPresetToDevice(bassID, dac);
    state.assignPresetToDevice(studioID, unnamed);
    // The preset has changed, but the time is still that of the first binding: assigning does not
    // count as seeing the device.
    EXPECT_THAT(state.deviceProfiles, ElementsAre(DeviceProfile{"dac", "DAC", studioID, dac.lastSeen}));
    EXPECT_TRUE(state.markDeviceSeen(unnamed));
    EXPECT_THAT(state.deviceProfiles, ElementsAre(DeviceProfile{"dac", "DAC", studioID, unnamed.lastSeen}));
}

TEST_F(DeviceProfiles, ASelectionStandsEvenWhenItCannotBeBound) {
    state.selectPreset(bassID, {});
    // The first binding has no device ID and the second only a blank name, so no profile can be
    // made of either. The selection still goes through without an error.
    state.selectPreset(studioID, {"dac", " ", {}});
    EXPECT_EQ(state.activePresetId, studioID);
    EXPECT_TRUE(state.deviceProfiles.empty());
    expectRefusal(Error::missingActivePreset(newID), [&] { state.selectPreset(newID, dac); });
}

}  // namespace
}  // namespace lq
