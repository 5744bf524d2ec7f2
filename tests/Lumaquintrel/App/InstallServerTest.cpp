#include "Lumaquintrel/App/ProgramTest.h"
#include "Platform/Desktop/DesktopEntry.h"
#include "Platform/Runtime/ApplicationIdentity.h"

namespace lq {
namespace {

namespace fs = std::filesystem;

class ProgramInstall : public ProgramTest {
protected:
    /// Runs a command to its end, and gives its exit status.
    int run(const std::vector<std::string>& command) {
        ChildProcess process(command, {.output = home / "run.log", .errors = home / "run.log"});
        if (!loop.runUntil([&] { return process.exitStatus().has_value(); }, PrivateSoundServer::patience))
            throw std::runtime_error(command.front() + " did not end");
        return *process.exitStatus();
    }
};

TEST_F(ProgramInstall, TheInstalledApplicationRunsFromTheUsersHomeWithoutTheBuildTree) {
    const fs::path prefix = home / "Apps & Other Things" / ".local";
    ASSERT_EQ(run({CMAKE_PROGRAM, "--install", BUILD_TREE, "--prefix", prefix}), 0) << contentsOf(home / "run.log");

    const fs::path program = prefix / "lib/Lumaquintrel.app/bin/lumaquintrel";
    const std::string id(applicationIdentifier);
    const DesktopEntry entry = readDesktopEntry(prefix / "share/applications" / (id + ".desktop"), id);
    EXPECT_EQ(entry.name, "Lumaquintrel");
    EXPECT_EQ(entry.commandLine, "\"" + program.native() + "\"");
    EXPECT_EQ(entry.icon, id);
    EXPECT_TRUE(fs::exists(prefix / "share/icons/hicolor/scalable/apps" / (id + ".svg")));
    EXPECT_EQ(fs::read_symlink(prefix / "bin/lumaquintrel"), program);

    // The build tree is hidden from the program by an empty folder laid over it. A user who is not root may only
    // do that in a user namespace of their own.
    if (run({"unshare", "--map-root-user", "--mount", "true"}) != 0)
        GTEST_SKIP() << "this user cannot hide the build tree";
    executable = "unshare";
    RunningProgram installed = launch({"--map-root-user", "--mount", "sh", "-c",
                                       R"(mount -t tmpfs none "$0" && exec "$1")", BUILD_TREE, program.native()});
    OutputRecorder speakers(server);
    const TonePlayer player(server, {});
    EXPECT_TRUE(hears(speakers, presetDB));
    EXPECT_EQ(installed.quit(), 0);
}

}  // namespace
}  // namespace lq
