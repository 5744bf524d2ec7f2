#pragma once

#include <optional>
#include <string_view>

namespace lq::UninstallAvailability {

inline constexpr std::string_view removeHelp = "Remove Lumaquintrel from this Mac";
inline constexpr std::string_view moveFirstHelp = "Move Lumaquintrel to Applications first";

/// Only an installed bundle (one that a plan accepts) on a writable file system can be removed; a program that runs
/// from the build tree or a copy cannot. When the file system's flag cannot be read, only the bundle counts.
[[nodiscard]] bool canUninstall(bool isInstalledBundle, std::optional<bool> isOnReadOnlyVolume);

}  // namespace lq::UninstallAvailability
