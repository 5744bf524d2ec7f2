#include "Lumaquintrel/App/ProgramTest.h"
#include "Platform/Runtime/FileDescriptor.h"
#include "support/Server/PrivateDisplay.h"

#include <fcntl.h>
#include <sys/file.h>

namespace lq {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

/// Two copies of the program would each equalize what the other already had.
class ProgramCopies : public ProgramTest {
protected:
    ProgramCopies() { display.addTo(environment); }

    [[nodiscard]] fs::path folder() const { return stateFile().parent_path(); }

    PrivateDisplay display{loop};
    OutputRecorder speakers{server};
    TonePlayer player{server, {}};
};

TEST_F(ProgramCopies, WhereTheLockCannotBeTakenASecondLaunchStillBringsTheFirstForward) {
    fs::create_directories(folder() / "instance.lock");
    RunningProgram first = launch();
    ASSERT_TRUE(hears(speakers, presetDB));

    EXPECT_EQ(launch().waitForExit(), 0);
    first.waitForLog("studio: shown");
    EXPECT_TRUE(hears(speakers, presetDB));
    EXPECT_EQ(first.quit(), 0);
}

TEST_F(ProgramCopies, ASecondCopyThatCannotReachTheFirstLeavesItTheSoundAndTheShortcut) {
    fs::create_directories(folder() / "instance.lock");
    RunningProgram first = launch();
    first.waitForLog("shortcut: registered");
    ASSERT_TRUE(hears(speakers, presetDB));
    fs::remove(folder() / "instance.reopen");

    RunningProgram second = launch();
    second.waitForLog("builds no path");
    EXPECT_TRUE(hears(speakers, presetDB));
    display.key("ctrl+alt+e");
    first.waitForLog("shortcut: pressed");
    EXPECT_TRUE(hears(speakers, 0)) << "the second copy equalizes";

    EXPECT_THAT(second.log(), AllOf(HasSubstr("notice: kind=audioFailure detail=Another copy of Lumaquintrel is "
                                              "already equalizing your sound"),
                                    Not(HasSubstr("Another app"))));
    EXPECT_EQ(second.quit(), 0);
    display.key("ctrl+alt+e");
    first.waitForLog("shortcut: pressed");
    EXPECT_TRUE(hears(speakers, presetDB));
    EXPECT_EQ(first.quit(), 0);
}

TEST_F(ProgramCopies, NoNeighbourCanKeepItFromStartingAndNoLinkedFileIsTouched) {
    // As earlier versions left them: a folder and a lock file that everyone may open, and a neighbour who holds it.
    const fs::path lock = home.write(folder() / "instance.lock", "");
    fs::permissions(folder(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(lock,
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
    const FileDescriptor neighbour{::open(lock.c_str(), O_RDONLY | O_CLOEXEC)};
    ASSERT_EQ(::flock(neighbour.get(), LOCK_EX | LOCK_NB), 0);
    {
        RunningProgram program = launch();
        EXPECT_TRUE(hears(speakers, presetDB));
        EXPECT_EQ(fs::status(folder()).permissions(), fs::perms::owner_all);
        EXPECT_EQ(fs::status(lock).permissions(), fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_EQ(program.quit(), 0);
    }

    const fs::path victim = home.write("victim", "precious");
    fs::remove(lock);
    fs::create_symlink(victim, lock);
    RunningProgram program = launch();
    EXPECT_TRUE(hears(speakers, presetDB));
    EXPECT_EQ(contentsOf(victim), "precious");
    EXPECT_EQ(program.quit(), 0);
}

}  // namespace
}  // namespace lq
