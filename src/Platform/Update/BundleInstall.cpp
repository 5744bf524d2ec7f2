#include "Platform/Update/BundleInstall.h"

#include "Platform/Update/ReleaseArchive.h"
#include "Platform/Update/UpdaterErrors.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace lq {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view workingPrefix = ".Lumaquintrel.app-update-";

bool isFolder(const fs::path& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

bool isRegularFile(const fs::path& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

bool holdsBundle(const fs::path& bundle) {
    return isFolder(bundle) && isRegularFile(bundle / "bin" / "lumaquintrel") && isFolder(bundle / "Resources");
}

/// Both at once, or neither; where the file system cannot, the old bundle steps aside first and comes back if the new
/// one cannot take its place.
std::optional<UpdateError> exchange(const fs::path& fresh, const fs::path& installed) {
    if (::renameat2(AT_FDCWD, fresh.c_str(), AT_FDCWD, installed.c_str(), RENAME_EXCHANGE) == 0)
        return std::nullopt;
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
        return updaterError(UpdaterErrorCode::swapFailed,
                            std::string("the bundles cannot be exchanged: ") + std::strerror(errno));
    const fs::path aside = fresh.parent_path() / "previous";
    if (::rename(installed.c_str(), aside.c_str()) != 0)
        return updaterError(UpdaterErrorCode::swapFailed,
                            std::string("the installed bundle cannot be moved: ") + std::strerror(errno));
    if (::rename(fresh.c_str(), installed.c_str()) != 0) {
        const std::string why = std::strerror(errno);
        (void)::rename(aside.c_str(), installed.c_str());
        return updaterError(UpdaterErrorCode::swapFailed, "the new bundle cannot be moved in place: " + why);
    }
    return std::nullopt;
}

}  // namespace

bool isInstalledBundle(const fs::path& bundle) {
    return bundle.filename() == bundleFolderName && holdsBundle(bundle) &&
           !fs::exists(bundle.parent_path() / "CMakeCache.txt");
}

std::variant<fs::path, UpdateError> makeWorkingFolder(const fs::path& bundle) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(bundle.parent_path(), error)) {
        if (entry.path().filename().string().starts_with(workingPrefix))
            removeWorkingFolder(entry.path());
    }
    std::string pattern = (bundle.parent_path() / (std::string(workingPrefix) + "XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr)
        return updaterError(UpdaterErrorCode::noWorkingFolder,
                            std::string("no folder can be made beside the bundle: ") + std::strerror(errno));
    return fs::path(pattern);
}

std::optional<UpdateError> installBundle(const fs::path& archive, const fs::path& workingFolder,
                                         const fs::path& bundle) {
    if (!isInstalledBundle(bundle))
        return updaterError(UpdaterErrorCode::notAnInstalledBundle, "\"" + bundle.string() + "\" is not installed");
    const fs::path unpacked = workingFolder / "unpacked";
    if (::mkdir(unpacked.c_str(), 0755) != 0)
        return updaterError(UpdaterErrorCode::noWorkingFolder, std::strerror(errno));
    if (auto failure = unpackReleaseArchive(archive, unpacked))
        return failure;
    const fs::path fresh = unpacked / bundleFolderName;
    if (!holdsBundle(fresh))
        return updaterError(UpdaterErrorCode::bundleIncomplete, "the archive holds no whole bundle");
    if (::chmod(fresh.c_str(), 0755) != 0)
        return updaterError(UpdaterErrorCode::bundleNotWritten, std::strerror(errno));
    // All of the new bundle is on the disk before it takes the old one's place, so that a power cut after the
    // exchange cannot leave half a bundle there.
    const int folder = ::open(fresh.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool isSynced = folder >= 0 && ::syncfs(folder) == 0;
    const int failure = errno;
    if (folder >= 0)
        ::close(folder);
    if (!isSynced)
        return updaterError(UpdaterErrorCode::bundleNotWritten, std::strerror(failure));
    return exchange(fresh, bundle);
}

void removeWorkingFolder(const fs::path& workingFolder) {
    std::error_code ignored;
    fs::remove_all(workingFolder, ignored);
}

}  // namespace lq
