/*
 * Starts a command with its own environment and its output appended to files, and keeps track of
 * how it ends. The constructor forks; the parent's side returns with the process ID, and the
 * child's side either becomes the command or exits. Later calls go through reap(), which collects
 * the exit status once and keeps it.
 */
#include "support/Server/ChildProcess.h"

#include "Platform/Runtime/FileDescriptor.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include <csignal>
#include <system_error>

namespace lq {
namespace {

// An inherited entry is dropped when an addition has its name, so no name appears twice. An empty
// value sets the variable to nothing but does not remove it.
std::vector<std::string> environmentWith(const std::map<std::string, std::string>& additions) {
    std::vector<std::string> entries;
    for (char** entry = environ; *entry; ++entry) {
        if (const std::string text = *entry; !additions.contains(text.substr(0, text.find('='))))
            entries.push_back(text);
    }
    for (const auto& [name, value] : additions)
        entries.push_back(fmt::format("{}={}", name, value));
    return entries;
}

// The pointers lead into the given texts, which must stay alive and unchanged until the exec. The
// null at the end marks where the list stops.
std::vector<char*> pointersTo(const std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    pointers.reserve(texts.size() + 1);
    for (const std::string& text : texts)
        pointers.push_back(
            const_cast<char*>(text.c_str()));  // NOLINT(cppcoreguidelines-pro-type-const-cast): exec* writes none
    pointers.push_back(nullptr);
    return pointers;
}

FileDescriptor openForAppending(const std::filesystem::path& path) {
    // O_CLOEXEC closes this descriptor at the exec; the copies that dup2 makes stay open.
    return FileDescriptor(open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600));
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& command, const Options& options) {
    // Other threads may hold locks, so everything is prepared before the fork.
    const auto environment = environmentWith(options.environment);
    const auto arguments = pointersTo(command);
    const auto variables = pointersTo(environment);
    const FileDescriptor noInput(open("/dev/null", O_RDONLY | O_CLOEXEC));
    const FileDescriptor output = openForAppending(options.output);
    const FileDescriptor errors = openForAppending(options.errors);
    const pid_t parent = getpid();

    pid_ = fork();
    if (pid_ < 0)
        throw std::system_error(errno, std::generic_category(), "cannot start " + command.front());
    if (pid_ > 0)
        return;

    // Linux sends this when the thread that forked ends, so that thread has to outlive the child.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    dup2(options.input >= 0 ? options.input : noInput.get(), STDIN_FILENO);
    dup2(output.get(), STDOUT_FILENO);
    dup2(errors.get(), STDERR_FILENO);
    // A parent that died before the prctl would send no signal; its changed ID shows that here,
    // and the command is not started.
    if (getppid() == parent)
        execvpe(arguments.front(), arguments.data(), variables.data());
    // Unlike exit, this runs no exit handlers and flushes no buffers copied from the parent.
    _exit(cannotRun);
}

std::optional<int> ChildProcess::exitStatus() {
    reap(WNOHANG);
    return exitStatus_;
}

void ChildProcess::signal(int number) {
    // Once the status is collected, the system may give the ID to another process.
    if (!exitStatus_)
        ::kill(pid_, number);
}

void ChildProcess::kill() {
    signal(SIGKILL);
    reap(0);
}

void ChildProcess::reap(int flags) {
    // While the child runs, WNOHANG makes waitpid return 0, and nothing is stored. Death by
    // SIGKILL is stored as 128 + 9 = 137.
    if (int status = 0; !exitStatus_ && TEMP_FAILURE_RETRY(waitpid(pid_, &status, flags)) == pid_)
        exitStatus_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace lq
