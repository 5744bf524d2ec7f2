/*
 * Checks the preference stores against the raw keys and values they leave in the storage beneath
 * them. Stores are cheap views over a shared preferences object, so a value saved through one
 * instance is read back through another. The tests write damaged values straight into that storage
 * and check what load() makes of them: a default, a partly repaired value or a report of
 * unreadable data. They also check which saves are refused.
 */
#include "AppState/Preferences/AppVolumePreferenceStore.h"
#include "AppState/Preferences/DisplayStores.h"
#include "AppState/Preferences/HiddenStores.h"
#include "AppState/Preferences/HotkeyPreferenceStore.h"
#include "AppState/Preferences/LaunchStores.h"
#include "AppState/Preferences/OutputKindMemoryStore.h"
#include "Platform/Storage/FilePreferences.h"
#include "Platform/Storage/MemoryPreferences.h"
#include "Platform/Text/Strings.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lq {
namespace {

class Stores : public testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so no key survives from one test to the next.
    MemoryPreferences defaults;
};

TEST_F(Stores, ChoicesAreKeptUnderTheirKeys) {
    EXPECT_TRUE(AnimationsPreferenceStore{defaults}.save(AnimationsLevel::fewer));
    // save() tells whether it changed anything: the same level a second time gives false.
    EXPECT_FALSE(AnimationsPreferenceStore{defaults}.save(AnimationsLevel::fewer));
    DockIconPreferenceStore{defaults}.save(DockIconChoice::navyEnamel);
    MenuBarWavePreferenceStore{defaults}.save(MenuBarWaveMode::off);
    OutputPanelPreferenceStore{defaults}.save(OutputPanelView::bars);
    SpectrumPreferenceStore{defaults}.save(false);
    OnboardingPreferenceStore{defaults}.markCompleted();
    SystemAudioAccessStore{defaults}.save(SystemAudioAccess::refused);
    LicenseAcceptanceStore{defaults}.save(1);

    // The keys and spellings are compared literally because renaming either would orphan settings
    // that users have already stored.
    EXPECT_EQ(defaults.string("animations.v1.level"), "fewer");
    EXPECT_EQ(defaults.string("dockIcon.v1.selection"), "navyEnamel");
    EXPECT_EQ(defaults.string("menuBarWave.v1.mode"), "off");
    EXPECT_EQ(defaults.string("outputPanel.v1.view"), "bars");
    EXPECT_EQ(defaults.boolean("spectrum.v1.enabled"), false);
    EXPECT_EQ(defaults.boolean("onboarding.v1.completed"), true);
    EXPECT_EQ(defaults.string("systemAudioAccess.v1"), "refused");
    EXPECT_EQ(defaults.integer("license.v1.acceptedVersion"), 1);

    EXPECT_EQ(AnimationsPreferenceStore{defaults}.load(), AnimationsLevel::fewer);
    EXPECT_EQ(SystemAudioAccessStore{defaults}.load(), SystemAudioAccess::refused);
}

TEST_F(Stores, WhatIsNotRecognisedFallsBackAndStays) {
    // With no key stored there is no answer at all, which differs from the unproven that load()
    // gives below once the key exists.
    EXPECT_FALSE(SystemAudioAccessStore{defaults}.load());
    defaults.setString("systemAudioAccess.v1", "");
    // Matching is exact, so the capital letter makes this an unknown level and load() gives the
    // default, all.
    defaults.setString("animations.v1.level", "Fewer");
    // The values from here on have the wrong type for their key. The text "no" does not switch the
    // spectrum off, and the text "1" does not count as an accepted version 1.
    defaults.setInteger("menuBarWave.v1.mode", 0);
    defaults.setString("spectrum.v1.enabled", "no");
    defaults.setString("license.v1.acceptedVersion", "1");

    EXPECT_EQ(SystemAudioAccessStore{defaults}.load(), SystemAudioAccess::unproven);
    EXPECT_EQ(AnimationsPreferenceStore{defaults}.load(), AnimationsLevel::all);
    EXPECT_EQ(MenuBarWavePreferenceStore{defaults}.load(), MenuBarWaveMode::on);
    EXPECT_TRUE(SpectrumPreferenceStore{defaults}.load());
    EXPECT_FALSE(LicenseAcceptanceStore{defaults}.load());
    // Loading leaves the unknown text in place instead of writing the default over it.
    EXPECT_EQ(defaults.string("animations.v1.level"), "Fewer");
}

TEST_F(Stores, AppVolumesAreSavedOnlyWhenValid) {
    const AppVolumePreferenceStore store{defaults};
    EXPECT_EQ(store.load(), AppVolumeLoadOutcome{});

    AppVolumeState state;
    state.setGain("player", 0.3F);
    state.everythingElse.isMuted = true;
    ASSERT_TRUE(store.save(state));
    // The members come out in alphabetical order, and the float 0.3F is written as 0.3, not with
    // the digits it would gain as a double.
    EXPECT_EQ(defaults.data("appVolumes.v1"),
              R"({"apps":{"player":{"gain":0.3,"isMuted":false}},)"
              R"("everythingElse":{"gain":1,"isMuted":true},"recencyOrder":["player"]})");

    // A gain must lie from 0 to 1. NAN needs its own case because every ordered comparison with it
    // is false, so a check for "below 0 or above 1" would let it through.
    for (const float gain : {1.5F, -0.1F, NAN}) {
        AppVolumeState invalid = state;
        invalid.setGain("player", gain);
        EXPECT_FALSE(store.save(invalid));
    }
    // The refused saves left the earlier valid state in storage.
    EXPECT_EQ(store.load(), AppVolumeLoadOutcome{state});
    EXPECT_FALSE(store.load().message());
}

