#include "AppState/Equalizer/Files/EqualizerStateCodec.h"
#include "Lumaquintrel/App/ProgramTest.h"
#include "support/EqualizerFixtures.h"
#include "support/Server/PrivateDisplay.h"

#include <sys/stat.h>

namespace lq {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

/// The settings file as other programs and the disk treat it while the program runs; the shortcut makes the edits.
class ProgramSettingsFile : public ProgramTest {
protected:
    ProgramSettingsFile() {
        display.addTo(environment);
        // A launch notes the output's name as it is now, which it saves like any edit.
        EqualizerState state = stateAt1kHz(presetDB);
        state.deviceProfiles = {{PrivateSoundServer::speakers, "Old name", testID(1)}};
        storeState(state);
    }

    /// Until the launch has saved what it noted, so that the next save is the edit's.
    void settle(RunningProgram& program) {
        program.waitForLog("shortcut: registered");
        program.waitFor("the launch's save",
                        [&] { return storedState().deviceProfiles.at(0).deviceName != "Old name"; });
    }

    void turnOff(RunningProgram& program) {
        display.key("ctrl+alt+e");
        program.waitForLog("shortcut: pressed");
    }

    /// The contents of the files set aside beside the settings file.
    [[nodiscard]] std::vector<std::string> setAside() const {
        std::vector<std::string> contents;
        for (const auto& file : fs::directory_iterator(stateFile().parent_path())) {
            if (file.path().filename().string().starts_with("state.json.rejected-"))
                contents.push_back(file.is_fifo() ? "a FIFO" : contentsOf(file));
        }
        return contents;
    }

    PrivateDisplay display{loop};
    OutputRecorder speakers{server};
    TonePlayer player{server, {}};
};

TEST_F(ProgramSettingsFile, AFileReplacedWhileItRunsIsKeptAsideBeforeTheNextEditIsSaved) {
    RunningProgram program = launch();
    settle(program);
    ASSERT_TRUE(hears(speakers, presetDB));
    const std::string restored = EqualizerStateCodec::encode(stateAt1kHz(3));
    fs::rename(home.write("backup.json", restored), stateFile());

    turnOff(program);
    EXPECT_TRUE(hears(speakers, 0));
    program.waitForLog("Another program changed them");
    EXPECT_FALSE(storedState().enabled);
    EXPECT_THAT(setAside(), ElementsAre(restored));
    EXPECT_EQ(program.quit(SIGKILL), 128 + SIGKILL);

    RunningProgram next = launch();
    next.waitForLog("launch: finished");
    EXPECT_TRUE(hears(speakers, 0));
    EXPECT_EQ(next.quit(), 0);
}

TEST_F(ProgramSettingsFile, AnEditThatCouldNotBeSavedIsSavedOnceItCanBeWithoutAnotherEdit) {
    RunningProgram program = launch();
    settle(program);
    fs::remove(stateFile());
    fs::create_directories(stateFile() / "in the way");

    turnOff(program);
    program.waitForLog("notice: kind=settingsNotSaved");
    fs::remove_all(stateFile());
    program.waitForLog("notice: none");
    EXPECT_FALSE(storedState().enabled);
    EXPECT_EQ(program.quit(SIGKILL), 128 + SIGKILL);
    EXPECT_FALSE(storedState().enabled);
}

TEST_F(ProgramSettingsFile, APipeInItsPlaceIsSetAsideForRealAndTheEditsAreSaved) {
    fs::remove(stateFile());
    ASSERT_EQ(::mkfifo(stateFile().c_str(), 0600), 0);
    RunningProgram program = launch();
    program.waitForLog("notice: kind=settingsUnreadable");
    program.waitForLog("shortcut: registered");
    EXPECT_THAT(setAside(), ElementsAre("a FIFO"));

    turnOff(program);
    program.waitFor("the edit's save", [&] { return fs::is_regular_file(stateFile()) && !storedState().enabled; });
    EXPECT_THAT(program.log(), testing::Not(testing::HasSubstr("not being written to disk")));
    EXPECT_EQ(program.quit(), 0);
}

}  // namespace
}  // namespace lq
