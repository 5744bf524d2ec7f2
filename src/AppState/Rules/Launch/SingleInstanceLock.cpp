#include "AppState/Rules/Launch/SingleInstanceLock.h"

#include "Platform/Storage/Files.h"
#include "Platform/Storage/Folders.h"
#include "Platform/Text/Numbers.h"
#include "Platform/Text/Strings.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <array>
#include <utility>

namespace lq {
namespace {

constexpr mode_t lockFileMode = 0600;
constexpr mode_t othersAccess = 0077;
constexpr std::size_t longestContents = 32;

std::optional<std::int32_t> readHolder(const FileDescriptor& file) {
    std::array<char, longestContents> bytes{};
    const ssize_t count = ::pread(file.get(), bytes.data(), bytes.size(), 0);
    if (count <= 0)
        return std::nullopt;
    const auto number = parseInteger(trimmed({bytes.data(), static_cast<std::size_t>(count)}));
    if (!number || !std::in_range<std::int32_t>(*number))
        return std::nullopt;
    return static_cast<std::int32_t>(*number);
}

/// Whether the process that the lock file names runs as this user: a copy of an earlier version, and no neighbour who
/// opened the file while others still could.
bool isHeldByOwnProcess(const FileDescriptor& file) {
    const std::optional<std::int32_t> holder = readHolder(file);
    struct stat process {};
    return holder && *holder > 0 && ::stat(fmt::format("/proc/{}", *holder).c_str(), &process) == 0 &&
           process.st_uid == ::geteuid();
}

bool isAtPath(const FileDescriptor& file, const std::filesystem::path& path) {
    struct stat held {};
    struct stat atPath {};
    return ::fstat(file.get(), &held) == 0 && ::lstat(path.c_str(), &atPath) == 0 && held.st_dev == atPath.st_dev &&
           held.st_ino == atPath.st_ino;
}

/// Opens the lock file without following a link or waiting on a pipe. A file that others could read is replaced.
FileDescriptor openPrivately(const std::filesystem::path& lockFile) {
    constexpr int flags = O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
    // A launch at the same moment may be replacing the same old file.
    for (int attempt = 0; attempt < 3; ++attempt) {
        FileDescriptor file{::open(lockFile.c_str(), flags, lockFileMode)};
        struct stat status {};
        if (!file || ::fstat(file.get(), &status) != 0)
            return {};
        if (!S_ISREG(status.st_mode)) {
            errno = EINVAL;
            return {};
        }
        if (status.st_uid == ::geteuid() && (status.st_mode & othersAccess) == 0)
            return file;
        // The old file stays locked until the new one is in its place, so that a launch which opened it too finds it
        // replaced instead of removing the new one. Held by a running copy of an earlier version, it tells so; held by
        // anyone else, it is replaced all the same.
        const bool isLocked = ::flock(file.get(), LOCK_EX | LOCK_NB) == 0;
        if (!isLocked && errno == EWOULDBLOCK && isHeldByOwnProcess(file))
            return file;
        if (!isAtPath(file, lockFile))
            continue;
        if (::unlink(lockFile.c_str()) != 0 && errno != ENOENT)
            return {};
        FileDescriptor replacement{::open(lockFile.c_str(), flags | O_EXCL, lockFileMode)};
        if (replacement || errno != EEXIST)
            return replacement;
    }
    return {};
}

/// Best effort: the lock holds without it.
void writeHolder(const FileDescriptor& file, std::int32_t processID) {
    const std::string line = std::to_string(processID) + '\n';
    if (::ftruncate(file.get(), 0) == 0) {
        [[maybe_unused]] const ssize_t written = ::pwrite(file.get(), line.data(), line.size(), 0);
    }
}

}  // namespace

/// Whoever may open the lock file may hold it, and a read is enough for that. So it lives in a folder that no one else
/// can enter, and a file that others could have opened is replaced by a new one before it is trusted.
std::optional<std::string> SingleInstanceLock::refusalOfFolder(const std::filesystem::path& folder) {
    struct stat status {};
    if (::stat(folder.c_str(), &status) != 0)
        return lastSystemError().message();
    if (status.st_uid != ::geteuid())
        return "The folder belongs to another user";
    if ((status.st_mode & othersAccess) != 0)
        return "Other users can open the folder";
    return std::nullopt;
}

std::filesystem::path SingleInstanceLock::lockFileURL(std::string_view folderName) {
    return Folders::applicationSupport() / folderName / "instance.lock";
}

SingleInstanceLock::Outcome SingleInstanceLock::acquire(const std::filesystem::path& lockFile, std::int32_t processID) {
    try {
        createFolders(lockFile.parent_path());
    } catch (const FileError& error) {
        return Unavailable{error.what()};
    }
    if (auto refusal = refusalOfFolder(lockFile.parent_path()))
        return Unavailable{std::move(*refusal)};

    // A launch at the same moment that replaced an old lock file may have removed the one locked here, and a lock on a
    // file that is no longer at the path keeps nobody out.
    for (int attempt = 0; attempt < 3; ++attempt) {
        FileDescriptor file = openPrivately(lockFile);
        if (!file)
            return Unavailable{lastSystemError().message()};

        if (::flock(file.get(), LOCK_EX | LOCK_NB) != 0) {
            const std::error_code error = lastSystemError();
            if (error == std::errc::operation_would_block)
                return HeldElsewhere{readHolder(file)};
            return Unavailable{error.message()};
        }
        if (!isAtPath(file, lockFile))
            continue;
        writeHolder(file, processID);
        return SingleInstanceLock{std::move(file)};
    }
    return Unavailable{"The lock file keeps being replaced"};
}

}  // namespace lq
