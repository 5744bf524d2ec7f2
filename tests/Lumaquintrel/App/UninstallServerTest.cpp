#include "Lumaquintrel/App/ProgramTest.h"
#include "Platform/Runtime/EventLoop.h"
#include "Platform/Runtime/FileDescriptor.h"
#include "support/Server/ChildProcess.h"
#include "support/Server/PrivateDisplay.h"
#include "support/TemporaryFolder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/syscall.h>

#include <fstream>
#include <set>
#include <sstream>

namespace lq {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

/// A user's home with the application installed and used, and the things of other programs beside its own.
class UninstallHelperTest : public testing::Test {
protected:
    EventLoop loop;
    TemporaryFolder root;
    fs::path home = root / "home";
    fs::path prefix = home / ".local";
    fs::path program = prefix / "lib/Lumaquintrel.app/bin/lumaquintrel";
    fs::path trash = root / "data/Trash";
    std::map<std::string, std::string> environment{
        {"HOME", home},
        {"XDG_CONFIG_HOME", root / "config"},
        {"XDG_DATA_HOME", root / "data"},
        {"XDG_CACHE_HOME", root / "cache"},
        {"XDG_STATE_HOME", root / "state"},
    };

    /// The application's own, with a file in each folder.
    const std::vector<std::string> own{
        "config/com.quelvarin.Lumaquintrel", "config/autostart/com.quelvarin.Lumaquintrel.desktop",
        "data/com.quelvarin.Lumaquintrel",   "cache/Lumaquintrel",
        "state/com.quelvarin.Lumaquintrel",
    };
    const std::vector<std::string> installed{
        "home/.local/lib/Lumaquintrel.app",
        "home/.local/bin/lumaquintrel",
        "home/.local/share/applications/com.quelvarin.Lumaquintrel.desktop",
        "home/.local/share/icons/hicolor/scalable/apps/com.quelvarin.Lumaquintrel.svg",
    };
    const std::vector<std::string> others{
        "config/com.quelvarin.Lumaquintrel.old/preferences.json",
        "config/autostart/other.desktop",
        "data/other/state.json",
        "cache/lumaquintrel-notes.txt",
        "state/other/log",
        "home/.local/bin/other",
        "home/.local/share/applications/other.desktop",
    };

    void SetUp() override {
        ASSERT_EQ(run({CMAKE_PROGRAM, "--install", BUILD_TREE, "--prefix", prefix}), 0) << contentsOf(root / "run.log");
        root.write("config/com.quelvarin.Lumaquintrel/preferences.json", "{}");
        root.write("config/autostart/com.quelvarin.Lumaquintrel.desktop", "[Desktop Entry]\n");
        root.write("data/com.quelvarin.Lumaquintrel/state.json", "{}");
        root.write("cache/Lumaquintrel/qmlcache/a.qmlc", "cache");
        root.write("state/com.quelvarin.Lumaquintrel/DiagnosticReports/Lumaquintrel-1.ips", "report");
        for (const std::string& other : others)
            root.write(other, other);
    }

    int run(const std::vector<std::string>& command, const std::map<std::string, std::string>& variables = {}) {
        ChildProcess process(command,
                             {.environment = variables, .output = root / "run.log", .errors = root / "run.log"});
        if (!loop.runUntil([&] { return process.exitStatus().has_value(); }, 120s))
            throw std::runtime_error(command.front() + " did not end");
        return *process.exitStatus();
    }

    /// Every file and link below the folder, by path relative to `root`.
    [[nodiscard]] std::set<std::string> filesBelow(const fs::path& folder) const {
        std::set<std::string> files;
        if (!fs::exists(folder))
            return files;
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (!entry.is_directory() || entry.is_symlink())
                files.insert(entry.path().lexically_relative(root.path()));
        }
        return files;
    }
};

