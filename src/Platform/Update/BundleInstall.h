#pragma once

#include "Platform/Update/ReleaseFiles.h"
#include "Platform/Update/Updater.h"

#include <filesystem>
#include <optional>
#include <variant>

// Puts a new bundle in place of the installed one, so that at every moment one whole bundle stands at its path. Any
// thread, never the main one: it writes a whole bundle.

namespace lq {

/// A bundle that `cmake --install` put in place: "Lumaquintrel.app", owned by this user, holding "bin/lumaquintrel",
/// "Resources" and the install's "install-manifest". The bundle that a build leaves in its tree, beside
/// "CMakeCache.txt", is never replaced.
[[nodiscard]] bool isInstalledBundle(const std::filesystem::path& bundle);

/// A new folder beside the bundle, on the same file system so that the bundles can be exchanged. Working folders that
/// an earlier run left behind are removed first.
[[nodiscard]] std::variant<std::filesystem::path, UpdateError> makeWorkingFolder(const std::filesystem::path& bundle);

/// Unpacks the (already verified) archive in the working folder with `files`, checks that it holds a bundle, gives it
/// the installed bundle's "install-manifest", and exchanges it for the installed one; the old bundle is removed only
/// once the exchange has succeeded. On failure, also where the file system cannot exchange two folders at once, the
/// installed bundle is as it was. The working folder is left for the caller to remove.
[[nodiscard]] std::optional<UpdateError> installBundle(const ReleaseFiles& files, const std::filesystem::path& archive,
                                                       const std::filesystem::path& workingFolder,
                                                       const std::filesystem::path& bundle);

/// Never throws.
void removeWorkingFolder(const std::filesystem::path& workingFolder);

}  // namespace lq
