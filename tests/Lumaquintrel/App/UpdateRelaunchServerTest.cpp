#include "AppState/Usage/Consent/SharingStores.h"
#include "Lumaquintrel/App/ProgramTest.h"
#include "Platform/Desktop/LoginItem.h"
#include "Platform/Runtime/FileDescriptor.h"
#include "Platform/Storage/Bundle.h"
#include "Platform/Storage/Files.h"
#include "ReleaseSigning.h"
#include "support/LoopbackHttpServer.h"
#include "support/Server/ChildProcess.h"
#include "support/Server/PrivateDisplay.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/syscall.h>

#include <csignal>
#include <fstream>

namespace lq {
namespace {

namespace fs = std::filesystem;

/// The processes started from the program at this path, as the kernel tells them: a process whose program has since
/// been replaced reads as "(deleted)".
std::vector<pid_t> processesStartedFrom(const fs::path& program) {
    std::vector<pid_t> processes;
    for (const auto& entry : fs::directory_iterator("/proc")) {
        const std::string name = entry.path().filename();
        std::error_code unreadable;
        if (name.find_first_not_of("0123456789") == std::string::npos &&
            fs::read_symlink(entry.path() / "exe", unreadable) == program)
            processes.push_back(std::stoi(name));
    }
    return processes;
}

/// Those, and those that name it on their command line, as the one that waits to relaunch it does.
std::vector<pid_t> processesNaming(const fs::path& program) {
    std::vector<pid_t> processes = processesStartedFrom(program);
    for (const auto& entry : fs::directory_iterator("/proc")) {
        const std::string name = entry.path().filename();
        if (name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        std::ifstream commandLine(entry.path() / "cmdline");
        for (std::string argument; std::getline(commandLine, argument, '\0');) {
            if (argument == program.string())
                processes.push_back(std::stoi(name));
        }
    }
    return processes;
}

std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename());
    return names;
}

ino_t inodeOf(const fs::path& file) {
    struct stat status {};
    return ::stat(file.c_str(), &status) == 0 ? status.st_ino : 0;
}

/// A process that is not this one's child, watched until it ends.
class ForeignProcess {
public:
    explicit ForeignProcess(pid_t pid) : pid_(pid), handle_(static_cast<int>(::syscall(SYS_pidfd_open, pid, 0))) {}

    [[nodiscard]] pid_t pid() const { return pid_; }
    [[nodiscard]] bool hasEnded() const {
        pollfd watched{handle_.get(), POLLIN, 0};
        return ::poll(&watched, 1, 0) == 1;
    }
    void signal(int number) const { ::syscall(SYS_pidfd_send_signal, handle_.get(), number, nullptr, 0); }

private:
    pid_t pid_;
    FileDescriptor handle_;
};

/// The program installed by `cmake --install` in the user's home, as the program built for tests so that it asks a feed
/// on the loopback address; the feed offers a release of a build one higher, signed, on a private display.
class ProgramUpdate : public ProgramTest {
protected:
    static constexpr std::string_view newVersion = "99.0.0";

    ProgramUpdate() {
        display.addTo(environment);
        // Answered, or the question would be due once the sound settles, and hold the update back while it is open.
        FilePreferences answers = preferences();
        UsageSharingStore(answers).save(UsageAnswer::no);
        CrashSharingStore(answers).save(UsageAnswer::no);
    }

public:
    /// The relaunched program is no child of this process's, and a test that fails may leave it running.
    ~ProgramUpdate() override {
        for (const pid_t pid : processesNaming(program))
            ForeignProcess(pid).signal(SIGKILL);
    }

protected:
    void SetUp() override {
        ASSERT_EQ(run({CMAKE_PROGRAM, "--install", BUILD_TREE, "--prefix", prefix}), 0) << contentsOf(home / "run.log");
        fs::copy_file(loopbackFeedProgram(), program, fs::copy_options::overwrite_existing);

        // The release holds the same program; a file of its own tells its bundle from the installed one.
        const fs::path staged = home / "release" / "Lumaquintrel.app";
        createFolders(staged / "bin");
        fs::copy_file(loopbackFeedProgram(), staged / "bin/lumaquintrel");
        home.write(staged / "Resources/release", std::string(newVersion));
        const fs::path archive = home / "release.tar";
        ASSERT_EQ(run({"tar", "-cf", archive, "-C", staged.parent_path(), "Lumaquintrel.app"}), 0);

        const ReleaseKeys keys = makeReleaseKeys();
        feed.serve("/archive.tar", {.body = contentsOf(archive)});
        feed.serve("/feed", {.body = signedFeed({.version = std::string(newVersion),
                                                 .build = std::to_string(Bundle::buildNumber() + 1),
                                                 .archive = archive,
                                                 .address = feed.address("/archive.tar"),
                                                 .notes = "Better."},
                                                keys.secretKey)});
        takeUpdatesFrom(feed.address("/feed"), keys.publicKey);
        executable = program;
    }