/// The helper, started by a parent of the test's own that does nothing until it is killed. It is told that the
/// parent is `named` when that is given, as one may type by hand for any running application.
class HelperRun {
public:
    HelperRun(EventLoop& loop, const fs::path& program, const std::map<std::string, std::string>& environment,
              const fs::path& output, std::optional<pid_t> named = {})
        : loop_(loop), output_(output) {
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0)
            throw std::runtime_error("no pipe");
        input_ = FileDescriptor(ends[1]);
        const FileDescriptor readEnd(ends[0]);
        // A shell gives a job in the background no input of its own unless its input is handed on by another number.
        parent_.emplace(
            std::vector<std::string>{"/bin/sh", "-c",
                                     R"(exec 3<&0; "$0" --uninstall-helper "${1:-$$}" <&3 3<&- & exec sleep 1000 3<&-)",
                                     program, named ? fmt::format("{}", *named) : ""},
            ChildProcess::Options{.environment = environment, .input = readEnd.get(), .output = output});
    }

    /// What the helper wrote, once it wrote a line or ended.
    std::string armed() {
        loop_.runUntil([&] { return contentsOf(output_).find('\n') != std::string::npos || ended(); }, 60s);
        return contentsOf(output_);
    }

    /// Found among the parent's children, and watched until it ends.
    void findHelper() {
        std::string children;
        loop_.runUntil(
            [&] {
                std::ifstream(fmt::format("/proc/{0}/task/{0}/children", parent_->pid())) >> children;
                return !children.empty();
            },
            60s);
        helper_ = FileDescriptor(static_cast<int>(::syscall(SYS_pidfd_open, std::stoi(children), 0)));
    }

    void send(std::string_view text) { ASSERT_EQ(::write(input_.get(), text.data(), text.size()), text.size()); }
    void closeInput() { input_ = FileDescriptor(); }
    void killParent() { parent_->kill(); }

    [[nodiscard]] bool ended() const {
        pollfd watched{helper_.get(), POLLIN, 0};
        return helper_ && ::poll(&watched, 1, 0) == 1;
    }
    bool waitForEnd(Duration patience = 60s) {
        return loop_.runUntil([&] { return ended(); }, patience);
    }

private:
    EventLoop& loop_;
    fs::path output_;
    FileDescriptor input_;
    FileDescriptor helper_;
    std::optional<ChildProcess> parent_;
};

TEST_F(UninstallHelperTest, AfterGoAndTheParentsExitExactlyItsOwnFilesAreInTheTrash) {
    const std::set<std::string> before = filesBelow(root.path());
    HelperRun helper(loop, program, environment, root / "helper.out");
    helper.findHelper();
    EXPECT_EQ(helper.armed(), "armed\n");
    helper.send("go\n");
    helper.killParent();
    ASSERT_TRUE(helper.waitForEnd());
    EXPECT_EQ(contentsOf(root / "helper.out"), "armed\n") << "nothing more is written";

    // What was the application's is in the Trash and nowhere else; the other programs' things are where they were.
    std::set<std::string> remaining = filesBelow(root.path());
    std::erase_if(remaining, [](const std::string& file) { return file.starts_with("data/Trash/"); });
    std::set<std::string> expected;
    for (const std::string& other : others)
        expected.insert(other);
    expected.insert("run.log");
    expected.insert("helper.out");
    EXPECT_EQ(remaining, expected);

    // One info file for each item, saying where it came from; nothing was deleted on the way.
    std::set<std::string> origins;
    for (const auto& entry : fs::directory_iterator(trash / "info")) {
        std::istringstream info(contentsOf(entry.path()));
        std::string line;
        std::getline(info, line);
        EXPECT_EQ(line, "[Trash Info]");
        std::getline(info, line);
        ASSERT_THAT(line, testing::StartsWith("Path=" + root.path().native() + "/"));
        origins.insert(line.substr(std::string("Path=").size() + root.path().native().size() + 1));
        EXPECT_TRUE(fs::exists(trash / "files" / entry.path().stem()) ||
                    fs::is_symlink(trash / "files" / entry.path().stem()));
    }
    std::set<std::string> items(own.begin(), own.end());
    items.insert(installed.begin(), installed.end());
    EXPECT_EQ(origins, items);

    // Every file that was not another program's (nor the install's log) is among the Trash's.
    EXPECT_EQ(filesBelow(trash / "files").size(), before.size() - others.size() - 1);
}

TEST_F(UninstallHelperTest, WithoutGoOrWhileTheParentLivesNothingIsMoved) {
    const std::set<std::string> before = filesBelow(root.path());
    {
        SCOPED_TRACE("the parent quits without go, and its end closes the input");
        HelperRun helper(loop, program, environment, root / "quits.out");
        helper.findHelper();
        EXPECT_EQ(helper.armed(), "armed\n");
        helper.killParent();
        helper.send("going\n");
        helper.closeInput();
        ASSERT_TRUE(helper.waitForEnd());
    }
    {
        SCOPED_TRACE("go, but the parent stays; and go to one named for a running process that is not its parent");
        ChildProcess running({"sleep", "1000"}, {});
        HelperRun stays(loop, program, environment, root / "stays.out");
        HelperRun named(loop, program, environment, root / "named.out", running.pid());
        for (HelperRun* helper : {&stays, &named}) {
            helper->findHelper();
            EXPECT_EQ(helper->armed(), "armed\n");
            helper->send("go\n");
            helper->closeInput();
        }
        // Each gives up 30 s after go.
        ASSERT_TRUE(stays.waitForEnd(60s));
        ASSERT_TRUE(named.waitForEnd(60s));
    }
    std::set<std::string> after = filesBelow(root.path());
    for (const char* output : {"quits.out", "stays.out", "named.out"})
        after.erase(output);
    EXPECT_EQ(after, before);
    EXPECT_FALSE(fs::exists(trash));
}

