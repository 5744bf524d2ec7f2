#include "Lumaquintrel/Services/Uninstall/UninstallHelper.h"

#include "AppState/Uninstall/UninstallHelperGate.h"
#include "AppState/Uninstall/UninstallLine.h"
#include "AppState/Uninstall/UninstallRunner.h"
#include "Lumaquintrel/Services/Uninstall/SystemOperations.h"
#include "Platform/Runtime/Log.h"
#include "Platform/Storage/FileError.h"
#include "Platform/Storage/Files.h"

#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <deque>
#include <utility>

namespace lq {
namespace {

using Clock = std::chrono::steady_clock;
using Gate = UninstallHelperGate;

constexpr Logger log{"uninstall"};
constexpr std::chrono::seconds goPatience{30};
/// How often a kernel without process descriptors is asked whether the parent is still there.
constexpr std::chrono::milliseconds parentPollInterval{100};
constexpr int setUpFailed = 2;

/// A descriptor that becomes readable when the process ends; -1 when the kernel offers none.
int watchProcess(pid_t pid) {
    return static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
}

/// Only the system's word that no such process is left counts: the helper may have been started by hand for an
/// application that is not its parent, and one it may not signal still runs. An id that was reused keeps the helper
/// waiting, which gives up unchanged.
bool parentIsGone(pid_t parent) {
    return ::kill(parent, 0) == -1 && errno == ESRCH;
}

bool writeAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

/// From the environment as it is now; none, with the reason logged, when it cannot be made.
std::optional<UninstallPlan> currentPlan() {
    const std::optional<UninstallEnvironment> environment = UninstallEnvironment::current();
    if (!environment) {
        log.error("helper: the application's place is unknown");
        return std::nullopt;
    }
    try {
        return UninstallPlan::make(*environment);
    } catch (const UninstallRefusal& refusal) {
        log.error("helper: refused: {}", refusal.what());
        return std::nullopt;
    }
}

class Helper {
public:
    Helper(pid_t parent, UninstallPlan plan, std::optional<std::filesystem::path> resultFile)
        : parent_(parent), plan_(std::move(plan)), resultFile_(std::move(resultFile)) {}

    [[noreturn]] void run() {
        const int processWatch = watchProcess(parent_);
        (void)writeAll(STDOUT_FILENO, wireText(UninstallLine::armed));
        if (parentIsGone(parent_))
            handle(Gate::ParentExited{});

        pollfd watched[2] = {{STDIN_FILENO, POLLIN, 0}, {processWatch, POLLIN, 0}};
        for (;;) {
            const int ready = ::poll(watched, 2, timeout(processWatch >= 0 && watched[1].fd >= 0));
            if (ready < 0 && errno != EINTR)
                finish(Gate::Action::exitUnchanged);
            if (watched[0].revents != 0 && !readInput())
                watched[0].fd = -1;
            if (watched[1].revents != 0) {
                watched[1].fd = -1;
                handle(Gate::ParentExited{});
            }
            if (processWatch < 0 && !gate_.sawExit() && parentIsGone(parent_))
                handle(Gate::ParentExited{});
            while (!deadlines_.empty() && deadlines_.front() <= Clock::now()) {
                deadlines_.pop_front();
                handle(Gate::GoTimeout{});
            }
            for (pollfd& entry : watched)
                entry.revents = 0;
        }
    }

private:
    /// Until the first time-out is due; without a process descriptor, also until the parent is next looked at.
    [[nodiscard]] int timeout(bool parentIsWatched) const {
        std::optional<Clock::duration> wait;
        if (!deadlines_.empty())
            wait = std::max(Clock::duration::zero(), deadlines_.front() - Clock::now());
        if (!parentIsWatched && !gate_.sawExit())
            wait = std::min<Clock::duration>(wait.value_or(parentPollInterval), parentPollInterval);
        if (!wait)
            return -1;
        return static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(*wait).count());
    }

    /// Handles the lines that have arrived; false once the input has ended.
    bool readInput() {
        char bytes[512];
        const ssize_t count = ::read(STDIN_FILENO, bytes, sizeof bytes);
        if (count < 0 && errno == EINTR)
            return true;
        if (count <= 0) {
            if (!pending_.empty())
                handleLine(std::exchange(pending_, {}));
            handle(Gate::StdinClosed{});
            return false;
        }
        pending_.append(bytes, static_cast<std::size_t>(count));
        for (std::size_t end = pending_.find('\n'); end != std::string::npos; end = pending_.find('\n')) {
            std::string line = pending_.substr(0, end + 1);
            pending_.erase(0, end + 1);
            handleLine(std::move(line));
        }
        return true;
    }

    void handleLine(std::string line) {
        const bool isGo = readUninstallLine(line) == UninstallLine::go;
        if (handle(Gate::Line{std::move(line)}) == Gate::Action::wait && isGo)
            deadlines_.push_back(Clock::now() + goPatience);
    }

    Gate::Action handle(const Gate::Event& event) {
        const Gate::Action action = gate_.handle(event);
        if (action != Gate::Action::wait)
            finish(action);
        return action;
    }

    [[noreturn]] void finish(Gate::Action action) {
        if (action != Gate::Action::run) {
            log.notice("helper: the application did not go ahead, so nothing was removed");
            std::exit(EXIT_SUCCESS);
        }
        // The plan was made while the application ran, which may have moved things since.
        if (currentPlan() != plan_) {
            log.error("helper: what the application left changed while it quit, so nothing was removed");
            std::exit(EXIT_SUCCESS);
        }
        SystemOperations operations;
        const UninstallReport report = UninstallRunner::run(plan_, operations);
        for (const UninstallItemResult& item : report.items)
            log.info("helper: {} {}: {}", item.result, item.name, item.path);
        if (report.appMoved)
            log.notice("helper: the application is in the Trash");
        else
            log.error("helper: the application was left in place{}", report.revealed ? " and shown" : "");
        if (resultFile_) {
            try {
                writeFileAtomically(*resultFile_, report.json());
            } catch (const FileError&) {
            }
        }
        std::exit(EXIT_SUCCESS);
    }

    pid_t parent_;
    UninstallPlan plan_;
    std::optional<std::filesystem::path> resultFile_;
    Gate gate_;
    std::string pending_;
    std::deque<Clock::time_point> deadlines_;
};

}  // namespace

void runUninstallHelper(pid_t parent, const std::optional<std::filesystem::path>& resultFile) {
    setLogSink(writeToSystemLog);
    // Apart from the application's process group and terminal, so that nothing that ends them ends the helper.
    ::setsid();
    // A parent that stops reading must not end the helper before it has decided.
    std::signal(SIGPIPE, SIG_IGN);

    std::optional<UninstallPlan> plan = currentPlan();
    if (!plan)
        std::exit(setUpFailed);
    Helper(parent, *std::move(plan), resultFile).run();
}

}  // namespace lq
