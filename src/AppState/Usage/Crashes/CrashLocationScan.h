#pragma once

#include "Platform/Crash/CrashReportFile.h"

/// Finds the crashes that are new since a watermark. It keeps no state, so any thread may use it.
namespace lq::CrashLocationScan {

inline constexpr std::size_t maxReports = 5;
inline constexpr std::size_t maxReportBytes = 2 << 20;

struct Result {
    std::size_t count = 0;  ///< A report that gives no location is a crash all the same.
    std::vector<std::string> locations;
    WallTime watermark;
};

/// The newest reports later than `since` that are neither empty nor too large, oldest first.
[[nodiscard]] std::vector<CrashReportFile> select(std::vector<CrashReportFile> candidates, WallTime since);

/// None for a report that is damaged, is another program's, or has no frame in the application's own binary.
[[nodiscard]] std::optional<std::string> location(std::string_view report);

/// None when the folder cannot be read.
[[nodiscard]] std::optional<Result> scanReports(const std::filesystem::path& folder, WallTime since);

}  // namespace lq::CrashLocationScan
