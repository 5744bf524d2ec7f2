/*
 * Launches copies of the program against one private sound server and display, and checks that
 * only one of them equalizes the tone. The tests put a directory where the lock file belongs,
 * remove the pipe or give the folder to another owner, so that the copies have fewer ways to find
 * each other. What the speakers play is the main evidence: presetDB means one equalizer is in the
 * path, 0 dB none. Waits on a copy's log come before steps that rely on how far it has got,
 * because the copies run as processes of their own.
 */
#include "Lumaquintrel/App/ProgramTest.h"
#include "Platform/Runtime/FileDescriptor.h"
#include "support/Server/PrivateDisplay.h"

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <set>

namespace lq {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

/// Two copies of the program would each equalize what the other already had.
class ProgramCopies : public ProgramTest {
protected:
    // The members are built before this body runs, so the display exists when its settings go into
    // the environment. Launches come later, in the tests, and find it there.
    ProgramCopies() { display.addTo(environment); }

    [[nodiscard]] fs::path folder() const { return stateFile().parent_path(); }

    /// Three copies launched one right after another, as a double click beside a start at login might.
    std::array<RunningProgram, 3> launchThreeAtOnce() { return {launch(), launch(), launch()}; }

    /// The processes with a path of their own on the server: those whose clients have an equalizer's filter node.
    [[nodiscard]] std::set<std::string> equalizingProcesses() {
        // While objects come and go the tool prints the changes after the whole, which is then dumped again.
        nlohmann::json objects;
        // With exceptions off, a dump followed by further output parses to a discarded value, so
        // the tool is run again instead of the test ending on a parse error.
        server.waitFor("a dump of the server in one piece", [&] {
            objects = nlohmann::json::parse(server.run({"pw-dump", "--no-colors"}), nullptr, false);
            return !objects.is_discarded();
        });
        // Gives a property as text whether the dump holds it as a string or a number, so that a
        // client.id of 42 or "42" finds the same key. A missing property gives an empty string.
        const auto property = [](const nlohmann::json& object, const char* key) {
            const nlohmann::json props =
                object.value("info", nlohmann::json::object()).value("props", nlohmann::json::object());
            return props.contains(key) ? (props[key].is_string() ? props[key].get<std::string>() : props[key].dump())
                                       : std::string();
        };
        const auto isA = [](const nlohmann::json& object, const std::string& type) {
            return object.value("type", "") == "PipeWire:Interface:" + type;
        };
        // The clients are gathered in a pass of their own, since a node may stand before its
        // client in the dump. Client 42 of process 1234 gives "42" -> "1234", and a node with
        // client.id 42 then counts for process 1234.
        std::map<std::string, std::string> processOfClient;
        for (const auto& object : objects) {
            if (isA(object, "Client"))
                processOfClient[std::to_string(object.value("id", 0))] = property(object, "application.process.id");
        }
        // A set, so a process with several such nodes counts once. A node whose client is not in
        // the dump adds an empty name, which makes a comparison with real process ids fail.
        std::set<std::string> processes;
        for (const auto& object : objects) {
            if (isA(object, "Node") && property(object, "media.role") == "DSP")
                processes.insert(processOfClient[property(object, "client.id")]);
        }
        return processes;
    }

    PrivateDisplay display{loop};
    OutputRecorder speakers{server};
    TonePlayer player{server, {}};
};

// The directory under the lock's name is what keeps the lock from being taken. The second launch
// must still end with status 0 and make the first show its Studio.
TEST_F(ProgramCopies, WhereTheLockCannotBeTakenASecondLaunchStillBringsTheFirstForward) {
    fs::create_directories(folder() / "instance.lock");
    RunningProgram first = launch();
    ASSERT_TRUE(hears(speakers, presetDB));

    EXPECT_EQ(launch().waitForExit(), 0);
    first.waitForLog("studio: shown");
    // Two equalizers in a row would take 9 dB off twice and give -18 dB, far outside the 0.1 dB
    // that hears() allows.
    EXPECT_TRUE(hears(speakers, presetDB));
    EXPECT_EQ(first.quit(), 0);
}

TEST_F(ProgramCopies, ACopyThatRunsWithoutTheLockIsFoundByOneThatTakesItLater) {
    fs::create_directories(folder() / "instance.lock");
    RunningProgram first = launch();
    first.waitForLog("shortcut: registered");
    ASSERT_TRUE(hears(speakers, presetDB));
    // Removed only once the first copy has registered its shortcut and is heard. From here on a
    // later copy can take the lock, while the first runs on without it.
    fs::remove(folder() / "instance.lock");

    EXPECT_EQ(launch().waitForExit(), 0) << "asked the first to come forward";
    first.waitForLog("studio: shown");

    // Nor does one that cannot reach it build a path of its own, although it holds the lock.
    fs::remove(folder() / "instance.reopen");
    RunningProgram second = launch();
    second.waitForLog("builds no path");
    EXPECT_TRUE(hears(speakers, presetDB));
    EXPECT_THAT(second.log(), Not(HasSubstr("Another app")));
    EXPECT_EQ(second.quit(), 0);
    // The second copy's exit must not take down the path that the first one built.
    EXPECT_TRUE(hears(speakers, presetDB));
    EXPECT_EQ(first.quit(), 0);
}

TEST_F(ProgramCopies, OfCopiesStartedAtTheSameMomentOneRunsAndTheOthersBringItForward) {
    fs::create_directories(folder() / "instance.lock");
    // Which copy wins depends on timing, so the race is run several times. The directory stays in
    // place for every round.
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        std::array copies = launchThreeAtOnce();
        for (RunningProgram& copy : copies) {
            // A copy that hands over exits without finishing its launch, and the one that stays
            // never exits by itself here, so either outcome ends the wait. Counting before all
            // three have settled could find more than one running.
            copy.waitFor("it hands over or finishes its launch",
                         [&] { return !copy.isRunning() || copy.log().find("launch: finished") != std::string::npos; });
        }
        EXPECT_EQ(std::ranges::count_if(copies, [](RunningProgram& copy) { return copy.isRunning(); }), 1);
        for (RunningProgram& copy : copies)
            EXPECT_EQ(copy.isRunning() ? copy.quit() : copy.waitForExit(), 0);
    }
}

