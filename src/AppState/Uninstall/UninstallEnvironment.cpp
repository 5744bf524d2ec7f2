#include "AppState/Uninstall/UninstallEnvironment.h"

#include "AppState/Uninstall/InstallManifest.h"
#include "Platform/Runtime/ApplicationIdentity.h"
#include "Platform/Storage/Bundle.h"
#include "Platform/Storage/Files.h"
#include "Platform/Storage/Folders.h"

#include <sys/stat.h>
#include <unistd.h>

namespace lq {
namespace {

constexpr std::size_t maximumManifestBytes = 64 * 1024;

UninstallEnvironment::BundleFacts factsOf(const std::filesystem::path& bundle) {
    struct stat status {};
    if (::lstat(bundle.c_str(), &status) != 0)
        return {};
    return {.isFolder = S_ISDIR(status.st_mode),
            .isLink = S_ISLNK(status.st_mode),
            .isUsersOwn = status.st_uid == ::getuid()};
}

std::optional<std::string> manifestOf(const std::filesystem::path& bundle) {
    try {
        return readFile(bundle / InstallManifest::fileName, maximumManifestBytes);
    } catch (const FileError&) {
        return std::nullopt;
    }
}

}  // namespace

std::optional<UninstallEnvironment> UninstallEnvironment::current() {
    if (Bundle::executable().empty())
        return std::nullopt;
    try {
        const std::filesystem::path bundle = Bundle::path();
        return UninstallEnvironment{
            .identifier = std::string(applicationIdentifier),
            .bundle = bundle,
            .bundleFacts = factsOf(bundle),
            .manifest = manifestOf(bundle),
            .home = Folders::home(),
            .configuration = Folders::configuration(),
            .data = Folders::applicationSupport(),
            .cache = Folders::caches(),
            .state = Folders::state(),
        };
    } catch (const FileError&) {
        return std::nullopt;
    }
}

}  // namespace lq
