/*
 * Puts the settings file through saving, loading, damage, foreign changes and old versions, with
 * one rule behind it all: bytes the store did not write are never lost. A load ends in one of
 * several outcomes, and the outcome decides what a later save may do: write freely, move the found
 * file aside first, or refuse. The store remembers this between calls, so the order of `load` and
 * `save` on the same store matters in these tests. The codec is used directly to make files by
 * hand and to check migrations without a disk.
 */
#include "AppState/Equalizer/Files/EqualizerJson.h"
#include "AppState/Equalizer/Files/EqualizerStateCodec.h"
#include "AppState/Equalizer/Files/EqualizerStateStore.h"
#include "AppState/Equalizer/StateFixture.h"
#include "Platform/Storage/FileError.h"
#include "Platform/Text/Strings.h"
#include "support/TemporaryFolder.h"

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <fstream>

namespace lq {
namespace {

using namespace testing;
using Store = EqualizerStateStore;

// Gives each test a folder of its own and a store whose file does not exist yet.
class SettingsFile : public StateFixture {
protected:
    // 2025-01-31 09:30:15 UTC. The tests expect it in this form inside the file and, as
    // 20250131T093015Z, in the names of files set aside.
    static inline const WallTime now{1738315815s};

    /// `state` as an earlier version would have written it, valid or not.
    EqualizerState migratedFrom(int version) {
        // Changes the fixture's own `state`, which keeps the old version number afterwards. Only
        // the number is old; the layout written is today's, and `decode` does the migrating.
        state.schemaVersion = version;
        return EqualizerStateCodec::decode(jsonText(EqualizerJson::stateJson(state)));
    }

