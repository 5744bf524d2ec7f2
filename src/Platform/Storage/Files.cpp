#include "Platform/Storage/Files.h"

#include "Platform/Runtime/FileDescriptor.h"

#include <fcntl.h>
#include <fmt/chrono.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <random>

namespace lq {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t readChunkBytes = std::size_t{64} * 1024;
constexpr mode_t newFolderMode = 0700;
constexpr int mostLinksFollowed = 40;  // As the kernel allows.
constexpr std::string_view temporaryPrefix = ".lumaquintrel-";
constexpr std::string_view temporarySuffix = ".tmp";

fs::path folderOf(const fs::path& path) {
    return path.has_parent_path() ? path.parent_path() : ".";
}

bool writeAll(const FileDescriptor& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = ::write(file.get(), bytes.data(), bytes.size());
        if (count >= 0)
            bytes.remove_prefix(static_cast<std::size_t>(count));
        else if (errno != EINTR)
            return false;
    }
    return true;
}

/// Best effort: some file systems have no permissions to copy.
void copyPermissions(const fs::path& from, const FileDescriptor& to) {
    struct stat status {};
    if (::lstat(from.c_str(), &status) == 0 && S_ISREG(status.st_mode))
        ::fchmod(to.get(), status.st_mode & ACCESSPERMS);
}

/// Makes a rename last through a power cut. Best effort: the rename has happened, and some file systems cannot flush a
/// folder.
void flushFolder(const fs::path& folder) {
    const FileDescriptor descriptor{::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (descriptor)
        ::fsync(descriptor.get());
}

std::error_code renameWithoutReplacing(const fs::path& from, const fs::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return {};
    if (errno != EINVAL && errno != ENOSYS)
        return lastSystemError();
    // Network file systems lack the flag.
    struct stat status {};
    if (::lstat(to.c_str(), &status) == 0)
        return std::make_error_code(std::errc::file_exists);
    return ::rename(from.c_str(), to.c_str()) == 0 ? std::error_code{} : lastSystemError();
}

FileStamp stampFrom(const struct stat& status) {
    return {.device = status.st_dev,
            .inode = status.st_ino,
            .byteCount = status.st_size,
            .modifiedNanoseconds = std::int64_t{status.st_mtim.tv_sec} * 1'000'000'000 + status.st_mtim.tv_nsec};
}

}  // namespace

std::string readFile(const fs::path& path, std::size_t maximumByteCount, FileStamp* stamp) {
    // Without O_NONBLOCK, opening a FIFO waits for a writer.
    const FileDescriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    struct stat status {};
    if (!file || ::fstat(file.get(), &status) != 0)
        throw FileError(path, "read", lastSystemError());
    if (S_ISDIR(status.st_mode))
        throw FileError(path, "read", std::make_error_code(std::errc::is_a_directory), "It is a folder");
    if (!S_ISREG(status.st_mode))
        throw FileError(path, "read", std::make_error_code(std::errc::invalid_argument), "It is not a regular file");

    const auto refuseBeyondLimit = [&](std::size_t byteCount) {
        if (byteCount > maximumByteCount)
            throw FileError(path, "read", std::make_error_code(std::errc::file_too_large));
    };
    refuseBeyondLimit(static_cast<std::size_t>(status.st_size));
    if (stamp)
        *stamp = stampFrom(status);

    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(status.st_size));
    std::array<char, readChunkBytes> chunk;
    while (const ssize_t count = ::read(file.get(), chunk.data(), chunk.size())) {
        if (count > 0) {
            bytes.append(chunk.data(), static_cast<std::size_t>(count));
            refuseBeyondLimit(bytes.size());
        } else if (errno != EINTR) {
            throw FileError(path, "read", lastSystemError());
        }
    }
    return bytes;
}

