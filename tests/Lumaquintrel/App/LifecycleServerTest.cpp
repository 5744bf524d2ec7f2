/*
 * Starts and ends the real program as a child process while a tone plays on a private sound
 * server, and judges each launch by the recorded level, the player's links, the log and the files
 * left behind. The stored preset makes the program audible: presetDB means that its equalizer is
 * at work, 0 dB that the tone arrives unchanged. Settings and environment are read at launch, so
 * each test prepares them before it calls launch().
 */
#include "AppState/Rules/Launch/SingleInstanceLock.h"
#include "AppState/Rules/Status/StudioNoticeCopy.h"
#include "Lumaquintrel/App/ProgramTest.h"
#include "Platform/Desktop/LoginItem.h"
#include "support/EqualizerFixtures.h"

namespace lq {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class ProgramLifecycle : public ProgramTest {
protected:
    // Recorder and player live as long as the fixture, so the same tone plays on through each
    // launch and quit of a test.
    OutputRecorder speakers{server};
    TonePlayer player{server, {}};
};

TEST_F(ProgramLifecycle, NothingIsCapturedBeforeTheAgreement) {
    preferences().remove("license.v1.acceptedVersion");
    RunningProgram program = launch();
    program.waitForLog("launch: finished");

    // A level of 0 dB alone could also come from a flat equalizer; the link straight to the
    // speakers shows that nothing sits in between.
    EXPECT_TRUE(hears(speakers, 0));
    EXPECT_THAT(server.linkedNodes(player.nodeName()), ElementsAre(PrivateSoundServer::speakers));
    EXPECT_EQ(program.quit(), 0);
}

TEST_F(ProgramLifecycle, HoweverItEndsTheSoundIsBackToNormal) {
    environment["QT_QPA_PLATFORM"] = "";  // It also finds its way without being told that there is no display.
    // A process killed by a signal is reported as 128 plus its number, so SIGKILL gives 137, while
    // the two signals it can handle must end in a clean 0.
    for (const auto& [signal, exitStatus] : {std::pair{SIGKILL, 128 + SIGKILL}, {SIGTERM, 0}, {SIGINT, 0}}) {
        SCOPED_TRACE(strsignal(signal));
        RunningProgram program = launch();
        // From the second turn on, this also shows that a launch works after the previous ending,
        // SIGKILL included.
        ASSERT_TRUE(hears(speakers, presetDB));
        EXPECT_EQ(program.quit(signal), exitStatus);
        EXPECT_TRUE(hears(speakers, 0));
        EXPECT_THAT(server.linkedNodes(player.nodeName()), ElementsAre(PrivateSoundServer::speakers));
    }
}

TEST_F(ProgramLifecycle, AChangeThatStillWaitsToBeSavedSurvivesSigterm) {
    // A launch notes that the output was seen, which is saved half a second later like any edit.
    EqualizerState state = stateAt1kHz(presetDB);
    // The profile has the speakers' identifier but an outdated name, so the launch has something
    // to change: "Old name" becomes "Speakers".
    state.deviceProfiles = {{PrivateSoundServer::speakers, "Old name", testID(1)}};
    storeState(state);
    RunningProgram program = launch();
    program.waitForLog("launch: finished");

    EXPECT_EQ(program.quit(), 0);
    EXPECT_EQ(storedState().deviceProfiles.at(0).deviceName, "Speakers");
}

TEST_F(ProgramLifecycle, ADamagedSettingsFileIsSetAside) {
    // Cut off inside a key, so it cannot be parsed as JSON.
    const std::string damaged = R"({"schemaVersion":6,"enab)";
    home.write(stateFile(), damaged);
    RunningProgram program = launch();
    program.waitForLog("notice: kind=settingsUnreadable");
    EXPECT_EQ(program.quit(), 0);

    std::vector<std::string> setAside;
    for (const auto& file : std::filesystem::directory_iterator(stateFile().parent_path())) {
        if (file.path().filename().string().starts_with("state.json.rejected-"))
            setAside.push_back(contentsOf(file));
    }
    // Exactly one file, holding the damaged text byte for byte.
    EXPECT_THAT(setAside, ElementsAre(damaged));
}

TEST_F(ProgramLifecycle, ANewerSettingsFileIsLeftUntouched) {
    const std::string newer = R"({"schemaVersion":99,"colour":"mauve"})";
    home.write(stateFile(), newer);
    RunningProgram program = launch();
    program.waitForLog(std::string(StudioNoticeCopy::newerSettingsDetail));
    program.waitForLog("launch: finished");

    EXPECT_EQ(program.quit(), 0);
    // Compares the raw text, so even a rewrite that kept both values but changed the spacing would
    // fail.
    EXPECT_EQ(contentsOf(stateFile()), newer);
}

TEST_F(ProgramLifecycle, ASecondLaunchOpensTheFirstOnesStudioAndExits) {
    // Without a tray only a start by the login item leaves the Studio closed.
    RunningProgram first = launch({std::string(LoginItem::startArgument)});
    ASSERT_TRUE(hears(speakers, presetDB));
    EXPECT_THAT(first.log(), Not(HasSubstr("studio: shown")));

    for (int again = 0; again < 2; ++again) {
        EXPECT_EQ(launch().waitForExit(), 0);
        first.waitForLog("studio: shown");
    }
    EXPECT_TRUE(hears(speakers, presetDB));
    EXPECT_THAT(first.log(), Not(HasSubstr(".qml")));
    EXPECT_EQ(first.quit(), 0);
}

TEST_F(ProgramLifecycle, ASecondLaunchGivesUpOnACopyThatDoesNotAnswer) {
    std::filesystem::permissions(stateFile().parent_path(), std::filesystem::perms::owner_all);
    // The test holds the lock under its own process ID: the owner is alive but never responds. It
    // must stay in scope until the second launch has exited.
    const auto held = SingleInstanceLock::acquire(stateFile().parent_path() / "instance.lock", getpid());
    ASSERT_TRUE(std::holds_alternative<SingleInstanceLock>(held));
    RunningProgram second = launch();
    EXPECT_EQ(second.waitForExit(), 0);
    EXPECT_THAT(second.log(), HasSubstr("does not answer"));
}

TEST_F(ProgramLifecycle, ItRunsWhereNeitherLockNorSettingsCanBeKept) {
    // An empty regular file stands where the data folder should be, so no folder can be created
    // beneath it.
    environment["XDG_DATA_HOME"] = home.write("not-a-folder", "");
    RunningProgram program = launch();
    program.waitForLog("launch: finished");
    EXPECT_THAT(server.linkedNodes(player.nodeName()), testing::Contains(HasSubstr("Lumaquintrel")));
    EXPECT_EQ(program.quit(), 0);
}

}  // namespace
}  // namespace lq
