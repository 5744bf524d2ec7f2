#include "Platform/Desktop/Trash.h"

#include "Platform/Storage/FileError.h"
#include "Platform/Storage/Folders.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <optional>

namespace lq::Trash {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view participle = "moved to the Trash";
constexpr int maximumNameTries = 10000;

[[noreturn]] void fail(const fs::path& item, std::error_code code) {
    throw FileError(item, participle, code);
}

std::optional<struct stat> statusOf(const fs::path& path, bool followsLinks = true) {
    struct stat status {};
    const int result = followsLinks ? ::stat(path.c_str(), &status) : ::lstat(path.c_str(), &status);
    return result == 0 ? std::optional(status) : std::nullopt;
}

/// The nearest folder at or above `path` that exists; the root at least.
fs::path existingAncestor(fs::path path) {
    while (!statusOf(path) && path.has_relative_path())
        path = path.parent_path();
    return path;
}

/// The top folder of the file system that holds `folder`.
fs::path mountTop(fs::path folder, dev_t device) {
    while (folder.has_relative_path()) {
        const auto above = statusOf(folder.parent_path());
        if (!above || above->st_dev != device)
            break;
        folder = folder.parent_path();
    }
    return folder;
}

bool isOwnFolder(const fs::path& folder) {
    const auto status = statusOf(folder, false);
    return status && S_ISDIR(status->st_mode) && status->st_uid == ::getuid();
}

/// Makes the folder, private to the user, unless it is there already; refuses a link or another user's folder.
bool ensureOwnFolder(const fs::path& folder) {
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return false;
    return isOwnFolder(folder);
}

bool ensureTrash(const fs::path& trash) {
    return ensureOwnFolder(trash) && ensureOwnFolder(trash / "files") && ensureOwnFolder(trash / "info");
}

/// The home Trash when it lies on the item's file system; else the shared ".Trash/<uid>" at the top of that file
/// system, when the administrator made one as the standard asks (sticky, no link), else ".Trash-<uid>" there.
std::optional<fs::path> trashFor(const fs::path& item, dev_t device) {
    const fs::path home = Folders::applicationSupport() / "Trash";
    const auto homeDevice = statusOf(existingAncestor(home));
    if (homeDevice && homeDevice->st_dev == device) {
        std::error_code ignored;
        fs::create_directories(home.parent_path(), ignored);
        return ensureTrash(home) ? std::optional(home) : std::nullopt;
    }

    // From where the folder really is: a linked folder on the way leads to another file system than its name says.
    std::error_code unresolved;
    const fs::path folder = fs::canonical(item.parent_path(), unresolved);
    if (unresolved)
        return std::nullopt;
    const fs::path top = mountTop(folder, device);
    const auto shared = statusOf(top / ".Trash", false);
    if (shared && S_ISDIR(shared->st_mode) && (shared->st_mode & S_ISVTX) != 0) {
        const fs::path own = top / ".Trash" / fmt::format("{}", ::getuid());
        if (ensureTrash(own))
            return own;
    }
    const fs::path own = top / fmt::format(".Trash-{}", ::getuid());
    return ensureTrash(own) ? std::optional(own) : std::nullopt;
}

std::string percentEncoded(const std::string& path) {
    std::string encoded;
    for (const char c : path) {
        // Not `isalnum`, which follows the process's locale.
        const bool isPlain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                             std::string_view("/-._~").find(c) != std::string_view::npos;
        encoded += isPlain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

std::string localTimeNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
    return text;
}

/// Claims a name in the Trash by creating its info file, which no other mover can then take. A taken name gets ".2",
/// ".3", … appended: the info file, not the name, says where the item came from.
std::optional<std::string> claimName(const fs::path& trash, const std::string& name, const std::string& info) {
    for (int number = 1; number <= maximumNameTries; ++number) {
        const std::string candidate = number == 1 ? name : fmt::format("{}.{}", name, number);
        const fs::path infoFile = trash / "info" / (candidate + ".trashinfo");
        const int descriptor = ::open(infoFile.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (descriptor < 0) {
            if (errno == EEXIST)
                continue;
            return std::nullopt;
        }
        if (statusOf(trash / "files" / candidate, false)) {
            ::close(descriptor);
            ::unlink(infoFile.c_str());
            continue;
        }
        const bool written = ::write(descriptor, info.data(), info.size()) == static_cast<ssize_t>(info.size());
        const bool closed = ::close(descriptor) == 0;
        if (written && closed)
            return candidate;
        ::unlink(infoFile.c_str());
        return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

fs::path moveToTrash(const fs::path& item) {
    const fs::path absolute = fs::absolute(item).lexically_normal();
    if (!absolute.has_relative_path() || !absolute.has_filename())
        fail(item, std::make_error_code(std::errc::operation_not_permitted));
    const auto status = statusOf(absolute, false);
    if (!status)
        fail(item, lastSystemError());

    const auto trash = trashFor(absolute, status->st_dev);
    if (!trash)
        fail(item, std::make_error_code(std::errc::cross_device_link));
    const std::string info =
        fmt::format("[Trash Info]\nPath={}\nDeletionDate={}\n", percentEncoded(absolute), localTimeNow());
    const auto name = claimName(*trash, absolute.filename(), info);
    if (!name)
        fail(item, lastSystemError());

    fs::path destination = *trash / "files" / *name;
    if (::renameat2(AT_FDCWD, absolute.c_str(), AT_FDCWD, destination.c_str(), RENAME_NOREPLACE) != 0) {
        const std::error_code cause = lastSystemError();
        ::unlink((*trash / "info" / (*name + ".trashinfo")).c_str());
        fail(item, cause);
    }
    return destination;
}

}  // namespace lq::Trash
