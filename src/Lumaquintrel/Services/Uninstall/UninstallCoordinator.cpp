#include "Lumaquintrel/Services/Uninstall/UninstallCoordinator.h"

#include "AppState/Uninstall/UninstallAvailability.h"
#include "AppState/Uninstall/UninstallCommandLine.h"
#include "AppState/Uninstall/UninstallLine.h"
#include "AppState/Uninstall/UninstallPlan.h"
#include "Lumaquintrel/Services/LaunchAtLoginController.h"
#include "Lumaquintrel/Services/Uninstall/ArgumentVector.h"
#include "Lumaquintrel/Services/Uninstall/ArmedWait.h"
#include "Platform/Runtime/InBackground.h"
#include "Platform/Runtime/Log.h"
#include "Platform/Storage/Bundle.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <variant>

namespace lq {
namespace {

constexpr Logger log{"uninstall"};

/// A started helper and the application's ends of its input and output.
struct LiveHelper {
    pid_t pid = 0;
    int input = -1;
    int output = -1;
};

/// Every helper ever started, with its descriptors left open, so that a released helper sees its input end only when
/// the application's process does.
std::vector<LiveHelper>& liveHelpers() {
    static std::vector<LiveHelper> helpers;
    return helpers;
}

/// Holds the flag up while a start runs; a failure, or a cancelled start whose frame goes, lets it down.
struct Underway {
    explicit Underway(bool& flag) : flag(flag) { flag = true; }
    ~Underway() { flag = isReleased; }
    Underway(const Underway&) = delete;
    Underway& operator=(const Underway&) = delete;

    bool& flag;
    bool isReleased = false;
};

std::string systemError(int code) {
    return std::strerror(code);
}

/// Closing it before "go" tells the helper to end without removing anything.
void closeHelperInput(LiveHelper& helper) {
    if (helper.input >= 0)
        ::close(std::exchange(helper.input, -1));
}

/// Starts the helper with its input on a socket, which can be written without a signal once the helper is gone, and
/// its output on a pipe. Gives the error number of a failed start.
std::variant<LiveHelper, int> launch(const std::filesystem::path& program, const std::vector<std::string>& extra) {
    int input[2];
    int output[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, input) != 0)
        return errno;
    if (::pipe2(output, O_CLOEXEC) != 0) {
        const int error = errno;
        ::close(input[0]);
        ::close(input[1]);
        return error;
    }
    std::vector<std::string> words{program, std::string(uninstallHelperSwitch), std::to_string(::getpid())};
    words.insert(words.end(), extra.begin(), extra.end());
    std::vector<char*> argv = argumentVector(words);

    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_adddup2(&actions, input[1], STDIN_FILENO);
    ::posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    ::posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int started = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    ::posix_spawn_file_actions_destroy(&actions);
    ::close(input[1]);
    ::close(output[1]);
    if (started != 0) {
        ::close(input[0]);
        ::close(output[0]);
        return started;
    }
    return LiveHelper{.pid = pid, .input = input[0], .output = output[0]};
}

/// Blocks for at most `patience`, on a worker: until the output's first line feed, its end, or the time.
bool waitForArmed(int output, Duration patience) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + patience;
    ArmedWait wait;
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            return false;
        pollfd watched{output, POLLIN, 0};
        const int ready = ::poll(&watched, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return false;
        char bytes[256];
        const ssize_t count = ::read(output, bytes, sizeof bytes);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return false;
        if (const std::optional<bool> armed = wait.take({bytes, static_cast<std::size_t>(count)}))
            return *armed;
    }
}

}  // namespace

UninstallCoordinator::Options UninstallCoordinator::installed() {
    return {
        .isRemovable =
            [] {
                const std::optional<UninstallEnvironment> environment = UninstallEnvironment::current();
                if (!environment)
                    return false;
                try {
                    (void)UninstallPlan::make(*environment);
                    return true;
                } catch (const UninstallRefusal&) {
                    return false;
                }
            },
        .program = Bundle::executable(),
    };
}

UninstallCoordinator::UninstallCoordinator(Scheduler& scheduler, LaunchAtLoginController& launchAtLogin,
                                           Options options)
    : scheduler_(scheduler), launchAtLogin_(launchAtLogin), options_(std::move(options)) {}

bool UninstallCoordinator::canUninstall() const {
    struct statvfs volume {};
    const std::optional<bool> isReadOnly = ::statvfs(options_.program.c_str(), &volume) == 0
                                               ? std::optional((volume.f_flag & ST_RDONLY) != 0)
                                               : std::nullopt;
    return UninstallAvailability::canUninstall(options_.isRemovable(), isReadOnly);
}

Task<std::optional<std::string>> UninstallCoordinator::start(std::vector<std::string> extraArguments) {
    Underway underway(isUnderway_);
    // The plan is only made to learn that one can be: the helper makes its own.
    if (!co_await inBackground(scheduler_, options_.isRemovable))
        co_return std::string(unconfirmedText);
    if (options_.program.empty())
        co_return std::string();

    auto launched = launch(options_.program, extraArguments);
    if (const int* error = std::get_if<int>(&launched)) {
        log.error("uninstall: the helper could not be started: {}", systemError(*error));
        co_return systemError(*error);
    }
    liveHelpers().push_back(std::get<LiveHelper>(launched));
    const std::size_t index = liveHelpers().size() - 1;

    const bool isArmed =
        co_await inBackground(scheduler_, [output = liveHelpers()[index].output, patience = options_.armedPatience] {
            return waitForArmed(output, patience);
        });
    if (!isArmed) {
        log.error("uninstall: the helper did not get ready");
        closeHelperInput(liveHelpers()[index]);
        co_return std::string();
    }

    if (std::optional<std::string> refusal = co_await launchAtLogin_.turnOff()) {
        closeHelperInput(liveHelpers()[index]);
        co_return refusal;
    }

    const std::string_view go = wireText(UninstallLine::go);
    const ssize_t written = ::send(liveHelpers()[index].input, go.data(), go.size(), MSG_NOSIGNAL);
    if (written != static_cast<ssize_t>(go.size())) {
        const std::string error = written < 0 ? systemError(errno) : std::string();
        closeHelperInput(liveHelpers()[index]);
        co_return error;
    }
    log.notice("uninstall: the helper is released; the application quits");
    underway.isReleased = true;
    co_return std::nullopt;
}

}  // namespace lq
