#include "Platform/Update/BundleInstall.h"

#include "Platform/Update/ReleaseArchive.h"
#include "Platform/Update/UpdaterErrors.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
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

/// Both at once, or neither. A file system that cannot exchange keeps the old bundle: moving it aside and the new one
/// in would leave no bundle at all after a crash between the two.
std::optional<UpdateError> exchange(const fs::path& fresh, const fs::path& installed) {
    if (::renameat2(AT_FDCWD, fresh.c_str(), AT_FDCWD, installed.c_str(), RENAME_EXCHANGE) == 0)
        return std::nullopt;
    return updaterError(UpdaterErrorCode::swapFailed,
                        std::string("the bundles cannot be exchanged: ") + std::strerror(errno));
}

}  // namespace

bool isInstalledBundle(const fs::path& bundle) {
    // The manifest says that `cmake --install` put the bundle there; a bundle of another user's is not ours to swap.
    struct stat status {};
    return bundle.filename() == bundleFolderName && holdsBundle(bundle) &&
           isRegularFile(bundle / installManifestName) && ::lstat(bundle.c_str(), &status) == 0 &&
           status.st_uid == ::getuid() && !fs::exists(bundle.parent_path() / "CMakeCache.txt");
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

std::optional<UpdateError> installBundle(const ReleaseFiles& files, const fs::path& archive,
                                         const fs::path& workingFolder, const fs::path& bundle) {
    if (!isInstalledBundle(bundle))
        return updaterError(UpdaterErrorCode::notAnInstalledBundle, "\"" + bundle.string() + "\" is not installed");
    const fs::path unpacked = workingFolder / "unpacked";
    if (::mkdir(unpacked.c_str(), 0755) != 0)
        return updaterError(UpdaterErrorCode::noWorkingFolder, std::strerror(errno));
    if (auto failure = files.unpack(archive, unpacked))
        return failure;
    const fs::path fresh = unpacked / bundleFolderName;
    if (!holdsBundle(fresh))
        return updaterError(UpdaterErrorCode::bundleIncomplete, "the archive holds no whole bundle");
    // The manifest names what this computer's install put where, so that Uninstall can remove it; the release machine's
    // would name its own staging folder.
    std::error_code error;
    fs::remove_all(fresh / installManifestName, error);
    if (!error)
        fs::copy_file(bundle / installManifestName, fresh / installManifestName, error);
    if (error)
        return updaterError(UpdaterErrorCode::bundleNotWritten,
                            "the install manifest cannot be kept: " + error.message());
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
