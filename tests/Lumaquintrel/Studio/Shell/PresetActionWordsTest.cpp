/*
 * Checks the file name, the file and the sentences that go with a preset's actions, without
 * opening a window. The names and sentences come from static functions, so plain strings go in and
 * are compared with what comes out.
 */
#include "Lumaquintrel/Studio/Shell/PresetActions/PresetExportDocument.h"
#include "Lumaquintrel/Studio/Shell/PresetActions/StudioPresetActionModel.h"
#include "Platform/Storage/FileError.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace lq {
namespace {

TEST(PresetExport, TheFileNameIsOneNameThatLeavesRoomForItsExtension) {
    // Slashes and colons become a dash, a run of them just one, and none is left at the ends.
    // Control characters vanish without a space, while other letters stay. A name with nothing
    // usable left becomes Preset.
    const std::pair<std::string, std::string> cases[] = {
        {"Rock/Pop: Live", "Rock-Pop- Live"},
        {"a//b", "a-b"},
        {"/:", "Preset"},
        {"Warm", "Warm"},
        {"", "Preset"},
        {"..", "Preset"},
        {"Line\nbreak\ttab\x7F\u0085end", "Linebreaktabend"},
        // NOLINTNEXTLINE(misc-misleading-bidirectional): a name that turns text around is what this case is about
        {"\u202E\u00E9 caf\u00E9", "\u202E\u00E9 caf\u00E9"},
        {"\x1B[31m/", "[31m"},
    };
    for (const auto& [name, file] : cases)
        EXPECT_EQ(StudioPresetActionModel::exportFileName(name), file) << name;

    // 249 bytes of "a" and a two-byte letter would be 251: the letter goes whole, not half of it.
    const std::string stem = StudioPresetActionModel::exportFileName(std::string(249, 'a') + "é" + "tail");
    EXPECT_EQ(stem, std::string(249, 'a'));
    EXPECT_LE((stem + ".json").size(), 255U);
    // The slashes go before the length is measured, or they would use up room. After 200 bytes of
    // x, 50 of the 250 remain: six flags take 48, and a seventh would need 56.
    const std::string flags =
        StudioPresetActionModel::exportFileName(std::string(100, '/') + std::string(200, 'x') + "🇫🇷🇫🇷🇫🇷🇫🇷🇫🇷🇫🇷🇫🇷🇫🇷🇫🇷🇫🇷");
    EXPECT_EQ(flags.size(), 200U + 6 * 8);  // A flag is two letters of four bytes each.
}

TEST(PresetExport, TheDocumentWritesItsBytesAndReadsAFolderAsNothing) {
    const TemporaryFolder folder;
    // The length is given because the text holds a NUL, at which a plain C string would end.
    const PresetExportDocument document{std::string{"{\"preset\": \0 }", 14}};
    document.write(folder.path() / "Warm.json");
    std::ifstream file(folder.path() / "Warm.json", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>{file}, {}), document.data);
    EXPECT_EQ(PresetExportDocument::read(folder.path() / "Warm.json"), document);
    EXPECT_EQ(PresetExportDocument::read(folder.path()).data, "");
    EXPECT_EQ(PresetExportDocument::read(folder.path() / "missing").data, "");
    // Reading forgives a missing path, but writing throws and does not create the folder.
    EXPECT_THROW(document.write(folder.path() / "missing" / "Warm.json"), FileError);
}

TEST(PresetActionWords, TheDraftAndADeletionAreExplained) {
    EXPECT_EQ(
        StudioPresetActionModel::draftCopyExplanation("Bright"),
        "An edited copy of Bright, kept between launches. Save As… makes it a preset of your own; Revert throws it "
        "away.");
    // Without a name the sentence drops its "of" part and does not quote an empty one.
    EXPECT_EQ(StudioPresetActionModel::draftCopyExplanation(std::nullopt),
              "An edited copy, kept between launches. Save As… makes it a preset of your own; Revert throws it away.");
    EXPECT_EQ(StudioPresetActionModel::deleteConfirmationMessage({.name = "Warm"}),
              "Any output assigned to Warm will use Flat instead.");
    // Only a built-in preset can be restored, so only its message mentions the way back.
    EXPECT_EQ(StudioPresetActionModel::deleteConfirmationMessage({.name = "Recommended", .builtIn = true}),
              "Any output assigned to Recommended will use Flat instead. You can bring the built-in presets back with "
              "Restore Built-ins on the Presets page.");
}

}  // namespace
}  // namespace lq
