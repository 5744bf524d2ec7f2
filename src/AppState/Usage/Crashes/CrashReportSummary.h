#pragma once

#include "Platform/Crash/CrashReportFile.h"

namespace lq::CrashReportSummary {

inline constexpr std::chrono::days window{30};

/// The line that ends a copied diagnostics report, from what `CrashReportFile::list` gave.
[[nodiscard]] std::string line(std::optional<std::vector<CrashReportFile>> files, WallTime now);

}  // namespace lq::CrashReportSummary