TEST_F(UninstallHelperTest, AProgramOfTheUsersInPlaceOfTheLinkStaysAndAChangeWhileTheApplicationQuitsMovesNothing) {
    const fs::path link = prefix / "bin/lumaquintrel";
    const std::string script = "#!/bin/sh\necho mine\n";
    {
        SCOPED_TRACE("the user's program takes the link's place after the helper made its plan");
        HelperRun helper(loop, program, environment, root / "changed.out");
        helper.findHelper();
        EXPECT_EQ(helper.armed(), "armed\n");
        fs::remove(link);
        root.write(link.lexically_relative(root.path()), script);
        const std::set<std::string> before = filesBelow(root.path());
        helper.send("go\n");
        helper.killParent();
        ASSERT_TRUE(helper.waitForEnd());
        EXPECT_EQ(filesBelow(root.path()), before);
        EXPECT_FALSE(fs::exists(trash));
    }
    {
        SCOPED_TRACE("the user's program was there when the helper made its plan");
        HelperRun helper(loop, program, environment, root / "kept.out");
        helper.findHelper();
        EXPECT_EQ(helper.armed(), "armed\n");
        helper.send("go\n");
        helper.killParent();
        ASSERT_TRUE(helper.waitForEnd());
        EXPECT_EQ(contentsOf(link), script);
        EXPECT_TRUE(fs::exists(trash / "files/Lumaquintrel.app"));
        EXPECT_FALSE(fs::exists(prefix / "lib/Lumaquintrel.app"));
    }
}

TEST_F(UninstallHelperTest, TheBuildTreesProgramRefusesWithoutWritingAWord) {
    const fs::path built = fs::path(BUILD_TREE) / "Lumaquintrel.app/bin/lumaquintrel";
    EXPECT_EQ(run({"/bin/sh", "-c", R"("$0" --uninstall-helper $$ > "$1")", built, root / "built.out"}, environment),
              2);
    EXPECT_EQ(contentsOf(root / "built.out"), "");
    EXPECT_THAT(contentsOf(root / "run.log"),
                testing::HasSubstr("[uninstall] helper: refused: no install manifest: the bundle was not installed\n"));
}

/// The installed program on a private display, uninstalled from its About section with a real pointer.
class ProgramUninstall : public ProgramTest {
protected:
    ProgramUninstall() { display.addTo(environment); }

    int run(const std::vector<std::string>& command) {
        ChildProcess process(command, {.output = home / "run.log", .errors = home / "run.log"});
        if (!loop.runUntil([&] { return process.exitStatus().has_value(); }, 120s))
            throw std::runtime_error(command.front() + " did not end");
        return *process.exitStatus();
    }

    PrivateDisplay display{loop};
};

TEST_F(ProgramUninstall, AboutUninstallAndConfirmQuitAndLeaveTheInstallationInTheTrash) {
    const fs::path prefix = home / ".local";
    ASSERT_EQ(run({CMAKE_PROGRAM, "--install", BUILD_TREE, "--prefix", prefix}), 0) << contentsOf(home / "run.log");
    executable = prefix / "lib/Lumaquintrel.app/bin/lumaquintrel";
    RunningProgram program = launch();
    program.waitForLog("launch: finished");
    EXPECT_EQ(launch().waitForExit(), 0);
    program.waitForLog("studio: shown");
    const auto studio = display.waitForWindow("Lumaquintrel");
    display.activate(studio);

    // Settings is the last of the five tabs in the middle of the header; About the sixth row of the rail.
    display.click(studio.at(studio.width / 2 + 291, 30));
    display.click(studio.at(60, 283));
    // The button ends 16 points inside the card, which is centred in what the rail leaves, 640 points at most.
    const int column = std::min(640, studio.width - 240 - 48);
    const int cardRight = 240 + (studio.width - 240 - column) / 2 + column;
    display.click(studio.at(cardRight - 16 - 40, 312));
    // The sheet is centred in the window, its Uninstall button right and low in it.
    display.waitForPatch(studio, 0xFF8A80, 20);
    display.screenshot("uninstall-program-confirmation");
    display.click(studio.at(studio.width / 2 + 140, studio.height / 2 + 53));

    EXPECT_EQ(program.waitForExit(), 0);
    const fs::path trash = home / ".local/share/Trash";
    program.waitFor("the bundle in the Trash", [&] { return fs::exists(trash / "files/Lumaquintrel.app"); });
    EXPECT_FALSE(fs::exists(prefix / "lib/Lumaquintrel.app"));
    EXPECT_FALSE(fs::is_symlink(prefix / "bin/lumaquintrel"));
    EXPECT_TRUE(fs::exists(trash / "info/com.quelvarin.Lumaquintrel.trashinfo")) << "the preferences went first";
    EXPECT_TRUE(fs::exists(trash / "files/com.quelvarin.Lumaquintrel/preferences.json"));
}

}  // namespace
}  // namespace lq
