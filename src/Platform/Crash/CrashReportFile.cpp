/*
 * Recognises crash reports by file name and file status alone, without opening them. Entries that
 * do not qualify are skipped one by one, while a failure to read the folder itself decides the
 * whole result.
 */
#include "Platform/Crash/CrashReportFile.h"

#include "Platform/Runtime/ApplicationIdentity.h"
#include "Platform/Runtime/UnixTime.h"
#include "Platform/Storage/Folders.h"

#include <sys/stat.h>

namespace lq {
namespace {

std::optional<CrashReportFile> reportAt(const std::filesystem::path& path) {
    const std::string name = path.filename();
    if (!name.starts_with(CrashReportFile::namePrefix) || !name.ends_with(CrashReportFile::nameSuffix))
        return std::nullopt;
    struct stat status {};
    // `lstat` does not follow links, so a symbolic link with a fitting name is left out, as is a
    // file that vanished after it was listed.
    if (::lstat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    const double seconds = static_cast<double>(status.st_mtim.tv_sec) + toSeconds(Duration(status.st_mtim.tv_nsec));
    return CrashReportFile{name, fromUnixSeconds(seconds), static_cast<std::uint64_t>(status.st_size)};
}

}  // namespace

std::filesystem::path CrashReportFile::reportsFolder() {
    return Folders::state() / applicationIdentifier / "DiagnosticReports";
}

std::optional<std::vector<CrashReportFile>> CrashReportFile::list(const std::filesystem::path& folder) {
    std::vector<CrashReportFile> reports;
    try {
        for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder)) {
            if (std::optional<CrashReportFile> report = reportAt(entry.path()))
                reports.push_back(*std::move(report));
        }
    } catch (const std::filesystem::filesystem_error& error) {
        // An error halfway through also ends here, and the reports found so far are dropped rather
        // than passed off as the full list.
        if (error.code() != std::errc::no_such_file_or_directory)
            return std::nullopt;
    }
    return reports;
}

}  // namespace lq
