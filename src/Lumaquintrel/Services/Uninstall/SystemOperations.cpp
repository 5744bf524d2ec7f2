/*
 * Carries out the uninstall's steps on the running system. A tool is started without a shell and
 * waited for, so `runTool` blocks its thread until the tool ends.
 */
#include "Lumaquintrel/Services/Uninstall/SystemOperations.h"

#include "Lumaquintrel/Services/Uninstall/ArgumentVector.h"
#include "Platform/Desktop/Trash.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

namespace lq {

// Looks at the entry itself, so a symbolic link counts even when its target is gone; any error
// reads as absent.
bool SystemOperations::exists(const std::filesystem::path& item) {
    struct stat status {};
    return ::lstat(item.c_str(), &status) == 0;
}

std::optional<std::filesystem::path> SystemOperations::trash(const std::filesystem::path& item) {
    return Trash::moveToTrash(item);
}

std::int32_t SystemOperations::runTool(const std::string& program, const std::vector<std::string>& arguments) {
    std::vector<std::string> words{program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv = argumentVector(words);

    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    ::posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    ::posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    // Searches PATH when `program` has no slash. A failure comes back as the result, not in errno.
    const int started = ::posix_spawnp(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    ::posix_spawn_file_actions_destroy(&actions);
    if (started != 0)
        return -1;
    int status = 0;
    // A signal may interrupt the wait; without the retry the tool's exit status would be lost.
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR)
            return -1;
    }
    // Exit status 3 gives 3; a tool ended by a signal gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace lq
