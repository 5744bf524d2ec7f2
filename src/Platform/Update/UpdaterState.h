#pragma once

#include "Platform/Runtime/Clocks.h"

#include <filesystem>
#include <optional>

namespace lq {

/// What the updater remembers between launches, in a small JSON file of its own. A missing or damaged file reads as a
/// first launch. Main thread.
struct UpdaterState {
    bool automaticChecks = true;
    std::optional<WallTime> lastCheck;
    std::optional<WallTime> lastSystemProfile;
    int skippedBuild = 0;  ///< The user chose "Skip This Version" for this build; scheduled checks pass it by.

    bool operator==(const UpdaterState&) const = default;

    [[nodiscard]] static UpdaterState read(const std::filesystem::path& file);
    /// Atomically; a failure is logged, and the updater goes on with what it holds.
    void write(const std::filesystem::path& file) const;
};

}  // namespace lq
