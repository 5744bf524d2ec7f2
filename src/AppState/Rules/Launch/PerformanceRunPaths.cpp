/*
 * Picks the paths of a performance run from the command line and refuses those outside the
 * temporary folder. `resolve` takes the given path or a default for each switch and puts either
 * through `isInsideTemporaryDirectory`, which first judges the path as written and then the folder
 * it really lies in. The check reads the file system, so its answer holds only for that moment.
 */
#include "AppState/Rules/Launch/PerformanceRunPaths.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>

namespace lq {
namespace {

namespace fs = std::filesystem;

fs::path withoutTrailingSlash(const fs::path& path) {
    return path.has_filename() ? path : path.parent_path();
}

/// With links resolved, and a trailing slash so that "/tmp" is no prefix of "/tmpest".
std::optional<std::string> realFolder(const fs::path& folder) {
    std::error_code error;
    // Resolves the part that exists, so a folder that is yet to be created is no error.
    const fs::path real = fs::weakly_canonical(folder, error);
    if (error)
        return std::nullopt;
    return (real / "").string();
}

}  // namespace

// The base is constructed first, so the message is formatted before the strings are moved into the
// members.
PerformanceRunPaths::Refusal::Refusal(std::string refusedFlag, std::string refusedPath, const fs::path& temporaryFolder)
    : std::runtime_error(
          fmt::format("{} must name a file inside {}: {}", refusedFlag, temporaryFolder.string(), refusedPath)),
      flag(std::move(refusedFlag)), path(std::move(refusedPath)) {}

PerformanceRunPaths PerformanceRunPaths::resolve(std::span<const std::string> arguments,
                                                 const fs::path& temporaryFolder, std::int32_t processID) {
    const auto pathFor = [&](std::string_view prefix, std::string_view defaultName) {
        // The first of repeated switches counts. One with nothing after its "=" gives an empty
        // path, which is refused as not absolute.
        const auto given = std::ranges::find_if(arguments, [&](const auto& each) { return each.starts_with(prefix); });
        fs::path path =
            given != arguments.end() ? fs::path{given->substr(prefix.size())} : temporaryFolder / defaultName;
        if (!isInsideTemporaryDirectory(path, temporaryFolder))
            throw Refusal{std::string{prefix.substr(0, prefix.size() - 1)}, path.string(), temporaryFolder};
        return path;
    };

    PerformanceRunPaths paths;
    paths.state = pathFor("--performance-state=", fmt::format("the-app-performance-{}.json", processID));
    paths.report = pathFor("--performance-report=", "the-app-performance-report.txt");
    paths.ready = pathFor("--performance-ready=", "the-app-performance-ready.txt");
    return paths;
}

bool PerformanceRunPaths::isInsideTemporaryDirectory(const fs::path& path, const fs::path& folder) {
    if (!path.is_absolute() || !folder.is_absolute())
        return false;
    if (std::any_of(path.begin(), path.end(), [](const fs::path& piece) { return piece == "." || piece == ".."; }))
        return false;

    const fs::path file = withoutTrailingSlash(path);
    std::error_code notThereYet;
    // A missing file is no link, so a path that is yet to be written can pass. With a trailing
    // slash still on it, a link would be followed here and go unnoticed.
    if (!file.has_filename() || fs::is_symlink(file, notThereYet))
        return false;

    const auto parent = realFolder(file.parent_path());
    const auto allowed = realFolder(folder);
    return parent && allowed && parent->starts_with(*allowed);
}

}  // namespace lq
