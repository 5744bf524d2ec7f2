#pragma once

#include "Lumaquintrel/Audio/AudioControllerOptions.h"

#include <filesystem>

namespace lq {

class AppDirectory;
class Scheduler;
class Workspace;

/// What the audio controller asks of the desktop, answered by the application's collaborators, which must outlive what
/// this gives. The crash reports in `reportsFolder` are read each time their line is asked for. Main thread.
[[nodiscard]] DesktopServices appDesktopServices(Workspace& workspace, AppDirectory& apps, const Scheduler& clock,
                                                 std::filesystem::path reportsFolder);

}  // namespace lq
