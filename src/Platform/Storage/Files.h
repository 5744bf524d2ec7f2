#pragma once

#include "Platform/Runtime/Clocks.h"
#include "Platform/Storage/FileError.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

// Whole-file operations. Each is synchronous, may be called on any thread, and throws `FileError`.

namespace lq {

/// The bytes of a regular file. A folder, FIFO or device is refused without waiting for it; so is a file that holds
/// more than `maximumByteCount` bytes, whatever size it reports (`FileError::isTooLarge`).
[[nodiscard]] std::string readFile(const std::filesystem::path& path, std::size_t maximumByteCount);

/// Replaces the file, so that a kill, a power cut or a full disk at any moment leaves the old file or the new one.
/// The folder must exist. The old file's permissions are kept. A symbolic link at `path` is replaced, never followed.
void writeFileAtomically(const std::filesystem::path& path, std::string_view bytes);

/// Creates the folder and any missing folders above it.
void createFolders(const std::filesystem::path& folder);

/// Moves a refused file to "<name>.rejected-<UTC stamp>" in its folder, with "-2", "-3", … appended while that name is
/// taken, and returns where it went. Never replaces another file.
std::filesystem::path setFileAside(const std::filesystem::path& path, WallTime now);

}  // namespace lq
