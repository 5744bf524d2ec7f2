#include "Platform/Desktop/ReopenChannel.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <array>
#include <climits>
#include <cstdlib>
#include <string>

namespace lq {
namespace {

/// The launcher sets it, and the toolkit reads it when a window asks for the focus.
constexpr const char* activationTokenVariable = "XDG_ACTIVATION_TOKEN";

constexpr mode_t othersAccess = 0077;

bool isOwnPipe(const struct stat& status) {
    return S_ISFIFO(status.st_mode) && status.st_uid == ::geteuid() && (status.st_mode & othersAccess) == 0;
}

/// Opens the pipe at `path` when it is one of this user's own, never a link, a file or a device; for writing, only
/// while someone listens.
FileDescriptor openOwnPipe(const std::filesystem::path& path, int access) {
    struct stat before {};
    if (::lstat(path.c_str(), &before) != 0 || !isOwnPipe(before))
        return {};
    FileDescriptor pipe(::open(path.c_str(), access | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
    struct stat opened {};
    if (!pipe || ::fstat(pipe.get(), &opened) != 0 || opened.st_dev != before.st_dev ||
        opened.st_ino != before.st_ino || !isOwnPipe(opened))
        return {};
    return pipe;
}

}  // namespace

std::optional<ReopenChannel> ReopenChannel::listen(const std::filesystem::path& path) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (::mkfifo(path.c_str(), S_IRUSR | S_IWUSR) != 0 && errno != EEXIST)
            return std::nullopt;
        // Open for writing too, or the pipe would read as ended whenever no launch has it open. A pipe that a copy
        // which has ended left behind serves again, so that none is removed from under another copy; the one that
        // listens holds it locked, and a copy that started at the same moment finds it so and has none.
        if (FileDescriptor pipe = openOwnPipe(path, O_RDWR)) {
            if (::flock(pipe.get(), LOCK_EX | LOCK_NB) != 0)
                return std::nullopt;
            return ReopenChannel(std::move(pipe));
        }
        // Something that is no pipe of ours is in the way.
        if (::unlink(path.c_str()) != 0 && errno != ENOENT)
            return std::nullopt;
    }
    return std::nullopt;
}

bool ReopenChannel::request(const std::filesystem::path& path) {
    // A request is one line: the token, if there is one.
    const char* token = std::getenv(activationTokenVariable);
    const std::string line = std::string(token ? token : "") + '\n';
    const FileDescriptor pipe = openOwnPipe(path, O_WRONLY);
    return pipe && ::write(pipe.get(), line.data(), line.size()) > 0;
}

void ReopenChannel::takeRequests() {
    std::array<char, PIPE_BUF> bytes{};
    const ssize_t count = ::read(pipe_.get(), bytes.data(), bytes.size());
    const std::string lines(bytes.data(), count > 0 ? count : 0);
    if (const std::string token = lines.substr(0, lines.find('\n')); !token.empty())
        ::setenv(activationTokenVariable, token.c_str(), true);
}

}  // namespace lq
