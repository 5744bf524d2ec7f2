#pragma once

#include "Platform/Crash/MainImage.h"

#include <filesystem>

namespace lq {

/// From now on a crash of any thread leaves a `CrashReportFile` in `folder`, and then ends the process as it would
/// have. The report holds the build, the signal and offsets into the application's own code: no memory, no register,
/// no path and nothing about a library. It stays on the computer.
///
/// Call it once, on the main thread, which is the one thread whose stack overflow can be reported too.
void installCrashHandler(const std::filesystem::path& folder, const MainImage& image);

}  // namespace lq