TEST_F(Stores, AppVolumesThatDoNotReachTheDiskAreNotCalledSaved) {
    const TemporaryFolder folder;
    // The parent of this path is a regular file, so the write fails whatever rights the test runs
    // with.
    FilePreferences unwritable{folder.write("file", "") / "preferences.json"};
    EXPECT_FALSE(AppVolumePreferenceStore{unwritable}.save({}));
}

TEST_F(Stores, OnlyTheBadAppVolumesAreResetAndTheUserIsTold) {
    // One bad gain costs only its own entry here. Apps y and z are out of range and are named in
    // the message; the entry with no name is dropped without being counted. An app without isMuted
    // loads as not muted.
    defaults.setData("appVolumes.v1", R"({
        "everythingElse": {"gain": 2, "isMuted": true},
        "apps": {"c": {"gain": 1}, "b": {"gain": 0, "isMuted": true}, "a": {"gain": 0.2},
                 "z": {"gain": -0.1}, "y": {"gain": 1e300}, "": {"gain": 9}},
        "recencyOrder": ["b", "x", "z", "b", ""]})");

    const AppVolumeLoadOutcome outcome = AppVolumePreferenceStore{defaults}.load();
    // The other apps' level falls back whole, so its mute is lost together with its gain of 2. In
    // the recency order, x is unknown, z was reset and the second b is a repeat, which leaves b; a
    // and c had no place and are appended.
    EXPECT_EQ(outcome.state, (AppVolumeState{{}, {{"a", {0.2F}}, {"b", {0, true}}, {"c", {1}}}, {"b", "a", "c"}}));
    EXPECT_EQ(outcome.message(), "2 app volume(s) were unreadable and reset: y, z; "
                                 "the Other apps level was unreadable and reset to 100%");
}

TEST_F(Stores, UnreadableAppVolumesAreReportedAndLeftAlone) {
    // These are text that is not JSON, an object without recencyOrder, and a gain given as a
    // string. A wrong shape makes the whole value unreadable, unlike a number out of range.
    for (const char* bytes : {"hello", R"({"everythingElse":{"gain":0.5},"apps":{}})",
                              R"({"everythingElse":{"gain":"0.5"},"apps":{},"recencyOrder":[]})"}) {
        defaults.setData("appVolumes.v1", bytes);
        EXPECT_EQ(AppVolumePreferenceStore{defaults}.load(), AppVolumeLoadOutcome{.wasUnreadable = true}) << bytes;
        // The bytes stay as they were, so loading alone never destroys what could not be read.
        EXPECT_EQ(defaults.data("appVolumes.v1"), bytes);
    }
}

TEST_F(Stores, ListsAreNormalizedOnLoadAndWrittenWhole) {
    defaults.setData("mixerHiddenApps.v1", R"({"hidden":["a","","b","a"]})");
    defaults.setData("hiddenOutputs.v1", R"({"hidden":["tv","tv"]})");
    // An unknown kind such as "hologram" drops only its own entry.
    defaults.setData("outputKinds.v1", R"({"kinds":{"a":"virtual","b":"hologram","":"usb"}})");

    const MixerHiddenAppsStore apps{defaults};
    const HiddenOutputsStore outputs{defaults};
    const OutputKindMemoryStore kinds{defaults};
    // Loading cleans the list in memory, and saving writes it back with all its members, so
    // "shown" appears although the stored text had none.
    apps.save(apps.load());
    outputs.save(outputs.load());
    kinds.save(kinds.load());

    EXPECT_EQ(defaults.data("mixerHiddenApps.v1"), R"({"hidden":["a","b"],"shown":[]})");
    EXPECT_EQ(defaults.data("hiddenOutputs.v1"), R"({"hidden":["tv"]})");
    EXPECT_EQ(defaults.data("outputKinds.v1"), R"({"kinds":{"a":"virtual"}})");

    // The last text serves both stores: a number among the strings of "shown" or the values of
    // "kinds" discards everything, including the good entries beside it.
    for (const char* unusable : {"hello", "[]", R"({"hidden":["a"],"shown":[1],"kinds":{"a":"usb","b":1}})"}) {
        defaults.setData("mixerHiddenApps.v1", unusable);
        defaults.setData("outputKinds.v1", unusable);
        EXPECT_EQ(apps.load(), MixerHiddenApps{}) << unusable;
        EXPECT_EQ(kinds.load(), OutputKindMemory{}) << unusable;
    }
}

TEST_F(Stores, AShortcutNeedsAModifierAndAllItsMembers) {
    const HotkeyPreferenceStore store{defaults};
    const GlobalHotkeyConfiguration shiftOnly{.key = HotkeyKey::q, .usesShift = true};
    const std::string stored = R"({"isEnabled":false,"key":"q","usesCommand":false,"usesControl":false,)"
                               R"("usesOption":false,"usesShift":true})";

    EXPECT_TRUE(store.save(shiftOnly));
    // No modifier is set, so save() throws, and the shortcut saved just before must survive.
    EXPECT_THROW(store.save({.isEnabled = true}), HotkeyPreferenceError);
    EXPECT_EQ(defaults.data("globalHotkey.v1"), stored);
    EXPECT_EQ(store.load(), shiftOnly);

    // The four changes remove the only modifier, put a number in place of a boolean, misspell the
    // key, and rename a required member. Each one alone makes load() give the standard shortcut.
    for (const auto& [good, bad] : {std::pair{"true", "false"}, {"true", "1"}, {"q", "Q"}, {"usesOption", "other"}}) {
        defaults.setData("globalHotkey.v1", replacingAll(stored, good, bad));
        EXPECT_EQ(store.load(), GlobalHotkeyConfiguration::standard()) << bad;
    }
}

}  // namespace

}  // namespace lq
