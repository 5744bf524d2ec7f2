/*
 * Takes a folder from its environment variable when that holds an absolute path, and otherwise
 * from a fallback: a fixed path for temporary files, the account record for the home folder, a
 * place below the home folder for the rest. An unset, empty or relative value simply leads to the
 * fallback.
 */
#include "Platform/Storage/Folders.h"

#include "Platform/Storage/FileError.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <vector>

namespace lq::Folders {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t accountRecordBytes = std::size_t{16} * 1024;

std::optional<fs::path> ifAbsolute(const char* path) {
    if (path == nullptr || path[0] != '/')
        return std::nullopt;
    return path;
}

std::optional<fs::path> accountHome() {
    // The strings of the record lie in this buffer, so the folder has to become a path of its own
    // before the function returns.
    std::vector<char> storage(accountRecordBytes);
    passwd account{};
    passwd* found = nullptr;
    ::getpwuid_r(::getuid(), &account, storage.data(), storage.size(), &found);
    return ifAbsolute(found != nullptr ? found->pw_dir : nullptr);
}

fs::path xdgFolder(const char* variable, const char* belowHome) {
    const auto folder = ifAbsolute(std::getenv(variable));
    // `home` runs only when the variable is unusable, so an absolute XDG path serves even a user
    // without a home.
    return folder ? *folder : home() / belowHome;
}

}  // namespace

fs::path home() {
    if (const auto folder = ifAbsolute(std::getenv("HOME")))
        return *folder;
    if (const auto folder = accountHome())
        return *folder;
    throw FileError("Home", "found", std::make_error_code(std::errc::no_such_file_or_directory));
}

fs::path applicationSupport() {
    return xdgFolder("XDG_DATA_HOME", ".local/share");
}

fs::path configuration() {
    return xdgFolder("XDG_CONFIG_HOME", ".config");
}

fs::path caches() {
    return xdgFolder("XDG_CACHE_HOME", ".cache");
}

fs::path state() {
    return xdgFolder("XDG_STATE_HOME", ".local/state");
}

fs::path temporary() {
    return ifAbsolute(std::getenv("TMPDIR")).value_or("/tmp");
}

}  // namespace lq::Folders
