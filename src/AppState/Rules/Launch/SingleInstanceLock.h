#pragma once

#include "Platform/Runtime/FileDescriptor.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace lq {

/// Marks this process as the one running copy, until it is destroyed or the process ends. Programs that the application
/// starts do not inherit it.
class SingleInstanceLock {
public:
    struct HeldElsewhere {
        std::optional<std::int32_t> processID;  ///< As far as the lock file tells.
    };

    /// The lock could not even be tried.
    struct Unavailable {
        std::string reason;
    };

    using Outcome = std::variant<SingleInstanceLock, HeldElsewhere, Unavailable>;

    /// "instance.lock" in the named folder under Application Support. Throws `FileError` when the user has no home.
    [[nodiscard]] static std::filesystem::path lockFileURL(std::string_view folderName);

    /// Never waits and never throws. The holder's `processID` is left in the file for the copies that come later. The
    /// lock is only as good as its folder: one that belongs to another user or that others can enter makes it
    /// `Unavailable`, and so does a link at `lockFile`, which is never followed.
    [[nodiscard]] static Outcome acquire(const std::filesystem::path& lockFile, std::int32_t processID);

    /// Why the folder cannot keep other users out of what lies in it, if it cannot: what is there may be another
    /// user's.
    [[nodiscard]] static std::optional<std::string> refusalOfFolder(const std::filesystem::path& folder);

private:
    explicit SingleInstanceLock(FileDescriptor descriptor) : descriptor_(std::move(descriptor)) {}

    FileDescriptor descriptor_;
};

}  // namespace lq
