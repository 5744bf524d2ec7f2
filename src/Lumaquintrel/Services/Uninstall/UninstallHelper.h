#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>

namespace lq {

/// The process that removes the application once it has quit. Started by the application as a copy of its own program
/// with "--uninstall-helper" and the application's process id; nothing else may have been set up in the process.
///
/// It leaves the application's process group, makes its own plan, and writes "armed" on its standard output, its only
/// output. Then it waits both for "go" on its standard input and for the application's exit, in either order, and only
/// then moves the plan's items to the Trash. It gives up, touching nothing, when its input ends before "go" or when
/// the application still runs 30 s after "go". Exit status 2 when no plan could be made, 0 otherwise.
///
/// `resultFile`, when given, receives the report as JSON; the program's entry gives none.
[[noreturn]] void runUninstallHelper(pid_t parent, const std::optional<std::filesystem::path>& resultFile = {});

}  // namespace lq
