/*
 * Sums up recent crash reports in one line, with its own wording for an unreadable list and for an
 * empty one.
 */
#include "AppState/Usage/Crashes/CrashReportSummary.h"

#include <fmt/format.h>

#include <algorithm>
#include <tuple>

namespace lq::CrashReportSummary {

std::string line(std::optional<std::vector<CrashReportFile>> files, WallTime now) {
    if (!files)
        return "Crash reports: could not be read";
    std::erase_if(*files, [&](const CrashReportFile& file) { return now - file.modified > window; });
    if (files->empty())
        return "Crash reports: none in the last 30 days";
    // The name breaks ties in time, so the order of the list does not change the answer.
    const auto newest = std::ranges::max_element(
        *files, {}, [](const CrashReportFile& file) { return std::tie(file.modified, file.name); });
    return fmt::format("Crash reports: {} in the last 30 days, newest {}", files->size(), newest->name);
}

}  // namespace lq::CrashReportSummary
