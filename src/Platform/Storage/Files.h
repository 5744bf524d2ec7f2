#pragma once

#include "Platform/Runtime/Clocks.h"
#include "Platform/Storage/FileError.h"

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Whole-file operations. Each is synchronous, may be called on any thread, and throws `FileError`.

namespace lq {

/// Which file is at a path, and how it was last written: it changes when the file is replaced or written again.
struct FileStamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t byteCount = 0;
    std::int64_t modifiedNanoseconds = 0;

    bool operator==(const FileStamp&) const = default;
};

/// The bytes of a regular file. A folder, FIFO or device is refused without waiting for it (`FileError::isNotRegular`
/// for all but a folder); so is a file that holds more than `maximumByteCount` bytes, whatever size it reports
/// (`FileError::isTooLarge`). `stamp`, when given, receives the stamp of the file that was read.
[[nodiscard]] std::string readFile(const std::filesystem::path& path, std::size_t maximumByteCount,
                                   FileStamp* stamp = nullptr);

/// A new file is readable by its owner alone; a document that the user hands on asks for `sharedFileMode`.
inline constexpr mode_t privateFileMode = 0600;
inline constexpr mode_t sharedFileMode = 0666;  // Narrowed by the user's umask.

/// Replaces the file, so that a kill, a power cut or a full disk at any moment leaves the old file or the new one, and
/// gives the stamp of the new one. The folder must exist. The old file's permissions are kept; a new file gets
/// `newFileMode`. A symbolic link at `path` is replaced, never followed.
FileStamp writeFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                              mode_t newFileMode = privateFileMode);

/// The same, calling `beforeReplacing` once the new bytes are safely on disk and just before they take the old file's
/// place, so that a write that fails for want of space has changed nothing there. What it throws ends the write. The
/// permissions kept are those of what is at `path` after it.
FileStamp writeFileAtomically(const std::filesystem::path& path, std::string_view bytes, mode_t newFileMode,
                              const std::function<void()>& beforeReplacing);

/// Where a file that is kept behind symbolic links (a settings file in a folder of the user's own, for example) is to
/// be read, replaced and set aside: at the end of its links, when that is a regular file or nothing yet; otherwise at
/// `path` itself, so that what a link leads to (a device, a pipe) is never touched.
[[nodiscard]] std::filesystem::path linkedFile(const std::filesystem::path& path);

/// Creates the folder and any missing folders above it, each readable by its owner alone.
void createFolders(const std::filesystem::path& folder);

/// Takes other users' access to a folder of the program's own away. Best effort: it is left as it is when it belongs to
/// another user or is not a folder.
void makeFolderPrivate(const std::filesystem::path& folder);

/// Moves a refused file to "<name>.rejected-<UTC stamp>" in its folder, with "-2", "-3", … appended while that name is
/// taken, and returns where it went. Never replaces another file.
std::filesystem::path setFileAside(const std::filesystem::path& path, WallTime now);

}  // namespace lq
