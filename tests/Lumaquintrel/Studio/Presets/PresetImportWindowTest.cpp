#include "AppState/Equalizer/BuiltInPresets.h"
#include "AppState/Equalizer/Files/PresetFileReader.h"
#include "Platform/Storage/Files.h"
#include "support/EqualizerFixtures.h"
#include "support/Studio/StudioTest.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>

#include <fstream>

namespace lq {
namespace {

/// A list of filters in the format that correction tools write. At 1 kHz it is heard 2 dB down and 8 dB up; the
/// shelf lies far below, and the filter that is off is never heard.
constexpr std::string_view filterList = "Preamp: -2.0 dB\n"
                                        "Filter 1: ON PK Fc 1000 Hz Gain 8.0 dB Q 1.00\n"
                                        "Filter 2: ON LSC Fc 40 Hz Gain -1.5 dB Q 0.70\n"
                                        "Filter 3: OFF PK Fc 3000 Hz Gain 4.0 dB Q 2.00\n";

class PresetImport : public StudioTest {
protected:
    PresetImport() {
        host.setAccessibility({.reducesMotion = true});
        EqualizerPreset lift = BuiltInPresets::flat().copy(testID(1), "Lift");
        lift.bands[5].gainDb = 6;
        lift.autoGainComp = false;
        storeState(stateWith({lift}));
        player.play(tone);
        open(StudioPage::presets);
    }

    std::filesystem::path write(const std::string& name, std::string_view bytes) {
        std::filesystem::path file = home / "files" / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream{file, std::ios::binary} << bytes;
        return file;
    }

    static QFileDialog* fileDialog() {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<QFileDialog*>(widget); dialog && dialog->isVisible())
                return dialog;
        }
        return nullptr;
    }

    /// Picks the file in the dialog that `opening` opens, as a user types its path; none cancels.
    void choose(const std::optional<std::filesystem::path>& file, const QString& opening = "importPreset") {
        click(opening);
        ASSERT_TRUE(waitUntil([] { return fileDialog() != nullptr; }));
        QFileDialog* dialog = fileDialog();
        if (file) {
            auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
            ASSERT_TRUE(name);
            name->setText(QString::fromStdString(file->string()));
            QTest::keyClick(name, Qt::Key_Return);
        } else {
            dialog->reject();
        }
        ASSERT_TRUE(waitUntil([] { return !fileDialog(); }));
        settle();
    }

    std::vector<std::string> presetIDs() {
        std::vector<std::string> ids;
        for (const EqualizerPreset& preset : audio().curve().presets())
            ids.push_back(preset.id);
        return ids;
    }

    static QString row(const std::string& id) { return QString::fromStdString("preset:" + id + "/auditionRow"); }
    QString notice() { return find("presetsNotice") ? item("presetsNotice").property("spokenText").toString() : ""; }

    /// The preset that the import added, which the list shows as chosen, without playing it.
    std::string expectChosenButNotPlaying(const std::vector<std::string>& before, double heardBefore) {
        std::string added;
        for (const std::string& id : presetIDs()) {
            if (std::ranges::find(before, id) == before.end())
                added = id;
        }
        EXPECT_FALSE(added.empty());
        EXPECT_NE(audio().curve().selectedPresetID(), added);
        EXPECT_NEAR(heardDB(speakers), heardBefore, 0.05);
        if (!added.empty()) {
            EXPECT_TRUE(item(row(added)).property("isHighlighted").toBool());
        }
        EXPECT_TRUE(findPreset(storedState().presets, added));
        return added;
    }
};

TEST_F(PresetImport, AnExportedPresetComesBackUnderANewIdentifierAndPlaysAsItDidBefore) {
    const double before = heardDB(speakers);
    const auto ids = presetIDs();
    int imports = 0;
    const Subscription counting = audio().onFeatureUsed.connect(
        [&](UsageFeature feature) { imports += static_cast<int>(feature == UsageFeature::importPreset); });
    // Its own identifier is taken, by the preset it was exported from.
    choose(write("Lift.JSON", audio().curve().exportPreset(testID(1))));
    EXPECT_EQ(notice(), "");
    EXPECT_EQ(imports, 1);
    const std::string added = expectChosenButNotPlaying(ids, before);
    EXPECT_NE(added, testID(1));

    doubleClick(at(row(added)));
    EXPECT_EQ(audio().curve().selectedPresetID(), added);
    EXPECT_NEAR(heardDB(speakers), 6, 0.1);
}

TEST_F(PresetImport, AnyOtherFileIsReadAsAListOfFiltersAndSoundsAsItsFiltersSay) {
    for (const std::string name : {"Studio monitors.txt", "Studio monitors"}) {
        SCOPED_TRACE(name);
        const double before = heardDB(speakers);
        const auto ids = presetIDs();
        choose(write(name, filterList));
        const std::string added = expectChosenButNotPlaying(ids, before);
        EXPECT_EQ(audio().curve().presetName(added).substr(0, 15), "Studio monitors");

        doubleClick(at(row(added)));
        // From the filters' biquads at 48 kHz (peak and low shelf of the usual cookbook), summed with the preamp: at
        // 3 kHz a high shelf would give −2.45, a peak of Q 2 −1.70, and the filter that is off 4 more.
        const struct {
            Tone tone;
            double expectedDB;
        } tones[] = {{tone, -2 + 8}, {{.frequency = 3000, .amplitude = 0.1}, -0.95}, {{25, 0.1}, -3.29}};
        for (const auto& [played, expectedDB] : tones) {
            player.play(played);
            EXPECT_NEAR(heardDB(speakers, played), expectedDB, 0.15) << played.frequency << " Hz";
        }
        player.play(tone);
        audio().curve().selectPreset(BuiltInPresets::flatPresetID);
        settle();
    }
}

TEST_F(PresetImport, ARefusedFileIsToldOfAndChangesNothing) {
    const std::string padded = std::string{filterList} + std::string(PresetFileReader::maximumByteCount, '\n');
    const struct {
        std::string name;
        std::string bytes;
        std::string detail;
    } cases[] = {
        {"broken.json", "hello", ""},
        {"notes.txt", "Nothing here is a filter.\n", ""},
        {"huge.txt", padded.substr(0, PresetFileReader::maximumByteCount + 1), PresetFileReadError::tooLarge().what()},
    };
    for (const auto& [name, bytes, detail] : cases) {
        SCOPED_TRACE(name);
        settle();
        const std::string stored = readFile(stateFile(), 1 << 20);
        const auto ids = presetIDs();
        choose(write(name, bytes));
        EXPECT_TRUE(notice().startsWith(QString::fromStdString("Couldn’t import “" + name + "”. ")));
        if (!detail.empty()) {
            EXPECT_TRUE(notice().endsWith(QString::fromStdString(detail)));
        }
        EXPECT_EQ(item("presetsNotice/stripAction").property("text"), "Import Another File…");
        EXPECT_EQ(presetIDs(), ids);
        settle();
        EXPECT_EQ(readFile(stateFile(), 1 << 20), stored);
    }

    screenshot("presets-import-refused");

    // Cancelling the next try keeps the notice; a file that is read clears it, even one of exactly the limit.
    const QString refusal = notice();
    choose(std::nullopt, "presetsNotice/stripAction");
    EXPECT_EQ(notice(), refusal);
    const auto ids = presetIDs();
    choose(write("limit.txt", padded.substr(0, PresetFileReader::maximumByteCount)), "presetsNotice/stripAction");
    EXPECT_EQ(notice(), "");
    EXPECT_EQ(presetIDs().size(), ids.size() + 1);
}

}  // namespace
}  // namespace lq