    // Must stay above `store`, whose path is built from it: members are initialised in the order
    // of their declaration.
    TemporaryFolder folder;
    Store store{folder / "state.json"};
};

TEST_F(SettingsFile, WhatIsSavedComesBack) {
    // Neither folder exists, so the load must report a missing file and the save has to create
    // both.
    Store nested{folder / "new/folders/state.json"};
    EXPECT_TRUE(std::holds_alternative<Store::Missing>(nested.load(now)));

    state.enabled = false;
    state.renamePreset(bassID, "AC/DC “live”");
    state.setActiveBandGain(0, 3);
    state.deletePreset(recommendedID);
    state.saveDeviceProfile(studioID, {"usb:1", "DAC", now});
    nested.save(state);

    EXPECT_EQ(std::get<Store::Loaded>(nested.load(now)).state, state);
    // The gain is a float; widened carelessly to a double it would be written as
    // -6.300000190734863. The slash and the curly quotes must appear unescaped.
    EXPECT_THAT(contentsOf(nested.fileURL()),
                AllOf(StartsWith("{\n  \"activePresetId\""), HasSubstr("\"preampDb\": -6.3\n"),
                      HasSubstr("AC/DC “live”"), HasSubstr("\"lastSeen\": \"2025-01-31T09:30:15Z\"")));
    EXPECT_THAT(EqualizerStateCodec::encode(stateWith({})), Not(HasSubstr("draftSourcePresetId")));
}

TEST_F(SettingsFile, OptionalAndUnknownKeysDoNotMatter) {
    Json json = EqualizerJson::stateJson(state);
    json.erase("removedBuiltInPresetIds");
    json["presets"][2].erase("mode");
    // Null means the same as a key that is not there.
    json["draftSourcePresetId"] = nullptr;
    // A key nobody knows is passed over, not refused.
    json["later"] = {1, 2};
    EXPECT_EQ(EqualizerStateCodec::decode(json.dump()), state);
}

TEST_F(SettingsFile, ARefusedFileIsKeptAside) {
    const std::string good = EqualizerStateCodec::encode(state);
    // Every occurrence is replaced, so a case may damage several places at once.
    const auto damaged = [&](std::string_view from, std::string_view to) { return replacingAll(good, from, to); };
    // Each pair holds the bytes of a file and a part of the reason it must be refused with. The
    // 100,000 brackets would take a reader that recurses without a limit down with its stack.
    // "bass" for Studio clashes with Bass because case does not count.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"", "not valid JSON"},
        {good.substr(0, good.size() / 2), "not valid JSON"},
        {damaged("Bass", "B\xE4ss"), "not valid JSON"},
        {std::string(100'000, '['), "nested too deeply"},
        {"[]", "not an object"},
        {damaged("\"schemaVersion\": 6", "\"schemaVersion\": 0"), "Unsupported settings schema version 0."},
        {damaged("\"enabled\": true", "\"enabled\": 1"), "“enabled” is not true or false"},
        {damaged("-6.3", "1e39"), "“preampDb” is not within range"},
        {damaged("lowShelf", "LowShelf"), "“type” is not a filter type"},
        {damaged("Studio", "bass"), "A preset named “bass” already exists."},
    };
    for (const auto& [bytes, reason] : cases) {
        SCOPED_TRACE(reason);
        folder.write("state.json", bytes);
        const auto rejected = std::get<Store::Rejected>(store.load(now));
        EXPECT_THAT(rejected.reason, HasSubstr(reason));
        // The load has moved the bad file away, so this save finds the place empty; the next line
        // shows that it left the moved file alone.
        store.save(state);
        EXPECT_EQ(contentsOf(rejected.setAsideAt), bytes);
    }
    // One file for each case plus the current state.json. All were rejected at the same `now`, so
    // their names would collide without the number at the end.
    EXPECT_THAT(folder.names(), AllOf(SizeIs(cases.size() + 1), Contains("state.json.rejected-20250131T093015Z-2")));
}

TEST_F(SettingsFile, ANewerVersionsFileIsNeverOverwritten) {
    // One above the current version 6. The presets have a shape this version cannot read, so the
    // version must be judged before the rest.
    const std::string newer = R"({"schemaVersion": 7, "presets": "all different now"})";
    folder.write("state.json", newer);
    EXPECT_EQ(std::get<Store::NewerVersion>(store.load(now)).schemaVersion, 7);
    expectRefusal(Error::newerFileOnDisk(7), [&] { store.save(state); });
    EXPECT_EQ(contentsOf(store.fileURL()), newer);
}

TEST_F(SettingsFile, AnUnreadableFileIsNeverOverwritten) {
    // A folder in the file's place cannot be read as a file, whatever rights the test runs with.
    create_directory(store.fileURL());
    // Nothing was loaded before, so the save itself has to look at what is there.
    EXPECT_THAT(refusalOf<FileError>([&] { store.save(state); }), HasSubstr("could not be read"));
    EXPECT_TRUE(std::holds_alternative<Store::Unreadable>(store.load(now)));
    EXPECT_TRUE(is_directory(store.fileURL()));

    // Nor once it has become readable again: the state in hand was not made from it.
    remove(store.fileURL());
    const std::string settings = EqualizerStateCodec::encode(state);
    folder.write("state.json", settings);
    // The file is valid now, but the store still holds the earlier failure against it; writing
    // would lose settings that were never loaded.
    EXPECT_THROW(store.save(BuiltInPresets::defaultState()), FileError);
    EXPECT_EQ(contentsOf(store.fileURL()), settings);

    remove(store.fileURL());
    // With the file gone there is nothing left to protect, and saving works again. The second save
    // then meets the store's own file.
    store.save(state);
    EXPECT_NO_THROW(store.save(state));
}

TEST_F(SettingsFile, WhatCannotBeASettingsFileIsSetAsideUnreadAndTheSavesGoOn) {
    using Make = std::function<void(const std::filesystem::path&)>;
    const Make pipe = [](const auto& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); };
    // Reading /dev/zero never comes to an end, so the kind of file must be found out before its
    // contents are read.
    const Make deviceLink = [](const auto& file) { create_symlink("/dev/zero", file); };
    // Resizing makes the file one byte longer than 64 × 1024 × 1024 without writing all of it from
    // here.
    const Make huge = [](const auto& file) {
        std::ofstream{file} << "{";
        resize_file(file, std::size_t{64} * 1024 * 1024 + 1);
    };
    for (const auto& [what, make] :
         {std::pair{"a FIFO", pipe}, {"a link to /dev/zero", deviceLink}, {"a file over 64 MB", huge}}) {
        SCOPED_TRACE(what);
        const TemporaryFolder place;
        Store fresh{place / "state.json"};
        make(fresh.fileURL());
        const auto rejected = std::get<Store::Rejected>(fresh.load(now));
        // The only name left is that of the file set aside, so the original place is free.
        EXPECT_THAT(place.names(), ElementsAre(rejected.setAsideAt.filename().string()));

        // No path comes back, because this save had nothing to move.
        EXPECT_EQ(fresh.save(state), std::nullopt);
        EXPECT_EQ(std::get<Store::Loaded>(fresh.load(now)).state, state);
    }
    // Only the link was to be moved, not the device it leads to.
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/zero"));
}

TEST_F(SettingsFile, AFileChangedFromOutsideIsSetAsideBeforeItIsReplaced) {
    const std::string theirs = EqualizerStateCodec::encode(BuiltInPresets::defaultState());
    // The rename puts a different file under the name, whereas `writtenOver` goes through the name
    // itself. The store has to notice both.
    const auto replaced = [&] { rename(folder.write("backup", theirs), store.fileURL()); };
    const auto writtenOver = [&] { folder.write("state.json", theirs); };
    // The type is spelled out because each lambda has its own, and a list needs one common to all.
    for (const auto& [how, change] : {std::pair<const char*, std::function<void()>>{"replaced", replaced},
                                      {"written over", writtenOver},
                                      {"damaged", [&] { folder.write("state.json", "{"); }}}) {
        SCOPED_TRACE(how);
        remove(store.fileURL());
        ASSERT_TRUE(std::holds_alternative<Store::Missing>(store.load(now)));
        EXPECT_EQ(store.save(state), std::nullopt);
        // A store that took its own last save for a foreign change would set a file aside here.
        EXPECT_EQ(store.save(state), std::nullopt) << "the store's own file";

        change();
        // Read before the save, which moves these bytes to another path.
        const std::string outside = contentsOf(store.fileURL());
        const auto setAside = store.save(state, now);
        ASSERT_TRUE(setAside.has_value());
        EXPECT_EQ(contentsOf(*setAside), outside);
        EXPECT_EQ(std::get<Store::Loaded>(store.load(now)).state, state);
    }

    // Nor is a file that came where there was none taken for the store's own.
    remove(store.fileURL());
    (void)store.load(now);
    // The store last found nothing here, so a file that turns up now is foreign even though no
    // earlier one was changed.
    writtenOver();
    EXPECT_EQ(contentsOf(store.save(state).value()), theirs);
}

TEST_F(SettingsFile, AFileChangedFromOutsideStaysInItsPlaceWhenThereIsNoRoomForTheSave) {
    store.save(state);
    const std::string theirs = EqualizerStateCodec::encode(BuiltInPresets::defaultState());
    folder.write("state.json", theirs);
    const auto saveWithNoRoom = [&] {
        const rlimit noCore{0, 0};
        // No file may grow beyond 100 bytes, far less than the settings need. A lowered hard limit
        // cannot be raised again by an ordinary process, so this belongs in a child process.
        const rlimit room{100, 100};
        ::setrlimit(RLIMIT_CORE, &noCore);
        ::setrlimit(RLIMIT_FSIZE, &room);
        // With the signal ignored, a write over the limit fails with an error instead of killing
        // the process, and the store can throw. The exit code 7 then proves that it did.
        std::signal(SIGXFSZ, SIG_IGN);
        try {
            store.save(state, now);
        } catch (const FileError&) {
            ::_exit(7);
        }
    };
    // The lambda runs in a child process, so the limits and the signal handling do not reach the
    // tests that follow.
    EXPECT_EXIT(saveWithNoRoom(), ExitedWithCode(7), "");
    EXPECT_EQ(contentsOf(store.fileURL()), theirs);
    // Neither a half-written file nor a moved one: room for the new file must be certain before
    // the foreign one is touched.
    EXPECT_THAT(folder.names(), ElementsAre("state.json"));

    EXPECT_EQ(contentsOf(store.save(state, now).value()), theirs) << "once there is room";
    EXPECT_EQ(std::get<Store::Loaded>(store.load(now)).state, state);
}

TEST_F(SettingsFile, AFileBehindALinkIsReadReplacedAndSetAsideWhereTheLinkLeads) {
    const auto kept = folder.write("dotfiles/lumaquintrel/state.json", EqualizerStateCodec::encode(state));
    // The target is relative and is resolved from the folder the link is in.
    create_symlink("dotfiles/lumaquintrel/state.json", store.fileURL());
    EXPECT_EQ(std::get<Store::Loaded>(store.load(now)).state, state);

    state.enabled = false;
    store.save(state);
    // Renaming a new file onto the link would have replaced the link and left the real file out of
    // date.
    EXPECT_TRUE(is_symlink(symlink_status(store.fileURL())));
    EXPECT_EQ(EqualizerStateCodec::decode(contentsOf(kept)), state);
    EXPECT_THAT(folder.names(), ElementsAre("dotfiles", "state.json"));
    // Just the settings file itself, so nothing temporary is left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(kept.parent_path()), {}), 1);

    folder.write("dotfiles/lumaquintrel/state.json", "{");
    const auto rejected = std::get<Store::Rejected>(store.load(now));
    EXPECT_EQ(rejected.setAsideAt.parent_path(), kept.parent_path());
    // The rejected target has been moved, so the link leads nowhere at this moment; the save must
    // still write through it and bring the target back.
    store.save(state);
    EXPECT_TRUE(is_symlink(symlink_status(store.fileURL())));
    EXPECT_EQ(EqualizerStateCodec::decode(contentsOf(kept)), state);
}

TEST_F(SettingsFile, ARefusedFileThatCannotBeMovedStaysAndIsNeverOverwritten) {
    // Setting aside adds ".rejected-" and the time, 26 characters: 250 + 26 = 276, more than the
    // 255 bytes that common Linux file systems allow for a name.
    Store longNamed{folder.write(std::string(250, 's'), "hello")};
    EXPECT_THAT(std::get<Store::Unreadable>(longNamed.load(now)).reason,
                HasSubstr("(the file could not be set aside: "));
    // What could not be moved counts as unreadable, not as rejected, and that bars the save.
    EXPECT_THROW(longNamed.save(state), FileError);
    EXPECT_EQ(contentsOf(longNamed.fileURL()), "hello");
}

TEST_F(SettingsFile, ASaveThatIsRefusedOrKilledHalfWayLeavesTheOldFile) {
    store.save(state);
    const std::string old = contentsOf(store.fileURL());

    const auto saveWithLittleRoom = [&] {
        const rlimit noCore{0, 0};
        const rlimit room{1000, 1000};
        ::setrlimit(RLIMIT_CORE, &noCore);
        ::setrlimit(RLIMIT_FSIZE, &room);
        // The default action kills the process at the write that crosses 1,000 bytes, so no
        // clean-up code of the store gets to run.
        std::signal(SIGXFSZ, SIG_DFL);
        store.save(BuiltInPresets::defaultState());
    };
    EXPECT_EXIT(saveWithLittleRoom(), KilledBySignal(SIGXFSZ), "");
    // The active ID now names a preset that is not in the list; such a state is refused with the
    // old file still in place.
    state.activePresetId = newID;
    EXPECT_THROW(store.save(state), EqualizerStateError);
    EXPECT_EQ(contentsOf(store.fileURL()), old);
}

TEST_F(SettingsFile, Version4LosesItsRetiredPresetsButNoneOfTheUsers) {
    // Lacks the last two digits of a full ID; "03" and "06" complete it below.
    const std::string retired = "e1150000-0000-4000-8000-0000000000";
    state = stateWith({graphicPreset(1, "custom"), graphicPreset(2, "Custom"), graphicPreset(3, "Recommended")});
    state.presets[1].id = retired + "06";
    state.activePresetId = retired + "06";
    state.deviceProfiles = {{"a", "A", retired + "03", {}}, {"b", "B", testID(2), {}}};
    state.removedBuiltInPresetIds = {recommendedID};

    const EqualizerState migrated = migratedFrom(4);
    // The three presets from the old file all survive, with numbers where names would clash. The
    // built-in Recommended is back although the file listed it as removed.
    EXPECT_THAT(namesOf(migrated.presets), ElementsAre("Flat", "Recommended", "custom 2", "Custom 3", "Recommended 2"));
    // The two retired IDs lead to different places: the one ending in 06 to Recommended, the one
    // ending in 03 to Flat.
    EXPECT_EQ(migrated.activePresetId, recommendedID);
    EXPECT_EQ(migrated.presetIDForDevice("a"), flatID);
    EXPECT_EQ(migrated.presetIDForDevice("b"), testID(2));
}

TEST_F(SettingsFile, Version5LosesItsDraftAndVersion1IsAllGraphic) {
    state.setActivePresetID(recommendedID);
    // Changing a built-in preset creates a draft, and the next line binds a device to it, so two
    // references depend on a preset that the migration drops.
    state.setActivePreamp(-3);
    state.saveDeviceProfile(draftID, dac);

    const EqualizerState migrated = migratedFrom(5);
    EXPECT_EQ(migrated.draftPreset(), nullptr);
    // The fallback is Flat, not Recommended, from which the draft was made.
    EXPECT_EQ(migrated.activePresetId, flatID);
    EXPECT_EQ(migrated.deviceProfile("dac")->presetId, flatID);
    // Read as version 1, a preset counts as graphic whatever its mode, and Studio's bands do not
    // fit that from the first one on.
    EXPECT_EQ(refusalOf([&] { migratedFrom(1); }), "Preset " + studioID + " has invalid band data at index 0.");
}

}  // namespace
}  // namespace lq