TEST_F(ProgramCopies, OfCopiesStartedInTheSameInstantWithNeitherLockNorPipeExactlyOneTapsTheSound) {
    // Another user's folder: no lock can be taken in it and no pipe asked, so only the server tells one copy of
    // another.
    fs::create_directories(folder());
    // Giving a folder away needs privileges. Without them the test stops here, as the copies would
    // then find a folder of their own and prove nothing.
    ASSERT_EQ(::chown(folder().c_str(), 65534, 65534), 0);
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        // Unlike the copies that can hand over, all three finish their launch and keep running
        // here, so each is waited for in the same way and each is quit at the end.
        std::array copies = launchThreeAtOnce();
        for (RunningProgram& copy : copies)
            copy.waitForLog("launch: finished");

        std::set<std::string> keepers;
        for (const RunningProgram& copy : copies) {
            const bool keepsTheSound = copy.log().find("builds no path") == std::string::npos;
            if (keepsTheSound)
                keepers.insert(std::to_string(copy.pid()));
            // The shortcut goes with the sound: the copy that keeps the path registers it, and a
            // copy that builds no path must not.
            EXPECT_EQ(copy.log().find("shortcut: registered") != std::string::npos, keepsTheSound);
        }
        EXPECT_EQ(keepers.size(), 1U);
        // The logs say what each copy believes, the server what is really there. Both sets hold
        // process ids as text, so one keeper with pid 1234 needs exactly {"1234"} from the dump.
        EXPECT_EQ(equalizingProcesses(), keepers);
        EXPECT_TRUE(hears(speakers, presetDB));
        for (RunningProgram& copy : copies)
            EXPECT_EQ(copy.quit(), 0);
    }
}

TEST_F(ProgramCopies, APipeInAnotherUsersFolderCannotStopTheStart) {
    // The neighbour's folder, with a pipe that the neighbour listens on.
    const fs::path pipe = folder() / "instance.reopen";
    fs::create_directories(folder());
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    ASSERT_EQ(::chown(pipe.c_str(), 65534, 65534), 0);
    ASSERT_EQ(::chown(folder().c_str(), 65534, 65534), 0);
    // O_NONBLOCK lets the open return although nobody writes yet. Holding the reading end means
    // that a launch which did write to this pipe would find a listener and could take it for a
    // running copy.
    const FileDescriptor neighbour{::open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    ASSERT_TRUE(neighbour);

    RunningProgram program = launch();
    EXPECT_TRUE(hears(speakers, presetDB));
    // The launch must not have treated the pipe's listener as a copy of the program. It starts and
    // equalizes as if it were alone.
    EXPECT_THAT(program.log(), Not(HasSubstr("asked to come forward")));
    EXPECT_EQ(program.quit(), 0);
}

TEST_F(ProgramCopies, ASecondCopyThatCannotReachTheFirstLeavesItTheSoundAndTheShortcut) {
    fs::create_directories(folder() / "instance.lock");
    RunningProgram first = launch();
    first.waitForLog("shortcut: registered");
    ASSERT_TRUE(hears(speakers, presetDB));
    // Removing a file that is not there yet is no error, so the waits above matter: a pipe made
    // after this line would let the second copy reach the first.
    fs::remove(folder() / "instance.reopen");

    RunningProgram second = launch();
    second.waitForLog("builds no path");
    EXPECT_TRUE(hears(speakers, presetDB));
    // One press switches the first copy's equalizer off. The tone must then be at its own level, 0
    // dB; if the second copy had a path too, its preset would still be heard.
    display.key("ctrl+alt+e");
    first.waitForLog("shortcut: pressed");
    EXPECT_TRUE(hears(speakers, 0)) << "the second copy equalizes";

    EXPECT_THAT(second.log(), AllOf(HasSubstr("notice: kind=audioFailure detail=Another copy of Lumaquintrel is "
                                              "already equalizing your sound"),
                                    Not(HasSubstr("Another app"))));
    EXPECT_EQ(second.quit(), 0);
    // With the second copy gone, the next press switches the equalizer on again, so the shortcut
    // stayed with the first copy throughout.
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
    // The lock belongs to this open descriptor, and a read-only one is enough to hold it. It is
    // held while the program starts, which must neither wait for it nor give up.
    ASSERT_EQ(::flock(neighbour.get(), LOCK_EX | LOCK_NB), 0);
    {
        RunningProgram program = launch();
        EXPECT_TRUE(hears(speakers, presetDB));
        // The launch itself narrows the folder to its owner, and the lock file to reading and
        // writing by its owner.
        EXPECT_EQ(fs::status(folder()).permissions(), fs::perms::owner_all);
        EXPECT_EQ(fs::status(lock).permissions(), fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_EQ(program.quit(), 0);
    }

    const fs::path victim = home.write("victim", "precious");
    fs::remove(lock);
    // The lock's name now leads to a file with contents. They must survive the launch, so the
    // program may neither empty nor write what the link points to.
    fs::create_symlink(victim, lock);
    RunningProgram program = launch();
    EXPECT_TRUE(hears(speakers, presetDB));
    EXPECT_EQ(contentsOf(victim), "precious");
    EXPECT_EQ(program.quit(), 0);
}

}  // namespace
}  // namespace lq
