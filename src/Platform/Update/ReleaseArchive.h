#pragma once

#include "Platform/Update/Updater.h"

#include <filesystem>
#include <optional>
#include <string_view>

// A release's archive: a tar file, plain or gzip-compressed, that holds the one folder "Lumaquintrel.app". Any thread.

namespace lq {

inline constexpr std::string_view bundleFolderName = "Lumaquintrel.app";
/// What `cmake --install` wrote, inside the bundle; the installed bundle's own is kept across updates.
inline constexpr std::string_view installManifestName = "install-manifest";

/// Unpacks the archive into `folder`, which must exist and be empty, so that the bundle lands in
/// `folder / bundleFolderName`. Folders, regular files and symbolic links that stay inside the bundle are unpacked;
/// everything else refuses the whole archive (codes 4001, 4002, 4003, 4005) and leaves what was written for the caller
/// to remove. Files keep only whether they are executable. "Lumaquintrel.app/install-manifest", and anything below it,
/// is skipped: it would describe the machine that staged the release.
[[nodiscard]] std::optional<UpdateError> unpackReleaseArchive(const std::filesystem::path& archive,
                                                              const std::filesystem::path& folder);

}  // namespace lq