namespace {

bool isTemporaryName(std::string_view name) {
    return name.starts_with(temporaryPrefix) && name.ends_with(temporarySuffix);
}

/// A new temporary file in the folder, which its writer holds locked until it has been renamed, so that
/// `removeAbandonedTemporaries` can tell it from one whose writer was killed.
std::pair<FileDescriptor, fs::path> createTemporary(const fs::path& path, mode_t newFileMode) {
    // The name does not include the file's own, which may already be as long as a name can be.
    std::random_device random;
    for (int attempt = 1;; ++attempt) {
        fs::path temporary =
            folderOf(path) / fmt::format("{}{:08x}{:08x}{}", temporaryPrefix, random(), random(), temporarySuffix);
        FileDescriptor file{::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, newFileMode)};
        if (!file)
            throw FileError(path, "saved", lastSystemError());
        // Between the creation and the lock, another write may have taken it for abandoned and be removing it. Where
        // the file system has no such locks, no write removes another's file either.
        struct stat status {};
        const bool isTaken = ::flock(file.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
        if (!isTaken && ::fstat(file.get(), &status) == 0 && status.st_nlink > 0)
            return {std::move(file), std::move(temporary)};
        if (attempt == 3)
            throw FileError(path, "saved", std::make_error_code(std::errc::device_or_resource_busy));
    }
}

/// Removes what writes that were cut short left in the folder: the temporary files that no writer holds. Best effort.
void removeAbandonedTemporaries(const fs::path& folder) {
    std::error_code error;
    for (auto entry = fs::directory_iterator(folder, error); !error && entry != fs::directory_iterator();
         entry.increment(error)) {
        if (!isTemporaryName(entry->path().filename().string()))
            continue;
        const FileDescriptor file{::open(entry->path().c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK)};
        if (file && ::flock(file.get(), LOCK_EX | LOCK_NB) == 0)
            ::unlink(entry->path().c_str());
    }
}

}  // namespace

FileStamp writeFileAtomically(const fs::path& path, std::string_view bytes, mode_t newFileMode) {
    return writeFileAtomically(path, bytes, newFileMode, {});
}

FileStamp writeFileAtomically(const fs::path& path, std::string_view bytes, mode_t newFileMode,
                              const std::function<void()>& beforeReplacing) {
    const fs::path folder = folderOf(path);
    const auto [file, temporary] = createTemporary(path, newFileMode);
    const auto fail = [&, &temporary = temporary](std::error_code error) {
        ::unlink(temporary.c_str());
        throw FileError(path, "saved", error);
    };
    if (!writeAll(file, bytes) || ::fsync(file.get()) != 0)
        fail(lastSystemError());
    if (beforeReplacing) {
        try {
            beforeReplacing();
        } catch (...) {
            ::unlink(temporary.c_str());
            throw;
        }
    }
    copyPermissions(path, file);
    struct stat written {};
    if (::fstat(file.get(), &written) != 0 || ::rename(temporary.c_str(), path.c_str()) != 0)
        fail(lastSystemError());
    flushFolder(folder);
    removeAbandonedTemporaries(folder);
    return stampFrom(written);
}

fs::path linkedFile(const fs::path& path) {
    fs::path end = path;
    for (int hop = 0; hop < mostLinksFollowed; ++hop) {
        std::error_code error;
        const fs::file_status status = fs::symlink_status(end, error);
        if (status.type() == fs::file_type::not_found)
            return end;
        if (error)
            return path;
        if (status.type() == fs::file_type::regular)
            return end;
        if (status.type() != fs::file_type::symlink)
            return path;
        const fs::path target = fs::read_symlink(end, error);
        if (error)
            return path;
        end = target.is_absolute() ? target : folderOf(end) / target;
    }
    return path;
}

void createFolders(const fs::path& folder) {
    // Each missing folder is made in turn, as none but its owner is to reach what the program keeps there.
    std::error_code error;
    fs::path made;
    for (const fs::path& part : folder) {
        made /= part;
        if (::mkdir(made.c_str(), newFolderMode) == 0 || errno == EEXIST)
            continue;
        const std::error_code cause = lastSystemError();
        if (!fs::is_directory(made, error))
            throw FileError(folder, "created", cause);
    }
    if (!fs::is_directory(folder, error))
        throw FileError(folder, "created", std::make_error_code(std::errc::not_a_directory));
}

void makeFolderPrivate(const fs::path& folder) {
    struct stat status {};
    if (::stat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == ::geteuid())
        ::chmod(folder.c_str(), status.st_mode & ALLPERMS & ~mode_t{0077});
}

fs::path setFileAside(const fs::path& path, WallTime now) {
    const std::string stamped = fmt::format("{}.rejected-{:%Y%m%dT%H%M%S}Z", path.string(),
                                            fmt::gmtime(std::chrono::system_clock::to_time_t(now)));
    for (int number = 1;; ++number) {
        fs::path candidate = number == 1 ? stamped : fmt::format("{}-{}", stamped, number);
        const std::error_code error = renameWithoutReplacing(path, candidate);
        if (!error) {
            flushFolder(folderOf(path));
            return candidate;
        }
        if (error != std::errc::file_exists)
            throw FileError(path, "moved", error);
    }
}

}  // namespace lq
