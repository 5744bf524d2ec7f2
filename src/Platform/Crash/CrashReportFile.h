#pragma once

#include "Platform/Runtime/Clocks.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace lq {

/// One of the application's crash reports: a line of JSON that says whose it is, then the call stack as JSON.
struct CrashReportFile {
    static constexpr std::string_view namePrefix = "Lumaquintrel-";
    static constexpr std::string_view nameSuffix = ".ips";
    static constexpr std::string_view bugType = "309";  ///< What the first line calls a crash.

    std::string name;
    WallTime modified;
    std::uint64_t size = 0;

    /// In the application's folder under the user's state home. Throws `FileError` when the user has no home.
    [[nodiscard]] static std::filesystem::path reportsFolder();

    /// The reports in a folder, and no other file. A missing folder has none; one that cannot be read gives no list.
    [[nodiscard]] static std::optional<std::vector<CrashReportFile>> list(const std::filesystem::path& folder);

    bool operator==(const CrashReportFile&) const = default;
};

}  // namespace lq
