/*
 * Turns the crash reports newer than a watermark into a count, a list of locations and the next
 * watermark. scanReports lists the folder, select filters and sorts, and location reads one report
 * as two JSON texts: a header on the first line and a body after it. A report is counted before it
 * is read, so failing to read it affects the locations and not the count.
 */
#include "AppState/Usage/Crashes/CrashLocationScan.h"

#include "AppState/Usage/Crashes/CrashLocation.h"
#include "AppState/Usage/Crashes/LenientJson.h"
#include "Platform/Runtime/ApplicationIdentity.h"
#include "Platform/Storage/Files.h"

#include <algorithm>

namespace lq::CrashLocationScan {
namespace {

using namespace LenientJson;

bool isMainImage(const Json& image) {
    std::optional<std::string> identifier = text(image, "CFBundleIdentifier");
    if (!identifier)
        identifier = text(image, "bundleIdentifier");
    return identifier == applicationIdentifier || text(image, "name") == applicationName;
}

bool isCrashingThread(const Json& thread) {
    return isTrue(thread, "triggered") && member(thread, "frames").is_array();
}

CrashLocation::Offsets offsetsInImage(const Json& thread, std::int64_t imageIndex) {
    CrashLocation::Offsets offsets;
    for (const Json& frame : list(thread, "frames")) {
        // Frames of other images are skipped without ending the walk. add is reached only where
        // the index matches, and its false stops the loop.
        if (integer(frame, "imageIndex") == imageIndex && !offsets.add(integer(frame, "imageOffset")))
            break;
    }
    return offsets;
}

std::optional<std::string> locationInFile(const std::filesystem::path& file) {
    try {
        return location(readFile(file, maxReportBytes));
    } catch (const FileError&) {
        return std::nullopt;
    }
}

}  // namespace

std::vector<CrashReportFile> select(std::vector<CrashReportFile> candidates, WallTime since) {
    std::erase_if(candidates, [&](const CrashReportFile& file) {
        // A report stamped exactly at the watermark is left out, since the scan that set the
        // watermark may have counted it already.
        return file.modified <= since || file.size == 0 || file.size > maxReportBytes;
    });
    std::ranges::stable_sort(candidates, {}, &CrashReportFile::modified);
    // Of eight candidates the three oldest go. The watermark then passes them too, so later scans
    // do not count them.
    if (candidates.size() > maxReports)
        candidates.erase(candidates.begin(), candidates.end() - maxReports);
    return candidates;
}

std::optional<std::string> location(std::string_view report) {
    const std::size_t headerEnd = report.find('\n');
    if (headerEnd == std::string_view::npos)
        return std::nullopt;
    const Json header = parse(report.substr(0, headerEnd));
    if (text(header, "bug_type") != CrashReportFile::bugType || text(header, "bundleID") != applicationIdentifier)
        return std::nullopt;

    const Json body = parse(report.substr(headerEnd));
    const Json::array_t& images = list(body, "usedImages");
    const Json::array_t& threads = list(body, "threads");
    const auto image = std::ranges::find_if(images, isMainImage);
    const auto thread = std::ranges::find_if(threads, isCrashingThread);
    if (image == images.end() || thread == threads.end())
        return std::nullopt;
    // Frames name their image by its position in usedImages, so the third image is index 2. A
    // missing architecture becomes empty text, for which make gives none.
    return CrashLocation::make(text(header, "build_version").value_or(""), text(*image, "arch").value_or(""),
                               CrashLocation::Kind::crash, offsetsInImage(*thread, image - images.begin()));
}

std::optional<Result> scanReports(const std::filesystem::path& folder, WallTime since) {
    const std::optional<std::vector<CrashReportFile>> files = CrashReportFile::list(folder);
    if (!files)
        return std::nullopt;
    Result result{.watermark = since};
    for (const CrashReportFile& file : select(*files, since)) {
        ++result.count;
        // select sorts oldest first, so the last file leaves the newest time here.
        result.watermark = file.modified;
        if (std::optional<std::string> found = locationInFile(folder / file.name))
            result.locations.push_back(*std::move(found));
    }
    return result;
}

}  // namespace lq::CrashLocationScan