    int run(const std::vector<std::string>& command) {
        ChildProcess process(command, {.output = home / "run.log", .errors = home / "run.log"});
        if (!loop.runUntil([&] { return process.exitStatus().has_value(); }, 120s))
            throw std::runtime_error(command.front() + " did not end");
        return *process.exitStatus();
    }

    fs::path prefix = home / ".local";
    fs::path bundle = prefix / "lib/Lumaquintrel.app";
    fs::path program = bundle / "bin/lumaquintrel";
    LoopbackHttpServer feed;
    PrivateDisplay display{loop};
};

TEST_F(ProgramUpdate, ACheckWithTheWindowsClosedLoadsTheNetworkButNoWindow) {
    RunningProgram running = launch({std::string{LoginItem::startArgument}});
    running.waitFor("the feed to be asked", [&] { return !feed.requestLines().empty(); });
    // Found while nothing of the application is in front, the update waits for the Studio.
    const std::string mapped = mappedFiles(running);
    for (const char* library : {"lumaquintrel-network.so", "libarchive.so", "libsodium.so"})
        EXPECT_THAT(mapped, testing::HasSubstr(library));
    for (const char* library : {"libQt6Quick.so", "libQt6Qml.so", "lumaquintrel-windows.so"})
        EXPECT_THAT(mapped, testing::Not(testing::HasSubstr(library)));
    EXPECT_EQ(running.quit(), 0);
}

TEST_F(ProgramUpdate, AnAcceptedUpdateReplacesTheInstalledBundleAndRelaunchesFromIt) {
    const ino_t installed = inodeOf(program);
    RunningProgram old = launch();
    old.waitFor("the update to be found", [&] { return !feed.requestLines().empty(); });

    // Found while nothing of the application is in front, it waits; the Studio brings it forward.
    EXPECT_EQ(launch().waitForExit(), 0);
    old.waitForLog("studio: shown");
    const PrivateDisplay::Window studio = display.waitForWindow("Lumaquintrel");
    display.activate(studio);
    const PrivateDisplay::Window update = display.waitForWindow("Software Update");
    display.activate(update);
    display.key("Return");  // "Install Update"

    // Logged in the turn that offers the relaunch, so that the key comes after the offer.
    old.waitForLog("Installed 99.0.0");
    // The shorter step takes a shorter window: one that kept its size would still show the last step's buttons.
    old.waitFor("the window to fit the step that offers the relaunch", [&] {
        const auto now = display.findWindow("Software Update");
        return now && now->height < update.height;
    });
    display.screenshot("update-installed");
    EXPECT_TRUE(fs::exists(bundle / "Resources/release")) << "the installed bundle is the release's";
    EXPECT_NE(inodeOf(program), installed);
    display.activate(update);
    display.key("Return");  // "Relaunch"
    EXPECT_EQ(old.waitForExit(), 0);
    EXPECT_THAT(namesIn(bundle.parent_path()), testing::ElementsAre("Lumaquintrel.app"))
        << "the old bundle and the archive are gone with the program that installed the new one";

    std::optional<ForeignProcess> relaunched;
    old.waitFor("the program to start again", [&] {
        const std::vector<pid_t> running = processesStartedFrom(program);
        if (running.size() == 1)
            relaunched.emplace(running.front());
        return relaunched.has_value();
    });
    EXPECT_NE(relaunched->pid(), old.pid());
    EXPECT_NE(inodeOf(fmt::format("/proc/{}/exe", relaunched->pid())), installed) << "started from the new bundle";
    EXPECT_EQ(inodeOf(fmt::format("/proc/{}/exe", relaunched->pid())), inodeOf(program));
    // It works: it asks the feed as its own updater starts.
    const std::size_t asked = feed.requestLines().size();
    old.waitFor("the new program to ask the feed", [&] { return feed.requestLines().size() > asked; });

    relaunched->signal(SIGTERM);
    old.waitFor("the new program to end", [&] { return relaunched->hasEnded(); });
}

}  // namespace
}  // namespace lq
