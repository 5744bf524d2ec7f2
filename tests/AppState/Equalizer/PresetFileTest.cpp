/*
 * Sends presets through export and import and checks what a foreign file may change in the state:
 * one new preset under a free ID and a cleaned, free name, and nothing else. The bytes come from
 * `exportData`, so each import test also depends on the export being readable. Refusals are
 * provoked by damaging one place of a good file at a time. The reader that fetches the bytes from
 * disk is tested on its own, without the fixture.
 */
#include "AppState/Equalizer/Files/EqualizerJson.h"
#include "AppState/Equalizer/Files/EqualizerPresetCodec.h"
#include "AppState/Equalizer/Files/PresetFileReader.h"
#include "AppState/Equalizer/StateFixture.h"
#include "Platform/Storage/FileError.h"
#include "Platform/Text/OutsideName.h"
#include "support/TemporaryFolder.h"

#include <sys/stat.h>

namespace lq {
namespace {

using testing::ElementsAre;
using PresetFile = StateFixture;
using EqualizerPresetCodec::exportData;

TEST_F(PresetFile, AnImportNeverDisplacesAPreset) {
    // The blank and the line break are trimmed on import, which makes the name clash with the
    // built-in Flat; the result is "Flat 2".
    const std::string bytes = exportData(parametricPreset(3, " Flat\n"));
    EXPECT_EQ(state.importPresetFile(bytes), newID);
    EXPECT_EQ(state.presets.back(), parametricPreset(3, "Flat 2"));
    // The same bytes again: their ID is now taken, so the second copy gets another one and the
    // name "Flat 3".
    EXPECT_NE(state.importPresetFile(bytes), newID);
    EXPECT_THAT(namesOf(state.savedPresets()), ElementsAre("Bass", "Studio", "Flat 2", "Flat 3"));
    EXPECT_EQ(state.activePresetId, flatID);
}

TEST_F(PresetFile, ANameFromAFileComesInOnOneLineAndCut) {
    for (const auto& [written, kept] : {
             std::pair<std::string, std::string>{"evil\nname", "evil name"},
             {"Warm\u202E3pm.json", "Warm3pm.json"},
             {std::string(100'000, 'n'), std::string(longestOutsideName, 'n')},
         }) {
        // Each case starts from a fresh copy, so no earlier import can take an ID or a name from a
        // later one.
        EqualizerState imported = state;
        const std::string id = imported.importPresetFile(exportData(graphicPreset(3, written)));
        EXPECT_EQ(findPreset(imported.presets, id)->name, kept);
    }
    // Nothing to see is no name.
    expectRefusal(Error::emptyPresetName(newID),
                  [] { (void)EqualizerPresetCodec::decodePreset(exportData(graphicPreset(3, "\u200F\u202E\u202C"))); });
}

TEST_F(PresetFile, OnlyTheUsersOwnAreExported) {
    // A built-in preset cannot be exported, nor can a copy that carries the draft's ID; a blank
    // name fails with an error of its own.
    expectRefusal(Error::invalidPresetFile(), [] { (void)exportData(BuiltInPresets::flat()); });
    expectRefusal(Error::invalidPresetFile(), [] { (void)exportData(BuiltInPresets::flat().copy(draftID, "Draft")); });
    expectRefusal(Error::emptyPresetName(newID), [] { (void)exportData(graphicPreset(3, " ")); });
}

TEST_F(PresetFile, AnythingButOneSoundPresetIsRefused) {
    struct Case {
        // One change to a good file: `value` is put where the JSON pointer `pointer` leads, and
        // `error` is what the import must then answer.
        Error error;
        const char* pointer;
        Json value;
    };
    const Json good = parseJson(exportData(parametricPreset(3, "Live")));
    // Complete, and bound to the one preset in the file, so its mere presence is what gets the
    // file refused.
    const Json profile{
        {"deviceUID", "a"}, {"deviceName", "A"}, {"presetId", newID}, {"lastSeen", "2025-01-31T09:30:15Z"}};
    // 1e39 fits a double but not a float, whose largest value is about 3.4e38, so it must be
    // caught without breaking the reading. The band index -1 stands for the preamp. Under schema
    // version 1 the same parametric bands no longer fit, hence the error at band 0.
    for (const auto& [error, pointer, value] : std::vector<Case>{
             {Error::unsupportedSchemaVersion(7), "", {{"schemaVersion", 7}}},
             {Error::invalidPresetFile(), "", "hello"},
             {Error::invalidPresetFile(), "/enabled", nullptr},
             {Error::invalidPresetFile(), "/presets/1", EqualizerJson::presetJson(graphicPreset(4, "Second"))},
             {Error::invalidPresetFile(), "/deviceProfiles/0", profile},
             {Error::invalidPresetFile(), "/activePresetId", flatID},
             // A gain that is a number, however far out, is wrong as a gain: the file is one preset all the same.
             {Error::invalidBand(newID, 0), "/presets/0/bands/0/gainDb", 1e39},
             {Error::invalidBand(newID, 3), "/presets/0/bands/3/gainDb", 1e308},
             {Error::invalidBand(newID, 3), "/presets/0/bands/3/gainDb", 13},
             {Error::invalidBand(newID, -1), "/presets/0/preampDb", -1e308},
             {Error::invalidPresetFile(), "/presets/0/bands/3/gainDb", "loud"},
             {Error::invalidBand(newID, 0), "/presets/0/autoGainComp", true},
             {Error::invalidBand(newID, 0), "/schemaVersion", 1},
         }) {
        SCOPED_TRACE(pointer);
        Json damaged = good;
        // An empty pointer means the root, so the whole document is replaced. An index one past
        // the end, as in /presets/1, makes the array longer by one.
        damaged[Json::json_pointer{pointer}] = value;
        expectRefusal(error, [&] { state.importPresetFile(damaged.dump()); });
    }
}

TEST(PresetFileReader, ReadsOnlyRegularFilesOfUpToOneMegabyte) {
    const TemporaryFolder folder;
    // 1,048,576 is 1024 × 1024 bytes: exactly that much is still read, one byte more is refused.
    EXPECT_EQ(PresetFileReader::read(folder.write("full", std::string(1'048'576, 'x'))).size(), 1'048'576);
    EXPECT_THROW((void)PresetFileReader::read(folder.write("over", std::string(1'048'577, 'x'))), PresetFileReadError);

    // An ordinary open for reading waits on a FIFO until somebody writes, so a reader that did not
    // guard against it would hang here.
    ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
    for (const char* name : {"fifo", ".", "missing"})
        EXPECT_THROW((void)PresetFileReader::read(folder / name), FileError) << name;
}

}  // namespace
}  // namespace lq
