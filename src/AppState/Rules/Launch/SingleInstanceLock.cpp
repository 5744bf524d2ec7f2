#include "AppState/Rules/Launch/SingleInstanceLock.h"

#include "Platform/Storage/Files.h"
#include "Platform/Storage/Folders.h"
#include "Platform/Text/Numbers.h"
#include "Platform/Text/Strings.h"

#include <fcntl.h>
#include <sys/file.h>

#include <array>
#include <utility>

namespace lq {
namespace {

constexpr mode_t lockFileMode = 0644;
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

/// Best effort: the lock holds without it.
void writeHolder(const FileDescriptor& file, std::int32_t processID) {
    const std::string line = std::to_string(processID) + '\n';
    if (::ftruncate(file.get(), 0) == 0) {
        [[maybe_unused]] const ssize_t written = ::pwrite(file.get(), line.data(), line.size(), 0);
    }
}

}  // namespace

std::filesystem::path SingleInstanceLock::lockFileURL(std::string_view folderName) {
    return Folders::applicationSupport() / folderName / "instance.lock";
}

SingleInstanceLock::Outcome SingleInstanceLock::acquire(const std::filesystem::path& lockFile, std::int32_t processID) {
    try {
        createFolders(lockFile.parent_path());
    } catch (const FileError& error) {
        return Unavailable{error.what()};
    }

    FileDescriptor file{::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, lockFileMode)};
    if (!file)
        return Unavailable{lastSystemError().message()};

    if (::flock(file.get(), LOCK_EX | LOCK_NB) != 0) {
        const std::error_code error = lastSystemError();
        if (error == std::errc::operation_would_block)
            return HeldElsewhere{readHolder(file)};
        return Unavailable{error.message()};
    }
    writeHolder(file, processID);
    return SingleInstanceLock{std::move(file)};
}

}  // namespace lq
